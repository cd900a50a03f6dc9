#include "app/MainMenus.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <span>
#include <tuple>

#include "app/InternetMenu.h"
#include "app/TfrmCompare.h"
#include "app/TfrmMain.h"
#include "calculators/CalculatorModule.h"
#include "preferences/ViewSettings.h"
#include "printing/ReportPrinting.h"
#include "widgets/EventGuard.h"

namespace {

using Handler = void (TfrmMain::*)();

// The window's own actions: member, objectName, caption, shortcut, and the handler it triggers
// (none for those the document commands or a switch connect).
struct ActionRow {
    QAction* MainMenus::*member;
    const char* name;
    const char* text;
    QKeySequence shortcut;
    Handler handler;
};

// Built on first use: a standard key's sequence needs the running application.
std::span<const ActionRow> ActionTable() {
    static const ActionRow rows[] = {
        {&MainMenus::mnuFileNew, "mnuFileNew", "&New", QKeySequence(QKeySequence::New), nullptr},
        {&MainMenus::mnuFileOpen, "mnuFileOpen", "&Open", QKeySequence("Ctrl+O"), nullptr},
        {&MainMenus::mnuFileClose, "mnuFileClose", "&Close", QKeySequence("Ctrl+W"), nullptr},
        {&MainMenus::mnuFileSave, "mnuFileSave", "&Save", QKeySequence("Ctrl+S"), nullptr},
        {&MainMenus::mnuFileSaveAs, "mnuFileSaveAs", "Save &As...", QKeySequence("Ctrl+Shift+S"), nullptr},
        {&MainMenus::mnuFileCompare, "mnuFileCompare", "Compare &Documents...", QKeySequence(),
         &TfrmMain::MnuFileCompareClick},
        {&MainMenus::MnuFilePrintSetup, "MnuFilePrintSetup", "Print Setup...", QKeySequence(),
         &TfrmMain::MnuFilePrintSetupClick},
        {&MainMenus::MnuFilePrint, "MnuFilePrint", "&Print", QKeySequence("Ctrl+P"),
         &TfrmMain::MnuFilePrintClick},
        {&MainMenus::MnuFileExit, "MnuFileExit", "E&xit", QKeySequence("Ctrl+Q"),
         &TfrmMain::MnuFileExitClick},
        {&MainMenus::mnuPreferencesButtonText, "mnuPreferencesButtonText", "Show &Button Text",
         QKeySequence(), nullptr},
        {&MainMenus::mnuPreferencesSetValues, "mnuPreferencesSetValues", "&Configure Preferred Values ...",
         QKeySequence(), &TfrmMain::mnuPreferencesSetValuesClick},
    };
    return rows;
}

}  // namespace

MainMenus::MainMenus(TfrmMain& window) : window_(window) {
    for (const ActionRow& row : ActionTable()) {
        QAction* a = action(row.name, row.text);
        a->setShortcut(row.shortcut);
        if (row.handler)
            QObject::connect(a, &QAction::triggered, &window_,
                             Guarded([w = &window_, h = row.handler] { (w->*h)(); }));
        this->*row.member = a;
    }
    MnuFilePrint->setEnabled(false);
    mnuPreferencesButtonText->setCheckable(true);
    mnuPreferencesButtonText->setChecked(ViewSettings::toolbarText());
    createCalculatorActions();
}

QAction* MainMenus::action(const char* name, const QString& text) {
    auto* a = new QAction(text, &window_);
    a->setObjectName(name);
    return a;
}

void MainMenus::createCalculatorActions() {
    for (const CalculatorModule& info : Modules()) {
        size_t i = static_cast<size_t>(info.id);
        CalcId id = info.id;
        auto go = Guarded([w = &window_, id] { w->gotoChosenCalculator(id); });
        calcMenuBar_[i] = action(info.menuBarName, info.menuCaption);
        calcMenuBar_[i]->setShortcut(QKeySequence(info.shortcut));
        calcPopup_[i] =
            action(QString("mnuPop%1").arg(info.menuSuffix).toLatin1().constData(), info.menuCaption);
        calcPopCalcs_[i] =
            action(QString("mnuPopCalcs%1").arg(info.menuSuffix).toLatin1().constData(), info.menuCaption);
        for (QAction* a : {calcMenuBar_[i], calcPopup_[i], calcPopCalcs_[i]}) {
            a->setStatusTip(info.id == CalcId::Menu ? QString("Go to Main Menu") : QString(info.buttonHint));
            QObject::connect(a, &QAction::triggered, &window_, go);
        }
        prefItems_[i] = action(info.prefItemName, info.prefItemCaption);
        prefItems_[i]->setCheckable(true);
        QObject::connect(prefItems_[i], &QAction::triggered, &window_,
                         Guarded([w = &window_, id] { w->chooseDefaultCalculator(id); }));
    }
}

void MainMenus::enableCalculator(CalcId id, bool enabled) {
    const size_t i = static_cast<size_t>(id);
    for (QAction* a : {calcMenuBar_[i], calcPopup_[i], calcPopCalcs_[i]})
        a->setEnabled(enabled);
}

void MainMenus::checkDefaultCalculator(CalcId id) {
    prefItems_[static_cast<size_t>(id)]->setChecked(true);
}

