#include "shell/Startup.h"

#include <QApplication>
#include <QMainWindow>

int RunQuillmere(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.show();
    return app.exec();
}
