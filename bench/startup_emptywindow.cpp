// The yardstick of the StartUp benchmark: an empty Qt main window started, shown and quit the
// same way as the program.
#include <QApplication>
#include <QMainWindow>

#include "QuitWhenShown.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QuitWhenShown::install();
    QMainWindow window;
    window.show();
    return app.exec();
}
