#pragma once

#include <QToolBar>

class QToolButton;

// The button bar under the menus: the document, reset, print, update, calculator, help and
// preferences buttons on the left, the calculator menu and Exit on the right. The window
// connects them.
class MainToolBar : public QToolBar {
public:
    explicit MainToolBar(QWidget* parent);

    // Text under the icons, or icons only (a switch of the user's settings).
    void showButtonText(bool shown);

    QToolButton *btnOpen = nullptr, *btnSave = nullptr, *btnReset = nullptr, *btnPrint = nullptr,
                *btnUpdate = nullptr, *btnPopupCalculator = nullptr, *btnHelp = nullptr, *btnPrefs = nullptr,
                *btnCalculators = nullptr, *btnExit = nullptr;

private:
    QToolButton* addToolButton(const char* name, const QString& text, const QString& themeIcon,
                               const QString& hint);
};
