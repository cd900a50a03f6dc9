#pragma once

#include <QSplashScreen>

// The splash screen: borderless, on top, centred on the screen, with the product picture and the
// version. It closes itself `shownMs` after it was shown, whatever the main window is doing, and
// never holds the window up (a click also closes it).
class SplashScreen : public QSplashScreen {
    Q_OBJECT
public:
    static constexpr int ShownMs = 5000;

    explicit SplashScreen(int shownMs = ShownMs);

    // Shows it and paints it at once, before the main window is built.
    void showNow();

private:
    int shownMs_;
};
