#include "app/TfrmMain.h"
#include "app/TfrmCompare.h"
#include "calculators/CalculatorModule.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <tuple>

#include "app/DocumentCommands.h"
#include "app/InfoDialogs.h"
#include "app/PageRegistry.h"
#include "app/PopupCalculator.h"
#include "app/TfrmPrefs.h"
#include "calculators/CalculationRefusal.h"
#include "calculators/InputError.h"
#include "calculators/Resets.h"
#include "calculators/StartClock.h"
#include "calculators/amort/AmortCalculations.h"
#include "calculators/ppc/PpcCalculations.h"
#include "core/MathError.h"
#include "help/HelpService.h"
#include "help/HelpTopics.h"
#include "preferences/LinkSettings.h"
#include "preferences/PreferencesFile.h"
#include "preferences/PreferencesLocation.h"
#include "preferences/ViewSettings.h"
#include "printing/ReportPrinting.h"
#include "update/TWebFileInfo.h"
#include "update/TfrmUpdate.h"
#include "widgets/CalculatorPage.h"
#include "widgets/EventGuard.h"
#include "widgets/FieldBinder.h"
#include "widgets/HelpContext.h"
#include "widgets/HoverCaption.h"
#include "widgets/PlainMessageBox.h"
#include "widgets/SvgIcon.h"
#include "widgets/VerticalLabel.h"

void TfrmMain::MessageBoxSink::showInformation(const std::string& text) {
    PlainMessageBox(parent_, QMessageBox::Information, QString::fromStdString(text));
}

TfrmMain::TfrmMain(QWidget* parent) : QMainWindow(parent) {
    setObjectName("frmMain");
    setWindowTitle(QString(Caption) + "[*]");  // "[*]": the modified mark
    readPreferencesAtStart();
    SetErrorReport([this](std::exception_ptr error) { AppOnException(error); });
    state_.date = StartClock::today();
    help_ = new HelpService(messages_, this);
    HelpContext::Set(this, HelpContext::MainWindow);

    printing_ = new ReportPrinting(*this, *this);
    printing_->setPictures(&chartPictures_);
    createActions();
    createButtonBar();
    createMenus();
    createDocumentCommands();
    createResetMenu();
    createPages();
    CreateNewFile();

    auto* central = new QWidget(this);
    auto* row = new QHBoxLayout(central);
    row->setContentsMargins(4, 4, 4, 4);
    lblCalculatorName_ = new VerticalLabel(central);
    lblCalculatorName_->setObjectName("lblCalculatorName");
    row->addWidget(lblCalculatorName_);
    row->addWidget(nbkMain_, 1);
    setCentralWidget(central);

    statusBar()->setObjectName("StatusBar1");
    statusBar()->setSizeGripEnabled(true);

    gotoChosenCalculator(CalcId::Menu);
    ShowDefaultCalc();
    // Open at a size that shows the largest page without scrolling.
    resize(sizeHint().expandedTo(QSize(720, 520)));
}

TfrmMain::~TfrmMain() {
    SetErrorReport({});
    // The pages and their grid models refer to the state, which is a member: they go first, while
    // it still lives (QWidget would delete them only after the members are gone).
    delete centralWidget();
}

QToolButton* TfrmMain::addToolButton(const char* name, const QString& text, const QString& themeIcon,
                                     const QString& hint) {
    auto* b = new QToolButton(pnlButtonBar_);
    b->setObjectName(name);
    b->setText(text);
    // Our own drawing is rendered only when the theme has none and the button is first painted.
    b->setIcon(ThemeOrOwnIcon(themeIcon));
    b->setToolTip(hint);
    b->setStatusTip(hint);
    b->setAutoRaise(true);
    pnlButtonBar_->addWidget(b);
    return b;
}

