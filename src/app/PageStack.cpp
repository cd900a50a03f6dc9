#include "app/PageStack.h"

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QEvent>

PageStack::PageStack(QWidget* parent) : QStackedWidget(parent) {
    connect(this, &QStackedWidget::currentChanged, this, [this] {
        updateGeometry();
        // The scroll area around the stack fits its scroll bars to the page now showing.
        for (QWidget* w = parentWidget(); w; w = w->parentWidget()) {
            if (qobject_cast<QAbstractScrollArea*>(w)) {
                QCoreApplication::postEvent(w, new QEvent(QEvent::LayoutRequest));
                break;
            }
        }
    });
}

QSize PageStack::sizeHint() const {
    const QWidget* page = currentWidget();
    return page ? page->sizeHint() : QStackedWidget::sizeHint();
}

QSize PageStack::minimumSizeHint() const {
    const QWidget* page = currentWidget();
    return page ? page->minimumSizeHint() : QStackedWidget::minimumSizeHint();
}
