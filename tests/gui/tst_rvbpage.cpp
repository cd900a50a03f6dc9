#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "GuiTestSupport.h"
#include "app/TfrmMain.h"
#include "calculators/CalculatorState.h"

// The rent versus buy page through its widgets: entry, tab order over the inputs, and the
// sample typed in field by field.
class TestRvbPage : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void entryFocusAndTabOrder();
    void typingTheSampleShowsItsResults();
    void noYearsBeforeMovingLeavesResultsBlank();

private:
    QString focusedName() const {
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
    }
    TfrmMain* window = nullptr;
};

void TestRvbPage::init() {
    window = new TfrmMain;
    ShowAndActivate(*window);
    window->gotoChosenCalculator(CalcId::RVB);
    QApplication::processEvents();
}

void TestRvbPage::cleanup() {
    delete window;
    window = nullptr;
}

void TestRvbPage::entryFocusAndTabOrder() {
    QCOMPARE(focusedName(), QString("edtRVBMonthlyRent"));
    const QStringList expected = {"edtRVBRentIncrease",
                                  "edtRVBTerm",
                                  "edtRVBDownPayment",
                                  "edtRVBEstimatedReturn",
                                  "edtRVBInterestRate",
                                  "edtRVBLoanTerm",
                                  "edtRVBIncomeTax",
                                  "edtRVBPropertyTax",
                                  "edtRVBPropertyAppreciation",
                                  "edtRVBAnnualMaintenance",
                                  "edtRVBSellingCostPercent"};
    QStringList got;
    for (int i = 0; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        got << focusedName();
    }
    QCOMPARE(got, expected);
}

void TestRvbPage::typingTheSampleShowsItsResults() {
    window->DisallowPrinting();
    const std::pair<const char*, const char*> inputs[] = {{"edtRVBMonthlyRent", "950"},
                                                          {"edtRVBRentIncrease", "3.5"},
                                                          {"edtRVBTerm", "5"},
                                                          {"edtRVBDownPayment", "5000"},
                                                          {"edtRVBEstimatedReturn", "4.5"},
                                                          {"edtRVBInterestRate", "7"},
                                                          {"edtRVBLoanTerm", "30"},
                                                          {"edtRVBIncomeTax", "33"},
                                                          {"edtRVBPropertyTax", "1.2"},
                                                          {"edtRVBPropertyAppreciation", "7"},
                                                          {"edtRVBAnnualMaintenance", "500"},
                                                          {"edtRVBSellingCostPercent", "7"}};
    for (const auto& [name, text] : inputs)
        TypeAndLeave(*window, name, text);
    QVERIFY(window->findChild<QAction*>("MnuFilePrint")->isEnabled());
    const std::pair<const char*, const char*> results[] = {
        {"edtRVBRentSpent", "$61,132.11"},       {"edtRVBInvestmentValue", "$6,258.98"},
        {"edtRVBHousePrice", "$147,793.00"},     {"edtRVBTaxDeductions", "$20,304.28"},
        {"edtRVBAppreciation", "$57,481.24"},    {"edtRVBValueOfPurchase", "$8,870.38"},
        {"edtRVBValueOfRenting", "-$59,873.13"}, {"edtRVBGain", "$68,743.51"}};
    for (const auto& [name, text] : results) {
        QCOMPARE(FieldText(*window, name), QString(text));
        QVERIFY(window->findChild<QLineEdit*>(name)->isReadOnly());
    }
}

// A document's 0 years computes silently to blank results; typing 0 is refused with the range.
void TestRvbPage::noYearsBeforeMovingLeavesResultsBlank() {
    LoadRvbValues(window->state().rvb, true, StartDateOf(2024, 7));
    window->state().rvb.edtRVBTerm = 0;
    window->refreshPages();
    MessageBoxCatcher boxes;
    TypeAndLeave(*window, "edtRVBMonthlyRent", "1000");
    QApplication::processEvents();
    QCOMPARE(boxes.texts, QStringList());
    for (const char* name : {"edtRVBHousePrice", "edtRVBRentSpent", "edtRVBGain"})
        QCOMPARE(FieldText(*window, name), QString());
    QCOMPARE(FieldText(*window, "edtRVBMonthlyRent"), QString("$1,000.00"));

    TypeAndLeave(*window, "edtRVBTerm", "5");
    QVERIFY(!FieldText(*window, "edtRVBGain").isEmpty());
    TypeAndLeave(*window, "edtRVBTerm", "0");
    QTRY_COMPARE(boxes.texts.size(), 1);
    QVERIFY2(boxes.texts[0].endsWith("must be from 1 to 50 years."), qPrintable(boxes.texts[0]));
    QCOMPARE(window->state().rvb.edtRVBTerm.value(), 5.0);
}

QTEST_MAIN(TestRvbPage)
#include "tst_rvbpage.moc"
