#include "app/TfrmMain.h"
#include "app/TfrmCompare.h"
#include "calculators/CalculatorModule.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMenu>
#include <QScreen>
#include <QScrollArea>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>

#include "app/DocumentCommands.h"
#include "app/InfoDialogs.h"
#include "app/MainMenuPage.h"
#include "app/MainMenus.h"
#include "app/MainToolBar.h"
#include "app/MissingDocumentsNotice.h"
#include "app/PageRegistry.h"
#include "app/PageStack.h"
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
#include "widgets/PlainMessageBox.h"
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
    menus_ = std::make_unique<MainMenus>(*this);
    createButtonBar();
    menus_->createMenus(menuBar());
    toolBar_->btnCalculators->setMenu(menus_->mnuPopCalcs);
    showDefaultCalcChecked();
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
    // A page larger than the window scrolls: the window's size is the user's, never a page's.
    auto* scroller = new QScrollArea(central);
    scroller->setObjectName("scrPages");
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setWidgetResizable(true);
    scroller->setWidget(nbkMain_);
    row->addWidget(scroller, 1);
    setCentralWidget(central);

    statusBar()->setObjectName("StatusBar1");
    statusBar()->setSizeGripEnabled(true);

    gotoChosenCalculator(CalcId::Menu);
    ShowDefaultCalc();
    resize(StartSize());
}

TfrmMain::~TfrmMain() {
    SetErrorReport({});
    // The pages and their grid models refer to the state, which is a member: they go first, while
    // it still lives (QWidget would delete them only after the members are gone).
    delete centralWidget();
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
    if (!TfrmPrefs::mnuPreferencesSetValuesClick(state_.prefs, this))
        return;
    // Every figure follows the saved values at once (the PMI rates, the qualifying ratios, ...).
    RecalculateAll(state_);
    refreshPages();
}

void TfrmMain::createButtonBar() {
    toolBar_ = new MainToolBar(this);
    addToolBar(toolBar_);
    for (auto [button, target] : {std::pair{toolBar_->btnOpen, menus_->mnuFileOpen},
                                  {toolBar_->btnSave, menus_->mnuFileSave},
                                  {toolBar_->btnPrint, menus_->MnuFilePrint},
                                  {toolBar_->btnPrefs, menus_->mnuPreferencesSetValues}})
        connect(button, &QToolButton::clicked, target, &QAction::trigger);
    connect(toolBar_->btnUpdate, &QToolButton::clicked, this, Guarded([this] { ShowUpdate(); }));
    connect(toolBar_->btnPopupCalculator, &QToolButton::clicked, this,
            Guarded([this] { ShowPopupCalculator(); }));
    connect(toolBar_->btnHelp, &QToolButton::clicked, this, Guarded([this] { btnHelpClick(); }));
    connect(toolBar_->btnExit, &QToolButton::clicked, this, [this] { MnuFileExitClick(); });
    connect(menus_->mnuPreferencesButtonText, &QAction::toggled, this, [this](bool shown) {
        ViewSettings::setToolbarText(shown);
        toolBar_->showButtonText(shown);
    });
}

QSize TfrmMain::StartSize() const {
    QSize size = ViewSettings::windowSize();
    if (!size.isValid())
        size = DefaultSize;
    // Never larger than the screen it opens on, with room for the window's frame.
    if (const QScreen* screen = this->screen()) {
        const QSize room = screen->availableGeometry().size() - FrameAllowance;
        size = size.boundedTo(room);
    }
    return size.expandedTo(minimumSizeHint());
}

void TfrmMain::createPages() {
    nbkMain_ = new PageStack(this);
    nbkMain_->setObjectName("nbkMain");
    nbkMain_->setFocusPolicy(Qt::StrongFocus);
    menuPage_ =
        new MainMenuPage([this](CalcId id) { gotoChosenCalculator(id); }, [this] { MnuHelpAboutClick(); });
    nbkMain_->addWidget(menuPage_);
}

CalculatorPage* TfrmMain::page(CalcId id) {
    CalculatorPage*& p = pages_[static_cast<size_t>(id)];
    if (p || id == CalcId::Menu)
        return p;
    // Built on its first visit, from the sheet as it stands: its results are already computed.
    p = CreatePage(id, *this);
    nbkMain_->addWidget(p);
    CompleteFieldTips(p);
    // A press of a page's button or a choice in its lists is a change of the user's.
    for (QAbstractButton* b : p->findChildren<QAbstractButton*>())
        connect(b, &QAbstractButton::clicked, this, [this] { markModified(); });
    for (QComboBox* c : p->findChildren<QComboBox*>())
        connect(c, &QComboBox::activated, this, [this] { markModified(); });
    RunGuarded([p] { p->refresh(); });
    return p;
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
    toolBar_->btnPrint->setEnabled(true);
    menus_->MnuFilePrint->setEnabled(true);
}