void TfrmMain::createActions() {
    auto action = [this](const char* name, const QString& text) {
        auto* a = new QAction(text, this);
        a->setObjectName(name);
        return a;
    };
    mnuFileNew_ = action("mnuFileNew", "&New");
    mnuFileNew_->setShortcut(QKeySequence::New);
    mnuFileOpen_ = action("mnuFileOpen", "&Open");
    mnuFileOpen_->setShortcut(QKeySequence("Ctrl+O"));
    mnuFileClose_ = action("mnuFileClose", "&Close");
    mnuFileClose_->setShortcut(QKeySequence("Ctrl+W"));
    mnuFileSave_ = action("mnuFileSave", "&Save");
    mnuFileSave_->setShortcut(QKeySequence("Ctrl+S"));
    mnuFileSaveAs_ = action("mnuFileSaveAs", "Save &As...");
    mnuFileSaveAs_->setShortcut(QKeySequence("Ctrl+Shift+S"));
    mnuFileCompare_ = action("mnuFileCompare", "Compare &Documents...");
    connect(mnuFileCompare_, &QAction::triggered, this, Guarded([this] { CompareDocuments(this, state_); }));
    MnuFilePrintSetup_ = action("MnuFilePrintSetup", "Print Setup...");
    connect(MnuFilePrintSetup_, &QAction::triggered, this, Guarded([this] { MnuFilePrintSetupClick(); }));
    MnuFilePrint_ = action("MnuFilePrint", "&Print");
    MnuFilePrint_->setShortcut(QKeySequence("Ctrl+P"));
    MnuFilePrint_->setEnabled(false);
    connect(MnuFilePrint_, &QAction::triggered, this, Guarded([this] { printing_->Print(); }));
    MnuFileExit_ = action("MnuFileExit", "E&xit");
    MnuFileExit_->setShortcut(QKeySequence("Ctrl+Q"));
    connect(MnuFileExit_, &QAction::triggered, this, [this] { MnuFileExitClick(); });
    mnuPreferencesButtonText_ = action("mnuPreferencesButtonText", "Show &Button Text");
    mnuPreferencesButtonText_->setCheckable(true);
    mnuPreferencesButtonText_->setChecked(ViewSettings::toolbarText());
    connect(mnuPreferencesButtonText_, &QAction::toggled, this, [this](bool shown) {
        ViewSettings::setToolbarText(shown);
        showButtonText(shown);
    });
    mnuPreferencesSetValues_ = action("mnuPreferencesSetValues", "&Configure Preferred Values ...");
    connect(mnuPreferencesSetValues_, &QAction::triggered, this,
            Guarded([this] { mnuPreferencesSetValuesClick(); }));

    for (const CalculatorModule& info : Modules()) {
        size_t i = static_cast<size_t>(info.id);
        CalcId id = info.id;
        auto go = Guarded([this, id] { gotoChosenCalculator(id); });
        calcMenuBar_[i] = action(info.menuBarName, info.menuCaption);
        calcMenuBar_[i]->setShortcut(QKeySequence(info.shortcut));
        calcPopup_[i] =
            action(QString("mnuPop%1").arg(info.menuSuffix).toLatin1().constData(), info.menuCaption);
        calcPopCalcs_[i] =
            action(QString("mnuPopCalcs%1").arg(info.menuSuffix).toLatin1().constData(), info.menuCaption);
        for (QAction* a : {calcMenuBar_[i], calcPopup_[i], calcPopCalcs_[i]}) {
            a->setStatusTip(info.id == CalcId::Menu ? QString("Go to Main Menu") : QString(info.buttonHint));
            connect(a, &QAction::triggered, this, go);
        }
        prefItems_[i] = action(info.prefItemName, info.prefItemCaption);
        prefItems_[i]->setCheckable(true);
        connect(prefItems_[i], &QAction::triggered, this, Guarded([this, id] {
                    SetDefaultCalculator(id);
                    // The choice is kept at once, not only with the next save of the dialog.
                    const std::string failed = preferences_.writeDefaultCalc(state_.prefs.DefaultCalc);
                    if (!failed.empty())
                        messages_.showInformation(failed);
                }));
    }
}

