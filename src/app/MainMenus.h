#pragma once

#include <QString>
#include <array>

#include "calculators/CalculatorId.h"

class QAction;
class QMenu;
class QMenuBar;
class TfrmMain;

// The window's actions and menus: the menu bar, the popup menu of the window and the calculator
// menu of the button bar. The actions are made from one table and trigger the window's handlers;
// the document commands connect the File items themselves.
class MainMenus {
public:
    explicit MainMenus(TfrmMain& window);

    // Fills the menu bar, the window's popup menu and the button bar's calculator menu.
    void createMenus(QMenuBar* bar);
    // Enables or disables one calculator's item in each of the three calculator menus.
    void enableCalculator(CalcId id, bool enabled);
    // Checks the calculator's item in "Set Default Calculator".
    void checkDefaultCalculator(CalcId id);

    QAction *mnuFileNew = nullptr, *mnuFileOpen = nullptr, *mnuFileClose = nullptr, *mnuFileSave = nullptr,
            *mnuFileSaveAs = nullptr, *mnuFileCompare = nullptr, *MnuFilePrintSetup = nullptr,
            *MnuFilePrint = nullptr, *MnuFileExit = nullptr, *mnuPreferencesSetValues = nullptr,
            *mnuPreferencesButtonText = nullptr;
    QMenu *mnuFile = nullptr, *MnuPopup = nullptr, *mnuPopCalcs = nullptr;
    // "Reopen" goes before it, between the printing items and "E&xit".
    QAction* reopenSeparator = nullptr;

private:
    QAction* action(const char* name, const QString& text);
    QAction* glossaryAction(const char* name);
    QAction* disclaimerAction(const char* name, const char* text);
    void createCalculatorActions();

    TfrmMain& window_;
    // The three calculator menus, one item per calculator in each, and the default's choice.
    std::array<QAction*, CalculatorCount> calcMenuBar_{}, calcPopup_{}, calcPopCalcs_{};
    std::array<QAction*, CalculatorCount> prefItems_{};
};
