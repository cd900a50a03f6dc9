// The yardstick of the "--pdf" benchmark: a Qt start that makes its application and ends, as a
// command-line program that draws without a window would at the least.
#include <QGuiApplication>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    return 0;
}
