#pragma once

// The main window. It owns the CalculatorState (every calculator's sheet, the preferred values,
// the engines and the current document) and one page per calculator in the stacked widget
// `nbkMain`, made by the page factory of app/PageRegistry. Pages show their sheet and run its
// recalculation; the window does navigation (titles, the three calculator menus, print and reset
// availability, focus) and the application-wide error report `AppOnException`. Every handler
// runs inside the guard of widgets/EventGuard.h, which routes what it throws to AppOnException.
// The actions and menus are app/MainMenus (the Internet menu app/InternetMenu), the button bar
// app/MainToolBar, the start page app/MainMenuPage; the File commands live in
// app/DocumentCommands, the resets in calculators/Resets, the preferences in
// preferences/PreferencesFile and app/TfrmPrefs; the window only wires them. Help is the service
// of help/HelpService: the window, its pages and dialogs carry help context numbers
// (widgets/HelpContext.h), and F1 anywhere opens the focused control's topic. Calculator rules
// live in the sheets under src/calculators, never here.

#include <QMainWindow>
#include <array>
#include <exception>
#include <memory>

#include "app/PreferencesFileStore.h"
#include "calculators/CalculatorState.h"
#include "calculators/ValueSet.h"
#include "core/BuildInfo.h"
#include "widgets/MessageSink.h"
#include "printing/ChartPictures.h"
#include "widgets/PageHost.h"

class QMenu;
class PageStack;
class CalculatorPage;
class DocumentCommands;
class MissingDocumentsNotice;
class HelpService;
class MainMenus;
class MainToolBar;
class ReportPrinting;
class TWebFileInfo;
class VerticalLabel;
class InputError;

class TfrmMain : public QMainWindow, public PageHost {
    Q_OBJECT
public:
    static constexpr const char* Version = BuildInfo::Version;
    static constexpr const char* Caption = BuildInfo::Caption;
    static constexpr const char* UnidentifiedErrorMessage = "An unidentified error has occurred.";
    static constexpr const char* MathErrorMessage =
        "Valid results cannot be calculated using\n"
        "the variables you have entered.\n"
        "\n"
        "Please try again with reasonable values.";

    explicit TfrmMain(QWidget* parent = nullptr);
    ~TfrmMain() override;

    // PageHost
    CalculatorState& state() override { return state_; }
    CalcId currentCalculator() const override { return current_; }
    void AllowPrinting() override;
    void DisallowPrinting() override;
    MessageSink& messages() override { return messages_; }
    PreferencesStore& preferences() override { return preferences_; }
    void markModified() override;

    void gotoChosenCalculator(CalcId id);
    void EnableMnuCalcItems();
    void CloseCalculators();
    void SetDefaultCalculator(CalcId id);
    // "Set Default Calculator": recorded, and written to the preferences file at once.
    void chooseDefaultCalculator(CalcId id);
    void ShowDefaultCalc();
    void ShowPopupCalculator();
    void MnuFileExitClick();
    void MnuFilePrintSetupClick();
    void MnuFilePrintClick();
    void MnuFileCompareClick();
    void MnuHelpAboutClick();
    void MnuHelpDisclaimerClick();
    // The update wizard, on the version page named by the setting "Links/VersionPage".
    void ShowUpdate();
    // Help: the current page's topic, the contents, the search, help on the help window, the
    // glossary, and the topic of the focused control (F1).
    void btnHelpClick();
    void MnuHelpContentsClick();
    void MnuHelpSearchClick();
    void MnuHelpHowClick();
    void MnuHelpGlossaryClick();
    void helpOnFocusedControl();
    HelpService& help() const { return *help_; }
    void mnuPreferencesSetValuesClick();

    // The error report for everything no calculator catches.
    void AppOnException(std::exception_ptr error);
    // The math-error message, naming the calculator on whose page it arose.
    static std::string MathErrorText(CalcId id);

    // The calculator's page, built on its first visit (or first asked for); nullptr for the menu.
    CalculatorPage* page(CalcId id);
    // Whether the page was built yet.
    bool hasPage(CalcId id) const { return pages_[static_cast<size_t>(id)] != nullptr; }
    // The size of a first start: it fits a 1024 x 700 screen with the window's frame.
    static constexpr QSize DefaultSize{1000, 660};
    // Left of the screen's room for the window's frame: its sides are thin, its title bar is not.
    static constexpr QSize FrameAllowance{16, 40};
    // Printing, the preview and the exports; charts fill the reports through its pictures.
    ReportPrinting& printing() const { return *printing_; }
    // The File commands on the document (open, save, close, the "Reopen" list).
    DocumentCommands& documents() const { return *documents_; }
    // Opens the document named on the command line.
    void openCommandLineDocument(const QString& path);
    // A later start of the program handed over its document (or none): the window comes to the
    // front, restored, and opens it as the Open command would; a missing file joins the one
    // message that names the missing files handed over about the same time.
    void openHandedOver(const QStringList& documents);
    // Releases what the closed window no longer needs: the help window with its engine and the
    // two schedules' engines.
    void FormClose();
    // The reset menu of btnReset: the current calculator, or all of them, to zero or sample values.
    void resetThisCalculator(ValueSet set);
    void ResetAllToZero();
    void ResetAllToSamples();
    // The start-up filling of the calculators; the document and the caption stay.
    void CreateNewFile();
    // Shows every page's sheet again (after a reset or a document was read).
    void refreshPages();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    // Asks whether to save the open document; a wanted save that fails keeps the window open.
    void closeEvent(QCloseEvent* event) override;

private:
    class MessageBoxSink : public MessageSink {
    public:
        explicit MessageBoxSink(QWidget* parent) : parent_(parent) {}
        void showInformation(const std::string& text) override;

    private:
        QWidget* parent_;
    };

    void createButtonBar();
    void createDocumentCommands();
    void createResetMenu();
    // Shows every page again after a reset and focuses the current page's first field.
    void afterReset();
    void createPages();
    // The saved size, else the default, within the screen's available room.
    QSize StartSize() const;
    void repairAfterMathError();
    void reportInputError(const InputError& error);
    void readPreferencesAtStart();
    // Opens a handed-over document once no dialog of the window is open.
    void openWhenNoDialog(const QString& path);
    // Checks its item in "Set Default Calculator".
    void showDefaultCalcChecked();

    CalculatorState state_;
    MessageBoxSink messages_{this};
    PreferencesFileStore preferences_;
    CalcId current_ = CalcId::Menu;

    VerticalLabel* lblCalculatorName_ = nullptr;
    PageStack* nbkMain_ = nullptr;
    std::array<CalculatorPage*, CalculatorCount> pages_{};
    QWidget* menuPage_ = nullptr;
    std::unique_ptr<MainMenus> menus_;
    MainToolBar* toolBar_ = nullptr;
    DocumentCommands* documents_ = nullptr;
    MissingDocumentsNotice* missingDocuments_ = nullptr;
    ReportPrinting* printing_ = nullptr;
    HelpService* help_ = nullptr;
    ChartPictures chartPictures_{state_, messages_};
    QMenu* mnuPopReset_ = nullptr;
    bool reportingError_ = false;
    // What the version page said lives for the whole run, so it is fetched once.
    std::unique_ptr<TWebFileInfo> webInfo_;
};
