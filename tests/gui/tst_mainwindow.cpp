#include <QAction>
#include <QApplication>
#include <QDirIterator>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>

#include "GuiTestSupport.h"
#include "app/PopupCalculator.h"
#include "app/TfrmMain.h"
#include "calculators/CalculatorModule.h"
#include "core/BuildInfo.h"
#include "core/MathError.h"
#include "widgets/EventGuard.h"
#include "widgets/VerticalLabel.h"

// The main window: caption, menus, navigation rules and the error report.
class TestMainWindow : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void opensOnMainMenu();
    void buildingTheWindowWritesNoFile();
    void menusCarryEveryItem();
    void navigation_data();
    void navigation();
    void backToMenuTurnsResetAndPrintingOff();
    void everyButtonAndMenuItemReachesItsPage();
    void errorReportMessages_data();
    void errorReportMessages();
    void popupCalculatorComputes();

private:
    QAction* action(const QString& name) const { return window->findChild<QAction*>(name); }
    bool printing() const { return action("MnuFilePrint")->isEnabled(); }
    TfrmMain* window = nullptr;
};

void TestMainWindow::init() {
    window = new TfrmMain;
    ShowAndActivate(*window);
}

void TestMainWindow::cleanup() {
    delete window;
    window = nullptr;
}

void TestMainWindow::opensOnMainMenu() {
    QCOMPARE(window->windowTitle(), QString(BuildInfo::Caption) + "[*]");
    QCOMPARE(window->currentCalculator(), CalcId::Menu);
    QCOMPARE(window->findChild<VerticalLabel*>("lblCalculatorName")->text(), QString("Main Menu"));
    for (const char* name : {"mnuCalculatorsMain", "mnuPopMain", "mnuPopCalcsMain"})
        QVERIFY(!action(name)->isEnabled());
    QVERIFY(!window->findChild<QToolButton*>("btnReset")->isEnabled());
    QVERIFY(!window->findChild<QToolButton*>("btnPrint")->isEnabled());
    QVERIFY(!printing());
    QVERIFY(window->findChild<QToolButton*>("btnPrefs")->isVisible());
    QCOMPARE(window->findChild<QPushButton*>("btnQC")->text(), QString("  Quick Calculators"));
    QCOMPARE(window->findChild<QPushButton*>("btnHSP")->statusTip(),
             QString("Go to Home Seller's Proceeds Calculator"));
}

void TestMainWindow::buildingTheWindowWritesNoFile() {
    // Desktop registration belongs to the program's start, not to the window.
    delete window;
    window = new TfrmMain;
    for (const char* variable : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME"}) {
        QDirIterator files(qEnvironmentVariable(variable), QDir::Files, QDirIterator::Subdirectories);
        QVERIFY2(!files.hasNext(), qPrintable(files.hasNext() ? files.next() : QString()));
    }
}

void TestMainWindow::menusCarryEveryItem() {
    auto texts = [](QMenu* menu) {
        QStringList list;
        for (QAction* a : menu->actions())
            list << (a->isSeparator() ? QString("-") : a->text());
        return list;
    };
    const QStringList calculators = {"Main Menu",
                                     "&Quick Calculators",
                                     "&Mortgage Qualifier",
                                     "Loan &Spread Calculator",
                                     "Loan &Amortizations",
                                     "&Estimated Closing Costs",
                                     "&Refinancing Calculator",
                                     "Rent &vs Buy Calculator",
                                     "&Biweekly Payments",
                                     "&Prepayment Calculator",
                                     "&Home Seller's Proceeds"};
    QStringList popup = calculators;
    popup.insert(1, "-");
    popup << "-"
          << "Home Buyer's &Glossary"
          << "&Disclaimer..."
          << "-"
          << "Help"
          << "-"
          << "E&xit";
    QCOMPARE(texts(window->findChild<QMenu*>("MnuPopup")), popup);
    const QStringList popCalcs = calculators + QStringList{"-", "Home Buyer's &Glossary", "&Disclaimer ..."};
    QCOMPARE(texts(window->findChild<QMenu*>("mnuPopCalcs")), popCalcs);
    QCOMPARE(texts(window->findChild<QMenu*>("MnuCalculators")), calculators);
    QStringList file = texts(window->findChild<QMenu*>("MnuFile"));
    QCOMPARE(file.mid(0, 5), (QStringList{"&New", "&Open", "&Close", "&Save", "Save &As..."}));
    QVERIFY(file.contains("Print Setup...") && file.contains("&Print") && file.last() == "E&xit");
    QCOMPARE(action("mnuFileOpen")->shortcut(), QKeySequence("Ctrl+O"));
    for (auto [name, keys] : {std::pair{"mnuFileNew", "Ctrl+N"},
                              {"mnuFileSaveAs", "Ctrl+Shift+S"},
                              {"MnuFileExit", "Ctrl+Q"},
                              {"MnuFilePrint", "Ctrl+P"}})
        QCOMPARE(action(name)->shortcut(), QKeySequence(keys));
    for (const CalculatorModule& info : Modules()) {
        if (info.id != CalcId::Menu)
            QCOMPARE(action(info.menuBarName)->shortcut(),
                     QKeySequence(QString("Ctrl+%1").arg(static_cast<int>(info.id) % 10)));
    }
    QCOMPARE(action("mnuFileSave")->shortcut(), QKeySequence("Ctrl+S"));
}

