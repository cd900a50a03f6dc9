#include <QAction>
#include <QApplication>
#include <QFile>
#include <QHelpEngine>
#include <QHelpSearchEngine>
#include <QHelpSearchQueryWidget>
#include <QHelpSearchResult>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "GuiTestSupport.h"
#include "app/TfrmMain.h"
#include "calculators/CalculatorId.h"
#include "calculators/CalculatorModule.h"
#include "help/HelpBrowser.h"
#include "help/HelpEngine.h"
#include "help/HelpFiles.h"
#include "help/HelpService.h"
#include "help/HelpTopics.h"
#include "help/HelpWindow.h"
#include "update/TWebFileInfo.h"
#include "update/TfrmUpdate.h"
#include "widgets/HelpContext.h"

Q_DECLARE_METATYPE(CalcId)

// The help through the main window: the help button on every page, F1 on fields and in a
// dialog, the Help menu and the glossary items, a search, and a help file that is missing.
class TestHelp : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void helpButtonShowsThePageTopic_data();
    void helpButtonShowsThePageTopic();
    void f1ShowsTheFocusedControlsTopic();
    void f1InADialog_data();
    void f1InADialog();
    void updateWizardHasItsTopic();
    void menuItems_data();
    void menuItems();
    void searchFindsAGlossaryTerm();
    void engineIsACopyInTheCacheReleasedOnClose();
    void missingHelpFileIsReported_data();
    void missingHelpFileIsReported();

private:
    // The page the help window shows, with its anchor ("glossary.html", "closing-costs.html#apr").
    QString shownTopic() const;
    HelpWindow* helpWindow() const { return window->help().window(); }
    TfrmMain* window = nullptr;
};

void TestHelp::initTestCase() {
    HelpFiles::SetFolder(QM_BUILD_HELP_DIR);
}

void TestHelp::init() {
    window = new TfrmMain;
    ShowAndActivate(*window);
}

void TestHelp::cleanup() {
    delete window;
    window = nullptr;
    HelpFiles::SetFolder(QM_BUILD_HELP_DIR);
}

QString TestHelp::shownTopic() const {
    if (!helpWindow())
        return "<no help window>";
    const QUrl url = helpWindow()->browser()->source();
    // A page that did not load leaves the browser without a title.
    if (helpWindow()->browser()->documentTitle().isEmpty())
        return "<empty page " + url.toString() + ">";
    return url.fileName() + (url.hasFragment() ? "#" + url.fragment() : QString());
}

void TestHelp::helpButtonShowsThePageTopic_data() {
    QTest::addColumn<CalcId>("page");
    QTest::addColumn<QString>("topic");
    // Every page's help button opens its module's topic, and the topic is in the compiled help.
    for (const CalculatorModule& module : Modules())
        QTest::newRow(module.pageName) << module.id << QString(module.helpTopic);
}

void TestHelp::helpButtonShowsThePageTopic() {
    QFETCH(CalcId, page);
    QFETCH(QString, topic);
    window->gotoChosenCalculator(page);
    auto* button = window->findChild<QToolButton*>("btnHelp");
    QVERIFY(button && button->isEnabled());
    button->click();
    QCOMPARE(shownTopic(), topic);
    QVERIFY(helpWindow()->isVisible());
}

void TestHelp::f1ShowsTheFocusedControlsTopic() {
    auto f1On = [this](const char* name) {
        auto* control = window->findChild<QWidget*>(name);
        if (!control)
            return QString("<no %1>").arg(name);
        FocusByTab(control);
        QTest::keyClick(control, Qt::Key_F1);
        return shownTopic();
    };
    window->gotoChosenCalculator(CalcId::RVB);
    QCOMPARE(f1On("edtRVBMonthlyRent"), QString("rent-vs-buy.html"));

    // On the closing-cost page, the panels have a topic section of their own.
    window->gotoChosenCalculator(CalcId::ECC);
    QCOMPARE(f1On("edtEccInterest"), QString("closing-costs.html"));
    window->findChild<QWidget*>("btnCalcClosing")->setFocus();
    QTest::keyClick(window->findChild<QWidget*>("btnCalcClosing"), Qt::Key_Space);
    QCOMPARE(f1On("edtAF"), QString("closing-costs.html#closing-line-items"));
    // So does the schedule's adjustable-rate panel.
    window->gotoChosenCalculator(CalcId::Amort);
    window->state().amort.cbAdjustable = true;
    window->refreshPages();
    QCOMPARE(f1On("edtArmMargin"), QString("adjustable-rate.html"));

    // The F1 item of the window's popup menu shows its key.
    auto* item = window->findChild<QAction*>("mnuPopHelp");
    QVERIFY(item && item->isEnabled());
    QCOMPARE(item->shortcut(), QKeySequence(Qt::Key_F1));
}

void TestHelp::f1InADialog_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("topic");
    QTest::newRow("Preferences") << "mnuPreferencesSetValues"
                                 << "edtP_LoanAmount"
                                 << "preferences.html";
}

