#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QMainWindow>
#include <QThread>
#include <QTimer>

// Ends a start-up benchmark process once its main window has painted for the first time. The quit
// waits for the main event loop: start-up may paint the window while it processes events itself
// (the splash screen does), and a quit outside a running loop would be lost.
class QuitWhenShown : public QObject {
public:
    static void install() { qApp->installEventFilter(new QuitWhenShown(qApp)); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && qobject_cast<QMainWindow*>(watched) != nullptr) {
            quitInMainLoop();
            qApp->removeEventFilter(this);
        }
        return false;
    }

private:
    using QObject::QObject;

    static void quitInMainLoop() {
        if (QThread::currentThread()->loopLevel() > 0)
            QCoreApplication::quit();
        else
            QTimer::singleShot(1, qApp, &QuitWhenShown::quitInMainLoop);
    }
};
