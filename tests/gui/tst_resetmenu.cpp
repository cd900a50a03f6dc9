#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QSettings>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include "GuiTestSupport.h"
#include "app/TfrmMain.h"
#include "calculators/CalculatorState.h"
#include "calculators/StartClock.h"
#include "document/DocumentText.h"

// The reset menu of btnReset through the window, and the values the window starts with.
class TestResetMenu : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void menuOfTheResetButton();
    void startsOnZeroValuesWithThePreferencesRead();
    void samplesForThisCalculatorOnRefinancing();
    void zeroForThisCalculatorOnSellersProceeds();
    void allToZeroOnTheSchedule();
    void allToSamplesOnClosingCosts();
    void thisCalculatorOnTheMenuPageChangesOnlyTheValueSet();

private:
    void choose(const char* item) {
        QAction* a = window->findChild<QAction*>(item);
        QVERIFY2(a, item);
        a->trigger();
        QApplication::processEvents();
    }
    QString focused() const {
        QWidget* w = QApplication::focusWidget();
        return w ? w->objectName() : QString("<none>");
    }
    TfrmMain* window = nullptr;
};

void TestResetMenu::initTestCase() {
    StartClock::setTodayForTesting(QDate(2024, 3, 9));
}

void TestResetMenu::init() {
    StartWithZeroValues();
    window = new TfrmMain;
    ShowAndActivate(*window);
}

void TestResetMenu::cleanup() {
    delete window;
    window = nullptr;
}

void TestResetMenu::menuOfTheResetButton() {
    auto* button = window->findChild<QToolButton*>("btnReset");
    QMenu* menu = button->menu();
    QVERIFY(menu);
    QCOMPARE(menu->objectName(), QString("mnuPopReset"));
    QStringList items;
    for (QAction* a : menu->actions())
        items << a->objectName() + "=" + a->text();
    QCOMPARE(items, (QStringList{"mnuResetThisZero=&Reset THIS Calculator to Zero Values",
                                 "mnuResetAllZero=Reset ALL Calculators to &Zero Values",
                                 "mnuResetSamples=Use &Sample Values for THIS Calculator",
                                 "mnuResetAllSamples=Use Sample Values for &ALL Calculators"}));
    QCOMPARE(button->popupMode(), QToolButton::InstantPopup);
}

void TestResetMenu::startsOnZeroValuesWithThePreferencesRead() {
    window->gotoChosenCalculator(CalcId::QC);
    QCOMPARE(FieldText(*window, "edtLA"), QString("$0.00"));
    window->gotoChosenCalculator(CalcId::HSP);
    QCOMPARE(window->findChild<QComboBox*>("cbHSPClosingMonth")->currentText(), QString("March"));
    window->gotoChosenCalculator(CalcId::Amort);
    QCOMPARE(window->findChild<QComboBox*>("cbMonth")->currentText(), QString("Mar"));
    QCOMPARE(FieldText(*window, "edtYear"), QString("2024"));
    // The preferred values are the file's and their defaults, not the zeros of the fields.
    QCOMPARE(window->state().prefs.DefaultValueSet, 0);
    QCOMPARE(window->state().prefs.Loan, 100000.0);
}

void TestResetMenu::samplesForThisCalculatorOnRefinancing() {
    window->gotoChosenCalculator(CalcId::RC);
    window->state().prefs.DefaultValueSet = 0;
    TypeAndLeave(*window, "edtRefiClosingCosts", "5000");
    choose("mnuResetSamples");
    QCOMPARE(FieldText(*window, "edtNewPayment"), QString("$790.38"));
    QCOMPARE(FieldText(*window, "edtTotalSaved"), QString("$61,891.30"));
    QCOMPARE(FieldText(*window, "edtRefiClosingCosts"), QString("$0.00"));
    QCOMPARE(focused(), QString("edtOldLoan"));
    QCOMPARE(window->state().prefs.DefaultValueSet, 1);
    QCOMPARE(SplitDocumentLines(WriteDocument(window->state()))[0], std::string_view("1"));
}