void TestHelp::f1InADialog() {
    QFETCH(QString, command);
    QFETCH(QString, control);
    QFETCH(QString, topic);
    QString shown;
    bool usable = false;
    QTimer::singleShot(0, this, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        QVERIFY(dialog);
        auto* field = dialog->findChild<QWidget*>(control);
        QVERIFY(field);
        FocusByTab(field);
        QTest::keyClick(field, Qt::Key_F1);
        shown = shownTopic();
        // A modal dialog blocks other windows; the help window is usable as the dialog's own.
        usable = helpWindow() && helpWindow()->isVisible() && helpWindow()->parentWidget() == dialog;
        dialog->close();
    });
    auto* action = window->findChild<QAction*>(command);
    QVERIFY(action && action->isEnabled());
    action->trigger();
    QCOMPARE(shown, topic);
    QVERIFY(usable);
    // The help stays open after the dialog.
    QVERIFY(helpWindow());
    QTRY_VERIFY(helpWindow()->isVisible());
    QVERIFY(!helpWindow()->parentWidget());
}

void TestHelp::updateWizardHasItsTopic() {
    // Shown, the wizard reads the version page at once; its context is enough here.
    TWebFileInfo web;
    TfrmUpdate wizard(web, window);
    QCOMPARE(HelpTopics::ForContext(HelpContext::Of(wizard.findChild<QWidget*>("btnClose"))),
             QString("main-window.html#update"));
}

void TestHelp::menuItems_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("topic");
    QTest::addColumn<int>("tab");
    QTest::newRow("Help > Contents") << "MnuHelpContents"
                                     << "contents.html" << int(HelpWindow::Tab::Contents);
    QTest::newRow("Help > How to Use Help") << "MnuHelpHow"
                                            << "how-to-use-help.html" << -1;
    QTest::newRow("Help > Glossary") << "MnuHelpGlossary"
                                     << "glossary.html" << -1;
    QTest::newRow("window popup > Glossary") << "mnuPopGlossary"
                                             << "glossary.html" << -1;
    QTest::newRow("Calculator Menu > Glossary") << "mnuPopCalcsGlossary"
                                                << "glossary.html" << -1;
}

void TestHelp::menuItems() {
    QFETCH(QString, item);
    QFETCH(QString, topic);
    QFETCH(int, tab);
    auto* action = window->findChild<QAction*>(item);
    QVERIFY(action && action->isEnabled());
    action->trigger();
    QCOMPARE(shownTopic(), topic);
    if (tab >= 0)
        QCOMPARE(helpWindow()->findChild<QTabWidget*>("tabHelp")->currentIndex(), tab);
}

void TestHelp::searchFindsAGlossaryTerm() {
    window->findChild<QAction*>("MnuHelpSearch")->trigger();
    QVERIFY(helpWindow());
    QCOMPARE(helpWindow()->findChild<QTabWidget*>("tabHelp")->currentIndex(), int(HelpWindow::Tab::Search));
    auto* query = helpWindow()->findChild<QHelpSearchQueryWidget*>("helpSearchQuery");
    QVERIFY(query);
    QCOMPARE(query->searchInput(), QString());

    QTRY_VERIFY_WITH_TIMEOUT(helpWindow()->engine().indexed(), 30000);
    QHelpSearchEngine* search = helpWindow()->engine().engine().searchEngine();
    auto* input = query->findChild<QLineEdit*>();
    QVERIFY(input);
    QTest::keyClicks(input, "foreclosure");
    QTest::keyClick(input, Qt::Key_Return);
    QTRY_VERIFY_WITH_TIMEOUT(search->searchResultCount() > 0, 10000);
    QStringList pages;
    for (const QHelpSearchResult& result : search->searchResults(0, search->searchResultCount()))
        pages << result.url().fileName();
    QVERIFY2(pages.contains("glossary.html"), qPrintable(pages.join(", ")));
}

void TestHelp::engineIsACopyInTheCacheReleasedOnClose() {
    window->btnHelpClick();
    QVERIFY(helpWindow());
    const QString collection = helpWindow()->engine().engine().collectionFile();
    QVERIFY2(collection.startsWith(QStandardPaths::writableLocation(QStandardPaths::CacheLocation)),
             qPrintable(collection));
    QVERIFY(!collection.startsWith(QM_BUILD_HELP_DIR));
    helpWindow()->close();
    QTRY_VERIFY(!helpWindow());
    // Asked again, the help opens anew.
    window->btnHelpClick();
    QCOMPARE(shownTopic(), QString("main-window.html"));
}

void TestHelp::missingHelpFileIsReported_data() {
    QTest::addColumn<bool>("damaged");
    QTest::addColumn<QString>("message");
    QTest::newRow("no help files") << false << "The help file cannot be found.";
    QTest::newRow("files that are no help") << true << "The help file ";
}

void TestHelp::missingHelpFileIsReported() {
    QFETCH(bool, damaged);
    QFETCH(QString, message);
    QTemporaryDir folder;
    for (const char* name : {HelpFiles::HelpFileName, HelpFiles::CollectionFileName}) {
        QFile file(folder.filePath(name));
        if (damaged)
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write("not a help file") > 0);
    }
    HelpFiles::SetFolder(folder.path());
    MessageBoxCatcher boxes;
    window->findChild<QToolButton*>("btnHelp")->click();
    QCOMPARE(boxes.texts.size(), 1);
    QVERIFY2(boxes.texts[0].startsWith(message), qPrintable(boxes.texts[0]));
    QVERIFY(boxes.texts[0].contains(folder.path()));
    QVERIFY(!helpWindow());
}

QTEST_MAIN(TestHelp)
#include "tst_help.moc"