void TfrmMain::createMenus() {
    QMenuBar* bar = menuBar();
    bar->setObjectName("MnuMain");

    mnuFile_ = bar->addMenu("&File");
    mnuFile_->setObjectName("MnuFile");
    mnuFile_->addActions({mnuFileNew_, mnuFileOpen_, mnuFileClose_, mnuFileSave_, mnuFileSaveAs_});
    mnuFile_->addSeparator();
    mnuFile_->addAction(mnuFileCompare_);
    mnuFile_->addSeparator();
    mnuFile_->addActions({MnuFilePrintSetup_, MnuFilePrint_});
    reopenSeparator_ = mnuFile_->addSeparator();
    printing_->addFileMenuItems(mnuFile_, reopenSeparator_);
    mnuFile_->addAction(MnuFileExit_);

    QMenu* calcs = bar->addMenu("&Calculators");
    calcs->setObjectName("MnuCalculators");
    for (QAction* a : calcMenuBar_)
        calcs->addAction(a);

    createInternetMenu(bar->addMenu("&Internet"));

    QMenu* prefs = bar->addMenu("&Preferences");
    prefs->setObjectName("MnuPreferences");
    prefs->addAction(mnuPreferencesSetValues_);
    prefs->addSeparator();
    prefs->addAction(mnuPreferencesButtonText_);
    QMenu* defaults = prefs->addMenu("Set Default &Calculator");
    defaults->setObjectName("mnuPrefDefaultCalc");
    auto* group = new QActionGroup(this);
    for (QAction* a : prefItems_) {
        group->addAction(a);
        defaults->addAction(a);
    }
    showDefaultCalcChecked();

    QMenu* help = bar->addMenu("&Help");
    help->setObjectName("MnuHelp");
    for (auto [name, text, handler] :
         {std::tuple{"MnuHelpContents", "&Contents", &TfrmMain::MnuHelpContentsClick},
          {"MnuHelpSearch", "&Search for Help On...", &TfrmMain::MnuHelpSearchClick},
          {"MnuHelpHow", "&How to Use Help", &TfrmMain::MnuHelpHowClick}}) {
        QAction* a = help->addAction(text);
        a->setObjectName(name);
        connect(a, &QAction::triggered, this, Guarded([this, handler] { (this->*handler)(); }));
    }
    help->addSeparator();
    help->addAction(glossaryAction("MnuHelpGlossary"));
    help->addAction(disclaimerAction("MnuHelpDisclaimer", "&Disclaimer..."));
    help->addSeparator();
    QAction* about = help->addAction("&About...");
    about->setObjectName("MnuHelpAbout");
    connect(about, &QAction::triggered, this, Guarded([this] { MnuHelpAboutClick(); }));

    MnuPopup_ = new QMenu(this);
    MnuPopup_->setObjectName("MnuPopup");
    for (size_t i = 0; i < calcPopup_.size(); ++i) {
        MnuPopup_->addAction(calcPopup_[i]);
        if (i == 0 || i == calcPopup_.size() - 1)
            MnuPopup_->addSeparator();
    }
    MnuPopup_->addAction(glossaryAction("mnuPopGlossary"));
    MnuPopup_->addAction(disclaimerAction("mnuPopDisclaimer", "&Disclaimer..."));
    MnuPopup_->addSeparator();
    QAction* popHelp = MnuPopup_->addAction("Help");
    popHelp->setObjectName("mnuPopHelp");
    // F1 belongs to the window too, so it works while the popup menu is closed.
    popHelp->setShortcut(Qt::Key_F1);
    addAction(popHelp);
    connect(popHelp, &QAction::triggered, this, Guarded([this] { helpOnFocusedControl(); }));
    MnuPopup_->addSeparator();
    auto* popExit = MnuPopup_->addAction("E&xit");
    popExit->setObjectName("mnuPopExit");
    connect(popExit, &QAction::triggered, this, [this] { MnuFileExitClick(); });

    mnuPopCalcs_ = new QMenu(this);
    mnuPopCalcs_->setObjectName("mnuPopCalcs");
    for (QAction* a : calcPopCalcs_)
        mnuPopCalcs_->addAction(a);
    mnuPopCalcs_->addSeparator();
    mnuPopCalcs_->addAction(glossaryAction("mnuPopCalcsGlossary"));
    mnuPopCalcs_->addAction(disclaimerAction("mnuPopCalcsDisclaimer", "&Disclaimer ..."));
    btnCalculators_->setMenu(mnuPopCalcs_);
    for (QMenu* menu : findChildren<QMenu*>())
        menu->setToolTipsVisible(true);
}

