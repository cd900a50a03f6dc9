#include "shell/Startup.h"

#include <QApplication>
#include <QIcon>

#include "shell/TfrmMain.h"

int RunQuillmere(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setOrganizationName("Tallowmark");
    QApplication::setApplicationName("QLMR");
    QApplication::setApplicationVersion(TfrmMain::Version);
    QApplication::setWindowIcon(QIcon::fromTheme("accessories-calculator"));
    TfrmMain window;
    window.show();
    // A document opened from the desktop arrives as the first argument.
    window.openCommandLineDocument(QApplication::arguments());
    return app.exec();
}
