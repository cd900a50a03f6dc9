// The program as it starts from the desktop, quitting once its main window has painted.
// Timed by the StartUp benchmark.
#include "QuitWhenShown.h"
#include "app/Startup.h"

namespace {

void QuitOnceShown() {
    QuitWhenShown::install();
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(QuitOnceShown)

int main(int argc, char** argv) {
    return RunQuillmere(argc, argv);
}
