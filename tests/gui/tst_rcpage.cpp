#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "GuiTestSupport.h"
#include "app/TfrmMain.h"

// The refinancing page through its widgets: entry, tab order, typing the sample, the itemized
// closing-cost panel and its focus moves.
class TestRcPage : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void entryFocusAndTabOrder();
    void typingTheSampleShowsItsResults();
    void itemizedClosingCosts();
    void clearZeroesThePanel();
    void impossibleRateIsRefused();

private:
    QWidget* focused() const { return QApplication::focusWidget(); }
    QString focusedName() const { return focused() ? focused()->objectName() : QString(); }
    void click(const char* name);
    void typeSample();
    TfrmMain* window = nullptr;
};

void TestRcPage::init() {
    StartWithZeroValues();
    window = new TfrmMain;
    ShowAndActivate(*window);
    window->gotoChosenCalculator(CalcId::RC);
    QApplication::processEvents();
}

void TestRcPage::cleanup() {
    delete window;
    window = nullptr;
}

void TestRcPage::click(const char* name) {
    auto* b = window->findChild<QPushButton*>(name);
    QVERIFY2(b && b->isVisible() && b->isEnabled(), name);
    QTest::mouseClick(b, Qt::LeftButton);
    QApplication::processEvents();
}

void TestRcPage::typeSample() {
    const std::pair<const char*, const char*> inputs[] = {
        {"edtOldLoan", "100000"},       {"edtOldTerm", "360"},        {"edtOldInterestRate", "8.75"},
        {"edtOldPaymentsMade", "0"},    {"edtNewLoan", "100000"},     {"edtNewTerm", "240"},
        {"edtNewInterestRate", "7.25"}, {"edtRefiClosingCosts", "0"}, {"edtMonthsUntilSell", "240"}};
    for (const auto& [name, text] : inputs)
        TypeAndLeave(*window, name, text);
}

void TestRcPage::entryFocusAndTabOrder() {
    QCOMPARE(focusedName(), QString("edtOldLoan"));
    // The zero values sell in 0 months.
    QCOMPARE(window->findChild<QLabel*>("lblSell")->text(), QString("If you sell in 0 months,"));
    const QStringList expected = {"edtOldTerm",  "edtOldInterestRate",  "edtOldPaymentsMade",
                                  "edtNewLoan",  "edtNewTerm",          "edtNewInterestRate",
                                  "btnCalcFees", "edtRefiClosingCosts", "edtMonthsUntilSell"};
    QStringList got;
    for (int i = 0; i < expected.size(); ++i) {
        QTest::keyClick(focused(), Qt::Key_Tab);
        got << focusedName();
    }
    QCOMPARE(got, expected);
    for (const char* result :
         {"edtOldPaymentsRemaining", "edtOldPayment", "edtNewPayment", "edtTotalSaved"}) {
        auto* edit = window->findChild<QLineEdit*>(result);
        QVERIFY(edit->isReadOnly());
        QCOMPARE(edit->focusPolicy(), Qt::ClickFocus);
    }
    QVERIFY(!window->findChild<QWidget*>("pnlClosingCosts")->isVisible());
}

void TestRcPage::typingTheSampleShowsItsResults() {
    window->DisallowPrinting();
    TypeAndLeave(*window, "edtMonthsUntilSell", "100");
    QVERIFY(window->findChild<QAction*>("MnuFilePrint")->isEnabled());
    QCOMPARE(window->findChild<QLabel*>("lblSell")->text(), QString("If you sell in 0 months,"));
    typeSample();
    QCOMPARE(FieldText(*window, "edtOldPaymentsRemaining"), QString("360"));
    QCOMPARE(FieldText(*window, "edtOldPayment"), QString("$786.70"));
    QCOMPARE(FieldText(*window, "edtNewPayment"), QString("$790.38"));
    QCOMPARE(FieldText(*window, "edtTotalPaymentSaved"), QString("-$881.03"));
    QCOMPARE(FieldText(*window, "edtEquitySavings"), QString("$62,772.33"));
    QCOMPARE(FieldText(*window, "edtTotalSaved"), QString("$61,891.30"));
    TypeAndLeave(*window, "edtMonthsUntilSell", "120");
    QCOMPARE(window->findChild<QLabel*>("lblSell")->text(), QString("If you sell in 120 months,"));
}

void TestRcPage::itemizedClosingCosts() {
    typeSample();
    click("btnCalcFees");
    auto* panel = window->findChild<QWidget*>("pnlClosingCosts");
    QVERIFY(panel->isVisible());
    QCOMPARE(focusedName(), QString("edtDiscountPoints"));
    TypeAndLeave(*window, "edtDiscountPoints", "1000");
    TypeAndLeave(*window, "edtAppraisalFee", "275.5");
    QCOMPARE(FieldText(*window, "edtClosingFees"), QString("$1,275.50"));

    // Leaving the last fee, however the user leaves it, puts the focus on OK.
    auto* penalty = window->findChild<QLineEdit*>("edtPrepaymentPenalty");
    FocusByTab(penalty);
    penalty->selectAll();
    QTest::keyClicks(penalty, "500");
    QTest::mouseClick(window->findChild<QLineEdit*>("edtOtherFees"), Qt::LeftButton);
    QTRY_COMPARE(focusedName(), QString("btnCloseClosingCosts"));
    QCOMPARE(FieldText(*window, "edtClosingFees"), QString("$1,775.50"));
    // The results behind the panel already follow its fees.
    QCOMPARE(FieldText(*window, "edtTotalSaved"), QString("$60,115.80"));

    click("btnCloseClosingCosts");
    QVERIFY(!panel->isVisible());
    QVERIFY(window->findChild<QPushButton*>("btnCalcFees")->isEnabled());
    QCOMPARE(focusedName(), QString("edtMonthsUntilSell"));
    QCOMPARE(FieldText(*window, "edtRefiClosingCosts"), QString("$1,775.50"));
    QCOMPARE(FieldText(*window, "edtTotalSaved"), QString("$60,115.80"));
}

void TestRcPage::clearZeroesThePanel() {
    typeSample();
    click("btnCalcFees");
    TypeAndLeave(*window, "edtCreditCheck", "45");
    QCOMPARE(FieldText(*window, "edtRefiClosingCosts"), QString("$45.00"));
    click("btnClearClosingCosts");
    QCOMPARE(focusedName(), QString("edtDiscountPoints"));
    QCOMPARE(FieldText(*window, "edtCreditCheck"), QString("$0.00"));
    QCOMPARE(FieldText(*window, "edtClosingFees"), QString("$0.00"));
    QTest::keyClick(focused(), Qt::Key_Tab);  // leaving a fee brings the page's costs along
    QCOMPARE(FieldText(*window, "edtRefiClosingCosts"), QString("$0.00"));
}

void TestRcPage::impossibleRateIsRefused() {
    typeSample();
    MessageBoxCatcher boxes;
    TypeAndLeave(*window, "edtOldInterestRate", "-999");
    QTRY_COMPARE(boxes.texts, QStringList{"Interest Rate must be from 0 to 100 %."});
    QCOMPARE(window->focusWidget(), window->findChild<QWidget*>("edtOldInterestRate"));
    QCOMPARE(FieldText(*window, "edtOldPayment"), QString("$786.70"));
}

QTEST_MAIN(TestRcPage)
#include "tst_rcpage.moc"