void TestMainWindow::navigation_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<bool>("printingOn");
    QTest::newRow("QC leaves printing off") << int(CalcId::QC) << "Quick Calculators"
                                            << "QC" << false;
    QTest::newRow("MQ") << int(CalcId::MQ) << "Mortgage Qualifier"
                        << "MQ" << true;
    QTest::newRow("RC") << int(CalcId::RC) << "Refinancing Calculator"
                        << "RC" << true;
    QTest::newRow("BW") << int(CalcId::BW) << "Bi-weekly Payments"
                        << "BW" << true;
    QTest::newRow("HSP") << int(CalcId::HSP) << "Home Seller's Proceeds"
                         << "HSP" << true;
}

void TestMainWindow::navigation() {
    QFETCH(int, page);
    QFETCH(QString, title);
    QFETCH(QString, suffix);
    QFETCH(bool, printingOn);
    // Printing is on before, so QC must turn it off rather than merely leave it.
    window->AllowPrinting();
    window->gotoChosenCalculator(static_cast<CalcId>(page));
    QCOMPARE(window->findChild<VerticalLabel*>("lblCalculatorName")->text(), title);
    QCOMPARE(printing(), printingOn);
    QCOMPARE(window->findChild<QToolButton*>("btnPrint")->isEnabled(), printingOn);
    QVERIFY(window->findChild<QToolButton*>("btnReset")->isEnabled());
    for (const CalculatorModule& info : Modules()) {
        bool target = suffix == info.menuSuffix;
        QCOMPARE(action(info.menuBarName)->isEnabled(), !target);
        QCOMPARE(action(QString("mnuPop") + info.menuSuffix)->isEnabled(), !target);
        QCOMPARE(action(QString("mnuPopCalcs") + info.menuSuffix)->isEnabled(), !target);
    }
    QCOMPARE(window->findChild<QStackedWidget*>("nbkMain")->currentWidget()->objectName(),
             QString(ModuleOf(static_cast<CalcId>(page)).pageName));
}

void TestMainWindow::backToMenuTurnsResetAndPrintingOff() {
    window->gotoChosenCalculator(CalcId::MQ);
    action("mnuPopMain")->trigger();
    QCOMPARE(window->currentCalculator(), CalcId::Menu);
    QVERIFY(!printing());
    QVERIFY(!window->findChild<QToolButton*>("btnReset")->isEnabled());
    for (const char* name : {"mnuCalculatorsMain", "mnuPopMain", "mnuPopCalcsMain"})
        QVERIFY(!action(name)->isEnabled());
    QVERIFY(action("MnuCalculatorsMQ")->isEnabled());
}

void TestMainWindow::everyButtonAndMenuItemReachesItsPage() {
    for (const CalculatorModule& info : Modules()) {
        if (info.id == CalcId::Menu)
            continue;
        window->gotoChosenCalculator(CalcId::Menu);
        QTest::mouseClick(window->findChild<QPushButton*>(info.buttonName), Qt::LeftButton);
        QCOMPARE(window->currentCalculator(), info.id);
        window->gotoChosenCalculator(CalcId::Menu);
        action(QString("mnuPopCalcs") + info.menuSuffix)->trigger();
        QCOMPARE(window->currentCalculator(), info.id);
    }
}

void TestMainWindow::errorReportMessages_data() {
    QTest::addColumn<bool>("math");
    QTest::addColumn<QString>("message");
    QTest::newRow("math error") << true << QString(TfrmMain::MathErrorMessage);
    QTest::newRow("any other error") << false << QString("An unidentified error has occurred.");
}

void TestMainWindow::errorReportMessages() {
    QFETCH(bool, math);
    QFETCH(QString, message);
    MessageBoxCatcher boxes;
    bool ok = RunGuarded([math] {
        if (math)
            throw MathError();
        throw std::runtime_error("x");
    });
    QVERIFY(!ok);
    QCOMPARE(boxes.texts, QStringList{message});
    QVERIFY(message.count('\n') == (math ? 3 : 0));
}

void TestMainWindow::popupCalculatorComputes() {
    PopupCalculator calc;
    calc.show();
    auto* display = calc.findChild<QLineEdit*>("edtDisplay");
    auto click = [&](std::initializer_list<const char*> names) {
        for (const char* name : names) {
            auto* b = calc.findChild<QPushButton*>(QString("btnKey") + name);
            QVERIFY2(b, name);
            QTest::mouseClick(b, Qt::LeftButton);
        }
    };
    click({"1", "2", "Add", "3", "Multiply", "2", "Equals"});
    QCOMPARE(display->text(), QString("30"));
    click({"Clear", "7", "Divide", "0", "Equals"});
    QCOMPARE(display->text(), QString("Error"));
    click({"Clear"});
    QCOMPARE(display->text(), QString("0"));

    // The keyboard: Delete is CE, Return is =, "c" clears; +/- goes on typing plain digits.
    MessageBoxCatcher boxes;
    QTest::keyClicks(&calc, "1234567890123");
    click({"ChangeSign"});
    QTest::keyClicks(&calc, "456");
    QCOMPARE(display->text(), QString("-123456789012345"));
    QTest::keyClicks(&calc, "+9");
    QTest::keyClick(&calc, Qt::Key_Delete);
    QTest::keyClicks(&calc, "5,5");
    QTest::keyClick(&calc, Qt::Key_Return);
    QCOMPARE(display->text(), QString("-1.23456789012E14"));
    QTest::keyClicks(&calc, "c");
    QCOMPARE(display->text(), QString("0"));
    QVERIFY(boxes.texts.isEmpty());
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
