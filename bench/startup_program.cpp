// The program as it starts from the desktop, quitting as soon as its event loop runs: the window
// has then been constructed, shown and laid out. Timed by the StartUp benchmark.
#include <QCoreApplication>
#include <QTimer>

#include "app/Startup.h"

namespace {

void QuitOnceRunning() {
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(QuitOnceRunning)

int main(int argc, char** argv) {
    return RunQuillmere(argc, argv);
}