QAction* TfrmMain::glossaryAction(const char* name) {
    auto* a = new QAction("Home Buyer's &Glossary", this);
    a->setObjectName(name);
    connect(a, &QAction::triggered, this, Guarded([this] { MnuHelpGlossaryClick(); }));
    return a;
}

QAction* TfrmMain::disclaimerAction(const char* name, const char* text) {
    auto* a = new QAction(text, this);
    a->setObjectName(name);
    connect(a, &QAction::triggered, this, Guarded([this] { MnuHelpDisclaimerClick(); }));
    return a;
}

void TfrmMain::createInternetMenu(QMenu* internet) {
    internet->setObjectName("MnuInternet");
    auto link = [this](QMenu* menu, const char* name, const QString& text) {
        QAction* a = menu->addAction(text);
        a->setObjectName(name);
        const QUrl url = LinkSettings::address(name);
        a->setEnabled(url.isValid());
        // A link without an address stays in view and says where its address is set.
        const QString hint = url.isValid() ? url.toString()
                                           : QString("No address is set for this link: set \"%1\" in %2")
                                                 .arg(LinkSettings::key(name), LinkSettings::settingsFile());
        a->setToolTip(hint);
        a->setStatusTip(hint);
        connect(a, &QAction::triggered, this, [url] {
            if (LinkSettings::isOpenable(url))
                QDesktopServices::openUrl(url);
        });
        return a;
    };
    link(internet, "mnuInternetCalculators", "Online &Calculators");
    internet->addSeparator();
    QMenu* web = internet->addMenu("&Tallowmark on the Web");
    link(web, "mnuWebHome", "&Home Page");
    link(web, "mnuWebFreeware", "&Freeware Page");
    web->addSeparator();
    link(web, "mnuWebSuggestionBox", "&Suggestion Box");
    QMenu* mail = internet->addMenu("Contact Tallowmark by &Email");
    link(mail, "mnuEmailSuggestions", "Send &Suggestions");
    link(mail, "mnuEmailTechSupport", "Contact &Tech Support");
    QMenu* download = internet->addMenu("&Download Evaluation Software");
    link(download, "mnuDownloadPrograms", "&Other Tallowmark Programs");
    internet->addSeparator();
    QAction* update = internet->addAction("Check for &New Version ...");
    update->setObjectName("mnuInternetCheckVersion");
    connect(update, &QAction::triggered, this, Guarded([this] { ShowUpdate(); }));
    internet->addSeparator();
    QAction* heading = internet->addAction("PROMOTIONAL VERSIONS");
    heading->setObjectName("mnuPromotionalVersions");
    link(internet, "mnuGalleryOfClients", "  Gallery of Clients");
    link(internet->addMenu("  For Real Estate Professionals"), "mnuForRealEstate",
         "&Products for Real Estate Professionals");
    link(internet->addMenu("  For Lenders"), "mnuForLenders", "&Products for Lenders");
    link(internet->addMenu("  For Financial Planners"), "mnuForPlanners", "&Products for Financial Planners");
}

void TfrmMain::MnuHelpAboutClick() {
    repaint();
    TfrmAbout about(this);
    ShowCentred(about, this);
}

void TfrmMain::MnuHelpDisclaimerClick() {
    repaint();
    TfrmDisclaimer disclaimer(this);
    ShowCentred(disclaimer, this);
}

void TfrmMain::ShowUpdate() {
    if (!webInfo_)
        webInfo_ = std::make_unique<TWebFileInfo>();
    webInfo_->readHomeURLSetting();
    TfrmUpdate wizard(*webInfo_, this);
    ShowCentred(wizard, this);
}

void TfrmMain::btnHelpClick() {
    help_->showContext(ModuleOf(current_).helpContext);
}

void TfrmMain::MnuHelpContentsClick() {
    help_->showContents();
}

void TfrmMain::MnuHelpSearchClick() {
    help_->showSearch();
}

void TfrmMain::MnuHelpHowClick() {
    help_->showTopic(HelpTopics::HowToUseHelp);
}

void TfrmMain::MnuHelpGlossaryClick() {
    help_->showContext(HelpContext::Glossary);
}

void TfrmMain::helpOnFocusedControl() {
    help_->showFocusedContext(this);
}