void TestResetMenu::zeroForThisCalculatorOnSellersProceeds() {
    window->gotoChosenCalculator(CalcId::HSP);
    choose("mnuResetSamples");
    QCOMPARE(FieldText(*window, "edtHSPNetGain"), QString("$91,911.67"));
    QCOMPARE(window->findChild<QComboBox*>("cbHSPClosingMonth")->currentText(), QString("July"));
    choose("mnuResetThisZero");
    // The focused field shows its editing text; the others their masks.
    QCOMPARE(window->state().hsp.edtHSPHouseSalesPrice.value(), 0.0);
    for (const char* name : {"edtHSPPropertyTaxes", "edtHSPCosts", "edtHSPNetGain"})
        QCOMPARE(FieldText(*window, name), QString("$0.00"));
    QCOMPARE(FieldText(*window, "edtHSPTransferTaxPercent"), QString("0.0000%"));
    QCOMPARE(window->findChild<QComboBox*>("cbHSPClosingMonth")->currentText(), QString("March"));
    QCOMPARE(focused(), QString("edtHSPHouseSalesPrice"));
    QCOMPARE(window->state().prefs.DefaultValueSet, 0);
}

void TestResetMenu::allToZeroOnTheSchedule() {
    window->gotoChosenCalculator(CalcId::Amort);
    choose("mnuResetSamples");
    auto* grid = window->findChild<QTableView*>("grdAmortization");
    QCOMPARE(grid->model()->rowCount(), 360);
    window->state().prefs.DefaultCalc = static_cast<CalcId>(4);
    choose("mnuResetAllZero");
    QCOMPARE(window->state().amort.edtMortAmt.value(), 0.0);
    QCOMPARE(FieldText(*window, "edtIRate"), QString("0.0000%"));
    QCOMPARE(grid->model()->rowCount(), 1);
    QCOMPARE(grid->model()->index(0, 0).data().toString().trimmed(), QString());
    QCOMPARE(focused(), QString("edtMortAmt"));
    QCOMPARE(int(window->state().prefs.DefaultCalc), 0);
    window->gotoChosenCalculator(CalcId::QC);
    QCOMPARE(FieldText(*window, "edtLA"), QString("$0.00"));
}

void TestResetMenu::allToSamplesOnClosingCosts() {
    window->gotoChosenCalculator(CalcId::ECC);
    window->state().prefs.DefaultValueSet = 0;
    choose("mnuResetAllSamples");
    QCOMPARE(window->state().ecc.edtECCIncome.value(), 4000.0);
    QCOMPARE(FieldText(*window, "edtECCDebt"), QString("$450.00"));
    QVERIFY(FieldText(*window, "edtEccCPurchasePrice") != QString("$0.00"));
    QCOMPARE(focused(), QString("edtECCIncome"));
    QCOMPARE(window->state().prefs.DefaultValueSet, 0);
    // Every other calculator shows its samples too, without visiting it first.
    window->gotoChosenCalculator(CalcId::BW);
    QCOMPARE(FieldText(*window, "edtTimeSavedYears"), QString("7.85"));
    window->gotoChosenCalculator(CalcId::Amort);
    QCOMPARE(window->findChild<QTableView*>("grdAmortization")->model()->rowCount(), 360);
}

void TestResetMenu::thisCalculatorOnTheMenuPageChangesOnlyTheValueSet() {
    const std::string before = DocumentText(window->state()).substr(2);  // all but line 1
    choose("mnuResetThisZero");
    QCOMPARE(window->state().prefs.DefaultValueSet, 0);
    choose("mnuResetSamples");
    QCOMPARE(window->state().prefs.DefaultValueSet, 1);
    QCOMPARE(DocumentText(window->state()).substr(2), before);
}

QTEST_MAIN(TestResetMenu)
#include "tst_resetmenu.moc"
