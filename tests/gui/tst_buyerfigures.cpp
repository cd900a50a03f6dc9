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