void TfrmMain::readPreferencesAtStart() {
    // A missing or unreadable file gives the defaults; nothing is reported.
    ReadPreferences(state_, PreferencesLocation::fileToRead());
}

void TfrmMain::mnuPreferencesSetValuesClick() {
    repaint();
    TfrmPrefs::mnuPreferencesSetValuesClick(state_.prefs, this);
}

void TfrmMain::createButtonBar() {
    pnlButtonBar_ = addToolBar("Buttons");
    pnlButtonBar_->setObjectName("pnlButtonBar");
    pnlButtonBar_->setMovable(false);
    pnlButtonBar_->setFloatable(false);
    pnlButtonBar_->setContextMenuPolicy(Qt::PreventContextMenu);

    btnOpen_ = addToolButton("btnOpen", "Open", "document-open", "Open ...");
    connect(btnOpen_, &QToolButton::clicked, mnuFileOpen_, &QAction::trigger);
    btnSave_ = addToolButton("btnSave", "Save", "document-save", "Save ...");
    connect(btnSave_, &QToolButton::clicked, mnuFileSave_, &QAction::trigger);
    btnReset_ = addToolButton("btnReset", "Reset", "edit-clear", "Reset values");
    btnReset_->setPopupMode(QToolButton::InstantPopup);
    btnReset_->setEnabled(false);
    btnPrint_ = addToolButton("btnPrint", "Preview", "document-print-preview", "Display Print Preview ...");
    btnPrint_->setEnabled(false);
    connect(btnPrint_, &QToolButton::clicked, MnuFilePrint_, &QAction::trigger);
    btnUpdate_ = addToolButton("btnUpdate", "Update", "system-software-update", "Check for New Version ...");
    connect(btnUpdate_, &QToolButton::clicked, this, Guarded([this] { ShowUpdate(); }));
    btnPopupCalculator_ = addToolButton("btnPopupCalculator", "Calculator", "accessories-calculator",
                                        "Display Popup Calculator ...");
    connect(btnPopupCalculator_, &QToolButton::clicked, this, Guarded([this] { ShowPopupCalculator(); }));
    btnHelp_ = addToolButton("btnHelp", "Help", "help-contents", "Display Help ...");
    connect(btnHelp_, &QToolButton::clicked, this, Guarded([this] { btnHelpClick(); }));
    btnPrefs_ = addToolButton("btnPrefs", "Defaults", "preferences-system", "Configure Default Values ...");
    connect(btnPrefs_, &QToolButton::clicked, mnuPreferencesSetValues_, &QAction::trigger);

    auto* spacer = new QWidget(pnlButtonBar_);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    pnlButtonBar_->addWidget(spacer);

    btnCalculators_ = new QToolButton(pnlButtonBar_);
    btnCalculators_->setObjectName("btnCalculators");
    btnCalculators_->setText("Calculator &Menu");
    btnCalculators_->setToolTip("Display Calculator Menu ...");
    btnCalculators_->setStatusTip("Display Calculator Menu ...");
    btnCalculators_->setPopupMode(QToolButton::InstantPopup);
    btnCalculators_->setToolButtonStyle(Qt::ToolButtonTextOnly);
    pnlButtonBar_->addWidget(btnCalculators_);
    btnExit_ = addToolButton("btnExit", "Exit", "application-exit", "Exit Quillmere ...");
    connect(btnExit_, &QToolButton::clicked, this, [this] { MnuFileExitClick(); });
    showButtonText(ViewSettings::toolbarText());
}

void TfrmMain::showButtonText(bool shown) {
    for (QToolButton* b : pnlButtonBar_->findChildren<QToolButton*>()) {
        // Ours only: the tool bar's own extension arrow keeps its look.
        if (b != btnCalculators_ && b->objectName().startsWith("btn"))
            b->setToolButtonStyle(shown ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonIconOnly);
    }
}

