#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QMainWindow>

// Ends a start-up benchmark process once its main window has painted for the first time: a quit
// queued from there runs in the main event loop, whatever event processing start-up did before.
class QuitWhenShown : public QObject {
public:
    static void install() { qApp->installEventFilter(new QuitWhenShown(qApp)); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && qobject_cast<QMainWindow*>(watched) != nullptr) {
            QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
            qApp->removeEventFilter(this);
        }
        return false;
    }

private:
    using QObject::QObject;
};
