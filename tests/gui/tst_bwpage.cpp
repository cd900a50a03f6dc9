#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "GuiTestSupport.h"
#include "app/TfrmMain.h"

// The biweekly payments page through its real widgets: typing, Tab, leaving results, and the
// silent reset after a math error.
class TestBwPage : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void entryFocusesLoanAmountAndTabSkipsResults();
    void typingTheSampleLoanShowsItsResults();
    void zeroRateStillSavesTime();
    void leavingAResultFieldRecalculates();
    void rateBeyondItsRangeIsRefusedAndInputsStay();

private:
    bool printing() const { return window->findChild<QAction*>("MnuFilePrint")->isEnabled(); }
    QLineEdit* edit(const char* name) const { return window->findChild<QLineEdit*>(name); }
    TfrmMain* window = nullptr;
};

void TestBwPage::init() {
    StartWithZeroValues();
    window = new TfrmMain;
    ShowAndActivate(*window);
    window->gotoChosenCalculator(CalcId::BW);
    QApplication::processEvents();
}

void TestBwPage::cleanup() {
    delete window;
    window = nullptr;
}

void TestBwPage::entryFocusesLoanAmountAndTabSkipsResults() {
    QCOMPARE(QApplication::focusWidget(), edit("edtMortgageAmount"));
    QStringList order;
    for (int i = 0; i < 3; ++i) {
        order << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(order, (QStringList{"edtMortgageAmount", "edtMortgageInterest", "edtMortgagePeriods"}));
    // Tab leaves the page's fields after the term: every result is skipped.
    QVERIFY(!QApplication::focusWidget()->objectName().startsWith("edt"));
    for (const char* name : {"edtMortgagePayments", "edtMortgageHalfCostOfLoan", "edtTimeSavedYears"})
        QVERIFY2(edit(name)->isReadOnly(), name);
    auto* explanation = window->findChild<QLabel*>("lblBWExplanation");
    QVERIFY(
        explanation->text().startsWith("Bi-weekly mortgage payments let you build equity more quickly "
                                       "than with monthly payments.  Making 26"));
}

void TestBwPage::typingTheSampleLoanShowsItsResults() {
    TypeAndLeave(*window, "edtMortgageAmount", "100000");
    TypeAndLeave(*window, "edtMortgageInterest", "8.75");
    window->DisallowPrinting();
    TypeAndLeave(*window, "edtMortgagePeriods", "360");
    QVERIFY(printing());
    QCOMPARE(FieldText(*window, "edtMortgagePayments"), QString("$786.70"));
    QCOMPARE(FieldText(*window, "edtMortgageHalfTotalPaid"), QString("$226,541.05"));
    QCOMPARE(FieldText(*window, "edtTimeSavedMonths"), QString("94.19"));
    QCOMPARE(FieldText(*window, "edtTimeSavedYears"), QString("7.85"));
    QCOMPARE(FieldText(*window, "edtInterestSaved"), QString("$56,671.92"));
}

void TestBwPage::zeroRateStillSavesTime() {
    TypeAndLeave(*window, "edtMortgageAmount", "120000");
    TypeAndLeave(*window, "edtMortgageInterest", "0");
    TypeAndLeave(*window, "edtMortgagePeriods", "360");
    QCOMPARE(FieldText(*window, "edtMortgageHalfPayments"), QString("$166.67"));
    QCOMPARE(FieldText(*window, "edtTimeSavedMonths"), QString("27.69"));
    QCOMPARE(FieldText(*window, "edtTimeSavedYears"), QString("2.31"));
    QCOMPARE(FieldText(*window, "edtInterestSaved"), QString("$0.00"));
}

void TestBwPage::leavingAResultFieldRecalculates() {
    QTest::mouseClick(edit("edtTimeSavedMonths"), Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), edit("edtTimeSavedMonths"));
    window->state().bw.edtMortgagePayments = 1;
    window->state().bw.edtTimeSavedMonths = 5;
    window->refreshPages();
    // The months saved field sets off nothing when left; the payment field recalculates.
    QTest::mouseClick(edit("edtMortgagePayments"), Qt::LeftButton);
    QCOMPARE(FieldText(*window, "edtMortgagePayments"), QString("$1.00"));
    QCOMPARE(QApplication::focusWidget(), edit("edtMortgagePayments"));
    FocusByTab(edit("edtMortgageAmount"));
    // The zero values have no term, so there is no payment to show.
    QCOMPARE(FieldText(*window, "edtMortgagePayments"), QString());
    QCOMPARE(FieldText(*window, "edtTimeSavedMonths"), QString());
}

void TestBwPage::rateBeyondItsRangeIsRefusedAndInputsStay() {
    TypeAndLeave(*window, "edtMortgageAmount", "0.03");
    const QString payment = FieldText(*window, "edtMortgagePayments");
    MessageBoxCatcher boxes;
    TypeAndLeave(*window, "edtMortgageInterest", "500");
    QTRY_COMPARE(boxes.texts, QStringList{"Interest Rate must be from 0 to 100 %."});
    QCOMPARE(window->focusWidget(), edit("edtMortgageInterest"));
    QCOMPARE(FieldText(*window, "edtMortgagePayments"), payment);
    QCOMPARE(FieldText(*window, "edtMortgageAmount"), QString("$0.03"));
}

QTEST_MAIN(TestBwPage)
#include "tst_bwpage.moc"