QWidget* TfrmMain::createMainMenuPage() {
    auto* page = new QWidget;
    page->setObjectName("Menu");
    auto* layout = new QHBoxLayout(page);
    auto* buttons = new QVBoxLayout;
    for (const CalculatorModule& info : Modules()) {
        if (info.id == CalcId::Menu)
            continue;
        auto* b = new QPushButton(info.buttonCaption, page);
        b->setObjectName(info.buttonName);
        b->setToolTip(info.buttonHint);
        b->setStatusTip(info.buttonHint);
        b->setFlat(true);
        RedCaptionOnHover(b);
        CalcId id = info.id;
        connect(b, &QPushButton::clicked, this, Guarded([this, id] { gotoChosenCalculator(id); }));
        buttons->addWidget(b, 0, Qt::AlignLeft);
    }
    buttons->addStretch();
    layout->addLayout(buttons);

    auto* right = new QVBoxLayout;
    auto* picture = new QLabel(page);
    picture->setObjectName("imgProduct");
    picture->setPixmap(SvgIcon(":/desktop/quillmere.svg").pixmap(96, 96));
    picture->setAlignment(Qt::AlignCenter);
    picture->setCursor(Qt::PointingHandCursor);
    picture->installEventFilter(this);
    auto* name = new QLabel("Quillmere", page);
    name->setObjectName("lblProductName");
    QFont f = name->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 2);
    name->setFont(f);
    name->setAlignment(Qt::AlignCenter);
    auto* about = new QLabel(
        "Quillmere is a collection\n"
        "of real estate calculators designed to help\n"
        "you better estimate the effects of the financial\n"
        "details involved in a real estate transaction.\n"
        "Please consult your own qualified financial\n"
        "advisor before making financial decisions.",
        page);
    about->setObjectName("lblDescription");
    about->setAlignment(Qt::AlignCenter);
    right->addStretch();
    right->addWidget(picture);
    right->addWidget(name);
    right->addWidget(about);
    right->addStretch();
    layout->addLayout(right, 1);
    return page;
}

void TfrmMain::createPages() {
    nbkMain_ = new QStackedWidget(this);
    nbkMain_->setObjectName("nbkMain");
    nbkMain_->setFocusPolicy(Qt::StrongFocus);
    menuPage_ = createMainMenuPage();
    nbkMain_->addWidget(menuPage_);
    for (const CalculatorModule& info : Modules())
        pages_[static_cast<size_t>(info.id)] = CreatePage(info.id, *this);
    for (CalculatorPage* p : pages_) {
        if (!p)
            continue;
        nbkMain_->addWidget(p);
        CompleteFieldTips(p);
        // A press of a page's button or a choice in its lists is a change of the user's.
        for (QAbstractButton* b : p->findChildren<QAbstractButton*>())
            connect(b, &QAbstractButton::clicked, this, [this] { markModified(); });
        for (QComboBox* c : p->findChildren<QComboBox*>())
            connect(c, &QComboBox::activated, this, [this] { markModified(); });
    }
}

void TfrmMain::markModified() {
    if (documents_)
        documents_->setModified(true);
}

void TfrmMain::refreshPages() {
    for (CalculatorPage* p : pages_) {
        if (p)
            RunGuarded([p] { p->refresh(); });
    }
    // Documents and resets change the recorded default calculator.
    showDefaultCalcChecked();
}

void TfrmMain::AllowPrinting() {
    btnPrint_->setEnabled(true);
    MnuFilePrint_->setEnabled(true);
}

void TfrmMain::DisallowPrinting() {
    btnPrint_->setEnabled(false);
    MnuFilePrint_->setEnabled(false);
}

void TfrmMain::EnableMnuCalcItems() {
    for (size_t i = 0; i < CalculatorCount; ++i) {
        for (QAction* a : {calcMenuBar_[i], calcPopup_[i], calcPopCalcs_[i]})
            a->setEnabled(true);
    }
}

void TfrmMain::CloseCalculators() {
    nbkMain_->setCurrentWidget(menuPage_);
    current_ = CalcId::Menu;
    for (size_t i = 1; i < CalculatorCount; ++i) {
        for (QAction* a : {calcMenuBar_[i], calcPopup_[i], calcPopCalcs_[i]})
            a->setEnabled(true);
    }
    DisallowPrinting();
}

