#include "help/HelpService.h"

#include <QApplication>
#include <QKeyEvent>

#include "widgets/MessageSink.h"
#include "help/HelpEngine.h"
#include "help/HelpTopics.h"
#include "help/HelpWindow.h"
#include "widgets/HelpContext.h"

HelpService::HelpService(MessageSink& messages, QObject* parent) : QObject(parent), messages_(messages) {
    qApp->installEventFilter(this);
}

HelpService::~HelpService() {
    delete window_;
}

void HelpService::showContext(int context) {
    showTopic(HelpTopics::ForContext(context));
}

void HelpService::showTopic(const QString& topic) {
    if (HelpWindow* w = present())
        w->showTopic(topic);
}

void HelpService::showContents() {
    if (HelpWindow* w = present())
        w->showContents();
}

void HelpService::showSearch() {
    if (HelpWindow* w = present())
        w->showSearch();
}

void HelpService::showFocusedContext(const QWidget* window) {
    const QWidget* focus = window->focusWidget();
    showContext(HelpContext::Of(focus ? focus : window));
}

HelpWindow* HelpService::window() const {
    return window_;
}

void HelpService::close() {
    if (window_)
        window_->close();
}

HelpWindow* HelpService::present() {
    if (!window_) {
        QString error;
        std::unique_ptr<HelpEngine> engine = HelpEngine::open(&error);
        if (!engine) {
            messages_.showInformation(error.toStdString());
            return nullptr;
        }
        window_ = new HelpWindow(std::move(engine));
    }
    followModalDialog();
    window_->show();
    window_->raise();
    window_->activateWindow();
    return window_;
}

void HelpService::followModalDialog() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == window_ || modal == window_->parentWidget())
        return;
    modal_ = modal;
    const QRect place = window_->geometry();
    window_->setParent(modal, Qt::Window);
    window_->setGeometry(place);
}

bool HelpService::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Key presses go to the focused control, so the receiver is the control asked about.
        if (key->key() == Qt::Key_F1 && key->modifiers() == Qt::NoModifier && watched->isWidgetType()) {
            showContext(HelpContext::Of(static_cast<QWidget*>(watched)));
            return true;
        }
    } else if (event->type() == QEvent::Hide && watched == modal_ && window_) {
        // The dialog is closing: the help window stays open on its own.
        modal_ = nullptr;
        const bool shown = window_->isVisible();
        const QRect place = window_->geometry();
        window_->setParent(nullptr, Qt::Window);
        window_->setGeometry(place);
        if (shown)
            window_->show();
    }
    return QObject::eventFilter(watched, event);
}
