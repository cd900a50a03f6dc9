#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "GuiTestSupport.h"
#include "app/TfrmMain.h"

// The quick calculators through their real widgets: typing, Tab, Calculate.
class TestQuickCalc : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void missingVariable_data();
    void missingVariable();
    void errorClearsFieldsAndDisablesCalculate();
    void chooseMovesFocusToFirstKnownField();
    void downPaymentSumWinsAndPercentFollows();
    void zeroPriceClearsTheTab();

private:
    void click(const char* name);
    TfrmMain* window = nullptr;
};

void TestQuickCalc::init() {
    window = new TfrmMain;
    ShowAndActivate(*window);
    window->gotoChosenCalculator(CalcId::QC);
}

void TestQuickCalc::cleanup() {
    delete window;
    window = nullptr;
}

void TestQuickCalc::click(const char* name) {
    auto* b = window->findChild<QPushButton*>(name);
    QVERIFY2(b, name);
    QVERIFY2(b->isEnabled(), name);
    QTest::mouseClick(b, Qt::LeftButton);
    QApplication::processEvents();
}

void TestQuickCalc::missingVariable_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("la");
    QTest::addColumn<QString>("ir");
    QTest::addColumn<QString>("pmt");
    QTest::addColumn<QString>("n");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("expected");
    QTest::newRow("loan amount rounds up to a dollar") << "btnCalcLA"
                                                       << ""
                                                       << "7.5"
                                                       << "699.21"
                                                       << "360"
                                                       << "edtLA"
                                                       << "$100,000.00";
    QTest::newRow("loan amount at zero rate keeps whole dollars") << "btnCalcLA"
                                                                  << ""
                                                                  << "0"
                                                                  << "1001"
                                                                  << "1"
                                                                  << "edtLA"
                                                                  << "$1,001.00";
    QTest::newRow("interest rate") << "btnCalcIR"
                                   << "100000"
                                   << ""
                                   << "699.21"
                                   << "360"
                                   << "edtIR"
                                   << "7.4999%";
    QTest::newRow("payment") << "btnCalcPMT"
                             << "100000"
                             << "8.75"
                             << ""
                             << "360"
                             << "edtPMT"
                             << "$786.70";
    QTest::newRow("number of payments") << "btnCalcN"
                                        << "100000"
                                        << "7.5"
                                        << "699.21"
                                        << ""
                                        << "edtN"
                                        << "360";
    QTest::newRow("payment below the interest gives 0 payments") << "btnCalcN"
                                                                 << "100000"
                                                                 << "7.5"
                                                                 << "500"
                                                                 << ""
                                                                 << "edtN"
                                                                 << "0";
}

void TestQuickCalc::missingVariable() {
    QFETCH(QString, button);
    QFETCH(QString, la);
    QFETCH(QString, ir);
    QFETCH(QString, pmt);
    QFETCH(QString, n);
    QFETCH(QString, field);
    QFETCH(QString, expected);
    click(button.toLatin1());
    auto* missing = window->findChild<QLineEdit*>(field);
    QVERIFY(!missing->isEnabled());
    const std::pair<const char*, QString> inputs[] = {
        {"edtLA", la}, {"edtIR", ir}, {"edtPMT", pmt}, {"edtN", n}};
    for (const auto& [name, text] : inputs) {
        if (name != field)
            TypeAndLeave(*window, name, text);
    }
    click("btnCalcQuickCalc");
    QCOMPARE(missing->text(), expected);
    QVERIFY(missing->isEnabled());
    QCOMPARE(QApplication::focusWidget(), window->findChild<QTabWidget*>("nbkQuickCalc")->focusWidget());
}

void TestQuickCalc::errorClearsFieldsAndDisablesCalculate() {
    click("btnCalcPMT");
    TypeAndLeave(*window, "edtLA", "1000");
    TypeAndLeave(*window, "edtIR", "0");
    MessageBoxCatcher boxes;
    TypeAndLeave(*window, "edtN", "0");
    QTRY_COMPARE(boxes.texts, QStringList{"Number of Payments must be from 1 to 600."});
    boxes.texts.clear();
    window->state().qc.edtN = 0;  // as a document may hold it
    click("btnCalcQuickCalc");
    QTRY_COMPARE(boxes.texts,
                 QStringList{"Cannot calculate using the values you entered.  Please try again."});
    for (const char* name : {"edtLA", "edtIR", "edtPMT", "edtN"}) {
        QVERIFY(window->findChild<QLineEdit*>(name)->isEnabled());
    }
    QCOMPARE(FieldText(*window, "edtLA"), QString("$0.00"));
    QVERIFY(!window->findChild<QPushButton*>("btnCalcQuickCalc")->isEnabled());
}

void TestQuickCalc::chooseMovesFocusToFirstKnownField() {
    TypeAndLeave(*window, "edtPMT", "5");
    click("btnCalcLA");
    QCOMPARE(QApplication::focusWidget()->objectName(), QString("edtIR"));
    QCOMPARE(FieldText(*window, "edtPMT"), QString("$0.00"));
    click("btnCalcN");
    QCOMPARE(QApplication::focusWidget()->objectName(), QString("edtLA"));
}

void TestQuickCalc::downPaymentSumWinsAndPercentFollows() {
    window->findChild<QTabWidget*>("nbkQuickCalc")->setCurrentIndex(1);
    TypeAndLeave(*window, "edtMPISalesPrice", "200000");
    TypeAndLeave(*window, "edtMPIDownPaymentPercent", "10");
    QCOMPARE(FieldText(*window, "edtMPIDownPaymentSum"), QString("$20,000.00"));
    QCOMPARE(FieldText(*window, "edtMPILoanAmount"), QString("$180,000.00"));
    TypeAndLeave(*window, "edtMPIInterestRate", "7.5");
    TypeAndLeave(*window, "edtMPITermInMonths", "360");
    QCOMPARE(FieldText(*window, "edtMPIPayment"), QString("$1,258.59"));
    TypeAndLeave(*window, "edtMPISalesPrice", "250000");
    FocusByTab(window->findChild<QTabWidget*>("nbkQuickCalc"));  // out of the down payment, unchanged
    QCOMPARE(FieldText(*window, "edtMPIDownPaymentSum"), QString("$20,000.00"));
    QCOMPARE(FieldText(*window, "edtMPIDownPaymentPercent"), QString("8.0000%"));
    QCOMPARE(FieldText(*window, "edtMPILoanAmount"), QString("$230,000.00"));
}

void TestQuickCalc::zeroPriceClearsTheTab() {
    window->findChild<QTabWidget*>("nbkQuickCalc")->setCurrentIndex(1);
    TypeAndLeave(*window, "edtMPISalesPrice", "200000");
    TypeAndLeave(*window, "edtMPIDownPaymentSum", "5000");
    TypeAndLeave(*window, "edtMPISalesPrice", "0");
    FocusByTab(window->findChild<QTabWidget*>("nbkQuickCalc"));
    for (const char* name : {"edtMPIDownPaymentSum", "edtMPILoanAmount", "edtMPIPayment"})
        QCOMPARE(FieldText(*window, name), QString("$0.00"));
    QCOMPARE(FieldText(*window, "edtMPIDownPaymentPercent"), QString("0.0000%"));
}

QTEST_MAIN(TestQuickCalc)
#include "tst_qcpage.moc"