void TfrmMain::gotoChosenCalculator(CalcId id) {
    size_t i = static_cast<size_t>(id);
    lblCalculatorName_->setText(ModuleOf(id).title);
    if (id == CalcId::Menu) {
        CloseCalculators();
        DisallowPrinting();
        for (QAction* a : {calcMenuBar_[0], calcPopup_[0], calcPopCalcs_[0]})
            a->setEnabled(false);
        btnReset_->setEnabled(false);
        return;
    }
    EnableMnuCalcItems();
    for (QAction* a : {calcMenuBar_[i], calcPopup_[i], calcPopCalcs_[i]})
        a->setEnabled(false);
    if (id == CalcId::QC)
        DisallowPrinting();
    else
        AllowPrinting();
    current_ = id;
    nbkMain_->setCurrentWidget(pages_[i]);
    btnReset_->setEnabled(true);
    if (id == CalcId::QC)
        nbkMain_->setFocus(Qt::OtherFocusReason);
    QuietErrors quiet;  // visiting a page is no request for its results
    pages_[i]->enter();
}

void TfrmMain::SetDefaultCalculator(CalcId id) {
    state_.prefs.DefaultCalc = id;
    showDefaultCalcChecked();
}

void TfrmMain::showDefaultCalcChecked() {
    prefItems_[static_cast<size_t>(state_.prefs.DefaultCalc)]->setChecked(true);
}

void TfrmMain::ShowDefaultCalc() {
    showDefaultCalcChecked();
    gotoChosenCalculator(state_.prefs.DefaultCalc);
}

void TfrmMain::ShowPopupCalculator() {
    PopupCalculator calculator(this);
    calculator.exec();
}

void TfrmMain::MnuFileExitClick() {
    close();
}

void TfrmMain::MnuFilePrintSetupClick() {
    printing_->MnuFilePrintSetupClick();
}

void TfrmMain::contextMenuEvent(QContextMenuEvent* event) {
    MnuPopup_->exec(event->globalPos());
}

void TfrmMain::AppOnException(std::exception_ptr error) {
    if (reportingError_)
        return;  // a repair failing again shows no second message
    bool math = false;
    try {
        std::rethrow_exception(error);
    } catch (const InputError& e) {
        reportInputError(e);
        return;
    } catch (const CalculationRefusal& e) {
        reportingError_ = true;
        messages_.showInformation(e.what());
        reportingError_ = false;
        return;
    } catch (const MathError&) {
        math = true;
    } catch (...) {
    }
    reportingError_ = true;
    messages_.showInformation(math ? MathErrorText(current_) : UnidentifiedErrorMessage);
    if (math)
        repairAfterMathError();
    reportingError_ = false;
}

std::string TfrmMain::MathErrorText(CalcId id) {
    if (id == CalcId::Menu)
        return MathErrorMessage;
    return std::string(ModuleOf(id).title) + ":\n" + MathErrorMessage;
}

// An input the calculation cannot use: its field is named and gets the focus; nothing is reset.
void TfrmMain::reportInputError(const InputError& error) {
    QWidget* scope = current_ == CalcId::Menu ? static_cast<QWidget*>(this) : page(current_);
    auto* field = scope->findChild<QWidget*>(QString::fromStdString(error.field()));
    const QString caption = field ? FieldCaption(field) : QString::fromStdString(error.field());
    reportingError_ = true;
    messages_.showInformation(caption.toStdString() + " " + error.allowed() + ".");
    reportingError_ = false;
    if (field && field->isVisible() && field->isEnabled())
        field->setFocus(Qt::OtherFocusReason);
}

void TfrmMain::repairAfterMathError() {
    for (CalculatorPage* p : pages_) {
        if (!p)
            continue;
        bool current = p->id() == current_;
        try {
            p->afterMathError(current);
        } catch (...) {
            try {
                p->cleanAfterFailedRepair();
            } catch (...) {
            }
        }
        RunGuarded([p] { p->refresh(); });
    }
}