void TfrmMain::DisallowPrinting() {
    toolBar_->btnPrint->setEnabled(false);
    menus_->MnuFilePrint->setEnabled(false);
}

void TfrmMain::EnableMnuCalcItems() {
    for (const CalculatorModule& info : Modules())
        menus_->enableCalculator(info.id, true);
}

void TfrmMain::CloseCalculators() {
    nbkMain_->setCurrentWidget(menuPage_);
    current_ = CalcId::Menu;
    for (const CalculatorModule& info : Modules()) {
        if (info.id != CalcId::Menu)
            menus_->enableCalculator(info.id, true);
    }
    DisallowPrinting();
}

void TfrmMain::gotoChosenCalculator(CalcId id) {
    size_t i = static_cast<size_t>(id);
    lblCalculatorName_->setText(ModuleOf(id).title);
    if (id == CalcId::Menu) {
        CloseCalculators();
        DisallowPrinting();
        menus_->enableCalculator(CalcId::Menu, false);
        toolBar_->btnReset->setEnabled(false);
        return;
    }
    EnableMnuCalcItems();
    menus_->enableCalculator(id, false);
    if (ModuleOf(id).printed)
        AllowPrinting();
    else
        DisallowPrinting();
    current_ = id;
    nbkMain_->setCurrentWidget(page(id));
    toolBar_->btnReset->setEnabled(true);
    if (id == CalcId::QC)
        nbkMain_->setFocus(Qt::OtherFocusReason);
    // Visiting a page is no request for its results: recalculated silently.
    QuietErrors quiet;
    RecalculateCalculator(state_, id);
    pages_[i]->enter();
}

void TfrmMain::SetDefaultCalculator(CalcId id) {
    state_.prefs.DefaultCalc = id;
    showDefaultCalcChecked();
}

void TfrmMain::showDefaultCalcChecked() {
    menus_->checkDefaultCalculator(state_.prefs.DefaultCalc);
}

void TfrmMain::chooseDefaultCalculator(CalcId id) {
    SetDefaultCalculator(id);
    // The choice is kept at once, not only with the next save of the dialog.
    const std::string failed = preferences_.writeDefaultCalc(state_.prefs.DefaultCalc);
    if (!failed.empty())
        messages_.showInformation(failed);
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

void TfrmMain::MnuFilePrintClick() {
    printing_->Print();
}

void TfrmMain::MnuFileCompareClick() {
    CompareDocuments(this, state_);
}

void TfrmMain::contextMenuEvent(QContextMenuEvent* event) {
    menus_->MnuPopup->exec(event->globalPos());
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

void TfrmMain::createDocumentCommands() {
    documents_ = new DocumentCommands(*this, *this, [this] { refreshPages(); });
    missingDocuments_ = new MissingDocumentsNotice(this);
    connect(menus_->mnuFileOpen, &QAction::triggered, this, Guarded([this] { documents_->btnOpenClick(); }));
    connect(menus_->mnuFileClose, &QAction::triggered, this,
            Guarded([this] { documents_->mnuFileCloseClick(); }));
    connect(menus_->mnuFileSave, &QAction::triggered, this, Guarded([this] { documents_->btnSaveClick(); }));
    connect(menus_->mnuFileSaveAs, &QAction::triggered, this,
            Guarded([this] { documents_->mnuFileSaveAsClick(); }));
    connect(menus_->mnuFileNew, &QAction::triggered, this,
            Guarded([this] { documents_->mnuFileNewClick([this] { CreateNewFile(); }); }));
    // "Reopen" goes between the printing items and "E&xit".
    menus_->mnuFile->insertSeparator(menus_->reopenSeparator);
    menus_->mnuFile->insertMenu(menus_->reopenSeparator, documents_->reopenMenu());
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
    if (documents.isEmpty())
        return;
    // A flood of starts naming missing files gets one message, not a box each.
    if (!QFileInfo::exists(documents.first()))
        missingDocuments_->add(documents.first());
    else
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
    // The size the user left the window at is the size of the next start.
    if (!isMaximized() && !isFullScreen())
        ViewSettings::setWindowSize(size());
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
    toolBar_->btnReset->setMenu(mnuPopReset_);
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
    RunGuarded([this] { ::ResetAllToZero(state_, PreferredReset::ToZero); });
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
    RunGuarded([this] { ResetToStartValues(state_); });
    afterReset();
}

void TfrmMain::afterReset() {
    refreshPages();
    if (current_ == CalcId::Menu)
        return;
    if (auto* field = page(current_)->findChild<QWidget*>(ResetFocusName(current_)))
        field->setFocus(Qt::OtherFocusReason);
}
