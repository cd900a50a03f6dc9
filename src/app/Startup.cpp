#include "app/Startup.h"

#include <QApplication>
#include <QIcon>

#include "app/DesktopRegistration.h"
#include "app/TfrmMain.h"

int RunQuillmere(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setOrganizationName("Tallowmark");
    QApplication::setApplicationName("QLMR");
    QApplication::setApplicationVersion(TfrmMain::Version);
    QApplication::setWindowIcon(QIcon::fromTheme("accessories-calculator"));
    // The document type on the desktop, at every start of the program (never from a window).
    RegisterAFile();
    TfrmMain window;
    window.show();
    // A document opened from the desktop arrives as the first argument.
    window.openCommandLineDocument(QApplication::arguments());
    return app.exec();
}