bool TfrmMain::eventFilter(QObject* watched, QEvent* event) {
    // A click on the main menu's picture opens the About box.
    if (watched->objectName() == "imgProduct" && event->type() == QEvent::MouseButtonRelease) {
        RunGuarded([this] { MnuHelpAboutClick(); });
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void TfrmMain::createDocumentCommands() {
    documents_ = new DocumentCommands(*this, *this, [this] { refreshPages(); });
    connect(mnuFileOpen_, &QAction::triggered, this, Guarded([this] { documents_->btnOpenClick(); }));
    connect(mnuFileClose_, &QAction::triggered, this, Guarded([this] { documents_->mnuFileCloseClick(); }));
    connect(mnuFileSave_, &QAction::triggered, this, Guarded([this] { documents_->btnSaveClick(); }));
    connect(mnuFileSaveAs_, &QAction::triggered, this, Guarded([this] { documents_->mnuFileSaveAsClick(); }));
    connect(mnuFileNew_, &QAction::triggered, this,
            Guarded([this] { documents_->mnuFileNewClick([this] { CreateNewFile(); }); }));
    // "Reopen" goes between the printing items and "E&xit".
    mnuFile_->insertSeparator(reopenSeparator_);
    mnuFile_->insertMenu(reopenSeparator_, documents_->reopenMenu());
}

void TfrmMain::openCommandLineDocument(const QString& path) {
    if (!path.isEmpty())
        RunGuarded([this, &path] { documents_->openDocument(path); });
}

void TfrmMain::openHandedOver(const QStringList& documents) {
    setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    show();
    raise();
    activateWindow();
    if (!documents.isEmpty())
        openWhenNoDialog(documents.first());
}

void TfrmMain::openWhenNoDialog(const QString& path) {
    // A dialog of the window is open (preferences, a question): it is finished first.
    if (QWidget* dialog = QApplication::activeModalWidget()) {
        dialog->raise();
        QTimer::singleShot(250, this, [this, path] { openWhenNoDialog(path); });
        return;
    }
    RunGuarded([this, &path] { documents_->openHandedOver(path); });
}

void TfrmMain::closeEvent(QCloseEvent* event) {
    bool close = false;
    RunGuarded([this, &close] { close = documents_->closeQuery(); });
    if (!close) {
        event->ignore();
        return;
    }
    FormClose();
    QMainWindow::closeEvent(event);
}

void TfrmMain::FormClose() {
    help_->close();
    state_.amort.engine = TMortgage();
    state_.ppc.engine = TMortgage();
}

void TfrmMain::createResetMenu() {
    mnuPopReset_ = new QMenu(this);
    mnuPopReset_->setObjectName("mnuPopReset");
    auto item = [this](const char* name, const char* text, auto fn) {
        QAction* a = mnuPopReset_->addAction(text);
        a->setObjectName(name);
        connect(a, &QAction::triggered, this, Guarded(fn));
    };
    item("mnuResetThisZero", "&Reset THIS Calculator to Zero Values",
         [this] { resetThisCalculator(ValueSet::Zero); });
    item("mnuResetAllZero", "Reset ALL Calculators to &Zero Values", [this] { ResetAllToZero(); });
    item("mnuResetSamples", "Use &Sample Values for THIS Calculator",
         [this] { resetThisCalculator(ValueSet::Samples); });
    item("mnuResetAllSamples", "Use Sample Values for &ALL Calculators", [this] { ResetAllToSamples(); });
    btnReset_->setMenu(mnuPopReset_);
}

void TfrmMain::resetThisCalculator(ValueSet set) {
    markModified();
    QuietErrors quiet;
    // The menu's choice is also the value set the calculators' own resets use from now on.
    state_.prefs.DefaultValueSet = set == ValueSet::Samples ? 1 : 0;
    RunGuarded([this, set] { ResetCalculator(state_, current_, set); });
    afterReset();
}

void TfrmMain::ResetAllToZero() {
    markModified();
    QuietErrors quiet;
    RunGuarded([this] { ::ResetAllToZero(state_, current_, PreferredReset::ToZero); });
    afterReset();
}

void TfrmMain::ResetAllToSamples() {
    markModified();
    QuietErrors quiet;
    RunGuarded([this] { ::ResetAllToSamples(state_); });
    afterReset();
}

void TfrmMain::CreateNewFile() {
    QuietErrors quiet;
    RunGuarded([this] { ResetToStartValues(state_, current_); });
    afterReset();
}

void TfrmMain::afterReset() {
    refreshPages();
    if (current_ == CalcId::Menu)
        return;
    if (auto* field = page(current_)->findChild<QWidget*>(ResetFocusName(current_)))
        field->setFocus(Qt::OtherFocusReason);
}
