#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

#include "GuiTestSupport.h"
#include "app/TfrmMain.h"
#include "widgets/MaskedEdit.h"

// The figures beyond the estimate through the window: APR and the end of PMI on the closing
// costs, the refinancing break-even, and the yearly extra payment of the schedule.
class TestBuyerFigures : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void closingCostsShowAprAndPmiEnd();
    void loanEstimateFitsTheSmallWindow();
    void refinancingBreakEven();
    void yearlyExtraPaymentOnTheSchedule();

private:
    void click(const char* name);
    TfrmMain* window = nullptr;
};

void TestBuyerFigures::init() {
    window = new TfrmMain;
    ShowAndActivate(*window);
    MessageBoxCatcher boxes;
    window->findChild<QAction*>("mnuResetAllSamples")->trigger();
    QApplication::processEvents();
}

void TestBuyerFigures::cleanup() {
    delete window;
    window = nullptr;
}

void TestBuyerFigures::click(const char* name) {
    auto* w = window->findChild<QAbstractButton*>(name);
    QVERIFY2(w && w->isVisible() && w->isEnabled(), name);
    QTest::mouseClick(w, Qt::LeftButton);
    QApplication::processEvents();
}

void TestBuyerFigures::closingCostsShowAprAndPmiEnd() {
    window->gotoChosenCalculator(CalcId::ECC);
    QApplication::processEvents();
    for (const char* name : {"edtEccCAPR", "edtEccCPmiCancelPmt", "edtEccCPmiEndPmt", "edtEccCPmiPaid"}) {
        auto* edit = window->findChild<MaskedEdit*>(name);
        QVERIFY2(edit && edit->isVisible() && edit->isReadOnly(), name);
        QVERIFY2(!(edit->focusPolicy() & Qt::TabFocus), name);
    }
    // The sample's lender charges raise the APR above the note rate; 20 % down has no PMI.
    QCOMPARE(FieldText(*window, "edtEccCAPR"), "7.094%");
    QCOMPARE(window->findChild<QLabel*>("lblEccPmiEnd")->text(), "No PMI is charged on this loan.");
    TypeAndLeave(*window, "edtEccDownPaymentPercent", "10");
    QVERIFY(FieldText(*window, "edtEccCPmiEndPmt").toInt() >
            FieldText(*window, "edtEccCPmiCancelPmt").toInt());
    QVERIFY(window->findChild<QLabel*>("lblEccPmiEnd")->text().startsWith("PMI may be cancelled"));
    QVERIFY(FieldText(*window, "edtEccCPmiPaid") != "$0.00");
}

// At 1024 x 700 every figure of the estimate is in sight and whole, with the inputs or the
// closing-cost panel beside them, and the projected payments agree with the monthly figures.
void TestBuyerFigures::loanEstimateFitsTheSmallWindow() {
    window->resize(1024, 700);
    window->gotoChosenCalculator(CalcId::ECC);
    QApplication::processEvents();
    TypeAndLeave(*window, "edtEccDownPaymentPercent", "10");
    auto* page = window->findChild<QWidget*>("ECC");
    QVERIFY(page);
    // Another page may widen the window; this one gets what a window of 1024 leaves it.
    page->setFixedSize(page->width() - (window->width() - 1024), page->height() - (window->height() - 700));
    QApplication::processEvents();
    auto inSight = [&](const char* name) {
        auto* w = window->findChild<QWidget*>(name);
        QVERIFY2(w && w->isVisible(), name);
        const QRect r(w->mapTo(page, QPoint(0, 0)), w->size());
        QVERIFY2(page->rect().contains(r), name);
        if (auto* label = qobject_cast<QLabel*>(w))
            QVERIFY2(label->height() >= label->heightForWidth(label->width()), name);
    };
    const char* const figures[] = {
        "edtEccCAPR",          "edtEccCPmiEndPmt", "edtEccCPmiPaid",      "lblEccPmiEnd", "lblEccKeys",
        "btnUnlockLoanAmount", "edtEccCIn5Paid",   "edtEccCIn5Principal", "edtEccCTip",   "grdEccProjected"};
    for (const char* name : figures)
        inSight(name);
    click("btnCalcClosing");
    for (const char* name : figures)
        inSight(name);
    inSight("btnClosePnlClosing");
    inSight("edtSellerPaid");
}

void TestBuyerFigures::refinancingBreakEven() {
    window->gotoChosenCalculator(CalcId::RC);
    QApplication::processEvents();
    auto* sentence = window->findChild<QLabel*>("lblRefiBreakEven");
    // The sample's new payment is dearer: no month, and the sentence says why.
    TypeAndLeave(*window, "edtRefiClosingCosts", "3000");
    QCOMPARE(FieldText(*window, "edtRefiBreakEven"), QString());
    QVERIFY(sentence->text().contains("never pays back"));
    TypeAndLeave(*window, "edtNewTerm", "360");
    QCOMPARE(FieldText(*window, "edtRefiBreakEven"), "29");
    QVERIFY(sentence->text().contains("in 29 months"));
}

void TestBuyerFigures::yearlyExtraPaymentOnTheSchedule() {
    window->gotoChosenCalculator(CalcId::Amort);
    QApplication::processEvents();
    auto* month = window->findChild<QComboBox*>("cbExtraMonth");
    QVERIFY(month);
    TypeAndLeave(*window, "edtMortAmt", "100000");
    TypeAndLeave(*window, "edtIRate", "8.75");
    TypeAndLeave(*window, "edtNumPmts", "360");
    window->findChild<QComboBox*>("cbMonth")->setCurrentText("Jan");
    TypeAndLeave(*window, "edtYear", "2000");
    click("btnCalculate");
    click("btnAddExtra");
    QVERIFY(!month->isEnabled());
    click("rbYearlyPmts");
    QVERIFY(month->isEnabled());
    QVERIFY(!window->findChild<QWidget*>("edtToPmt")->isEnabled());
    month->setFocus();
    QTest::keyClick(month, Qt::Key_Home);  // "Jan" ...
    for (int i = 0; i < 11; ++i)
        QTest::keyClick(month, Qt::Key_Down);  // ... to "Dec"
    QCOMPARE(month->currentText(), "Dec");
    TypeAndLeave(*window, "edtFromPmt", "1");
    TypeAndLeave(*window, "edtExtraAmount", "1000");
    click("btnRecalcExtra");
    auto* grid = window->findChild<QTableView*>("grdAmortization");
    const int rows = grid->model()->rowCount();
    QCOMPARE(rows, 254);
    QCOMPARE(grid->model()->index(rows - 1, 1).data().toString(), "Feb 2021");
    QCOMPARE(grid->model()->index(rows - 1, 5).data().toString(), "$120,409.72");
}

QTEST_MAIN(TestBuyerFigures)
#include "tst_buyerfigures.moc"
