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
    return app.exec();
}