void MainMenus::createMenus(QMenuBar* bar) {
    bar->setObjectName("MnuMain");

    mnuFile = bar->addMenu("&File");
    mnuFile->setObjectName("MnuFile");
    mnuFile->addActions({mnuFileNew, mnuFileOpen, mnuFileClose, mnuFileSave, mnuFileSaveAs});
    mnuFile->addSeparator();
    mnuFile->addAction(mnuFileCompare);
    mnuFile->addSeparator();
    mnuFile->addActions({MnuFilePrintSetup, MnuFilePrint});
    reopenSeparator = mnuFile->addSeparator();
    window_.printing().addFileMenuItems(mnuFile, reopenSeparator);
    mnuFile->addAction(MnuFileExit);

    QMenu* calcs = bar->addMenu("&Calculators");
    calcs->setObjectName("MnuCalculators");
    for (QAction* a : calcMenuBar_)
        calcs->addAction(a);

    FillInternetMenu(bar->addMenu("&Internet"), [w = &window_] { w->ShowUpdate(); });

    QMenu* prefs = bar->addMenu("&Preferences");
    prefs->setObjectName("MnuPreferences");
    prefs->addAction(mnuPreferencesSetValues);
    prefs->addSeparator();
    prefs->addAction(mnuPreferencesButtonText);
    QMenu* defaults = prefs->addMenu("Set Default &Calculator");
    defaults->setObjectName("mnuPrefDefaultCalc");
    auto* group = new QActionGroup(&window_);
    for (QAction* a : prefItems_) {
        group->addAction(a);
        defaults->addAction(a);
    }

    QMenu* help = bar->addMenu("&Help");
    help->setObjectName("MnuHelp");
    for (auto [name, text, handler] :
         {std::tuple{"MnuHelpContents", "&Contents", &TfrmMain::MnuHelpContentsClick},
          {"MnuHelpSearch", "&Search for Help On...", &TfrmMain::MnuHelpSearchClick},
          {"MnuHelpHow", "&How to Use Help", &TfrmMain::MnuHelpHowClick}}) {
        QAction* a = help->addAction(text);
        a->setObjectName(name);
        QObject::connect(a, &QAction::triggered, &window_,
                         Guarded([w = &window_, h = handler] { (w->*h)(); }));
    }
    help->addSeparator();
    help->addAction(glossaryAction("MnuHelpGlossary"));
    help->addAction(disclaimerAction("MnuHelpDisclaimer", "&Disclaimer..."));
    help->addSeparator();
    QAction* about = help->addAction("&About...");
    about->setObjectName("MnuHelpAbout");
    QObject::connect(about, &QAction::triggered, &window_,
                     Guarded([w = &window_] { w->MnuHelpAboutClick(); }));

    MnuPopup = new QMenu(&window_);
    MnuPopup->setObjectName("MnuPopup");
    for (size_t i = 0; i < calcPopup_.size(); ++i) {
        MnuPopup->addAction(calcPopup_[i]);
        if (i == 0 || i == calcPopup_.size() - 1)
            MnuPopup->addSeparator();
    }
    MnuPopup->addAction(glossaryAction("mnuPopGlossary"));
    MnuPopup->addAction(disclaimerAction("mnuPopDisclaimer", "&Disclaimer..."));
    MnuPopup->addSeparator();
    QAction* popHelp = MnuPopup->addAction("Help");
    popHelp->setObjectName("mnuPopHelp");
    // F1 belongs to the window too, so it works while the popup menu is closed.
    popHelp->setShortcut(Qt::Key_F1);
    window_.addAction(popHelp);
    QObject::connect(popHelp, &QAction::triggered, &window_,
                     Guarded([w = &window_] { w->helpOnFocusedControl(); }));
    MnuPopup->addSeparator();
    auto* popExit = MnuPopup->addAction("E&xit");
    popExit->setObjectName("mnuPopExit");
    QObject::connect(popExit, &QAction::triggered, &window_, [w = &window_] { w->MnuFileExitClick(); });

    mnuPopCalcs = new QMenu(&window_);
    mnuPopCalcs->setObjectName("mnuPopCalcs");
    for (QAction* a : calcPopCalcs_)
        mnuPopCalcs->addAction(a);
    mnuPopCalcs->addSeparator();
    mnuPopCalcs->addAction(glossaryAction("mnuPopCalcsGlossary"));
    mnuPopCalcs->addAction(disclaimerAction("mnuPopCalcsDisclaimer", "&Disclaimer ..."));
    for (QMenu* menu : window_.findChildren<QMenu*>())
        menu->setToolTipsVisible(true);
}

QAction* MainMenus::glossaryAction(const char* name) {
    QAction* a = action(name, "Home Buyer's &Glossary");
    QObject::connect(a, &QAction::triggered, &window_,
                     Guarded([w = &window_] { w->MnuHelpGlossaryClick(); }));
    return a;
}

QAction* MainMenus::disclaimerAction(const char* name, const char* text) {
    QAction* a = action(name, text);
    QObject::connect(a, &QAction::triggered, &window_,
                     Guarded([w = &window_] { w->MnuHelpDisclaimerClick(); }));
    return a;
}
