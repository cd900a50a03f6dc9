#include "widgets/HoverCaption.h"

#include <QAbstractButton>
#include <QEvent>

namespace {

class HoverCaptionFilter : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        const bool enter = type == QEvent::Enter || type == QEvent::HoverEnter;
        if (!enter && type != QEvent::Leave && type != QEvent::HoverLeave)
            return false;
        auto* button = static_cast<QWidget*>(watched);
        QPalette pal = button->parentWidget() ? button->parentWidget()->palette() : button->palette();
        if (enter) {
            pal.setColor(QPalette::Active, QPalette::ButtonText, Qt::red);
            pal.setColor(QPalette::Inactive, QPalette::ButtonText, Qt::red);
        }
        button->setPalette(pal);
        return false;
    }
};

}  // namespace

void RedCaptionOnHover(QAbstractButton* button) {
    button->installEventFilter(new HoverCaptionFilter(button));
}
