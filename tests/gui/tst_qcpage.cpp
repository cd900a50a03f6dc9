#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "GuiTestSupport.h"
#include "app/TfrmMain.h"
#include "calculators/CalculatorState.h"
#include "calculators/qc/QcCalculations.h"
#include "widgets/MaskedEdit.h"

// The quick calculators through their real widgets: typing, Tab, Calculate.
class TestQuickCalc : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void missingVariable_data();
    void missingVariable();
    void impossibleInputIsNamedAndInputsStay_data();
    void impossibleInputIsNamedAndInputsStay();
    void paymentTabBlanksWhatCannotBeComputed_data();
    void paymentTabBlanksWhatCannotBeComputed();
    void chooseMovesFocusToFirstKnownField();
    void answerFollowsTheKnownValues();
    void downPaymentSumWinsAndPercentFollows();
    void downPaymentLeftWithoutTypingStaysAsTyped();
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
    QTest::newRow("payment at zero rate") << "btnCalcPMT"
                                          << "1200"
                                          << "0"
                                          << ""
                                          << "12"
                                          << "edtPMT"
                                          << "$100.00";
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

// Values a document may hold (typing them is refused on leaving the field).
void TestQuickCalc::impossibleInputIsNamedAndInputsStay_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<double>("la");
    QTest::addColumn<double>("ir");
    QTest::addColumn<double>("pmt");
    QTest::addColumn<double>("n");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");
    const QString cannot = "Cannot calculate using the values you entered.  Please try again.";
    QTest::newRow("no payments") << "btnCalcPMT" << 1000.0 << 0.0 << 0.0 << 0.0
                                 << "Number of Payments must be from 1 to 600."
                                 << "edtN";
    QTest::newRow("negative rate") << "btnCalcLA" << 0.0 << -1.0 << 700.0 << 360.0
                                   << "Interest Rate must be from 0 to 100 %."
                                   << "edtIR";
    QTest::newRow("payments beyond the range")
        << "btnCalcIR" << 1000.0 << 0.0 << 10.0 << 601.0 << "Number of Payments must be from 1 to 600."
        << "edtN";
    QTest::newRow("payment below the interest never repays")
        << "btnCalcN" << 100000.0 << 7.5 << 500.0 << 0.0 << cannot << "";
    QTest::newRow("no payment never repays") << "btnCalcN" << 1000.0 << 0.0 << 0.0 << 0.0 << cannot << "";
    // 360 payments of $250 pay back $90,000 of $100,000: only a negative rate would fit.
    QTest::newRow("payments short of the loan have no rate")
        << "btnCalcIR" << 100000.0 << 0.0 << 250.0 << 360.0 << cannot << "";
}

void TestQuickCalc::impossibleInputIsNamedAndInputsStay() {
    QFETCH(QString, button);
    QFETCH(double, la);
    QFETCH(double, ir);
    QFETCH(double, pmt);
    QFETCH(double, n);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    click(button.toLatin1());
    QcSheet& s = window->state().qc;
    s.edtLA = la;
    s.edtIR = ir;
    s.edtPMT = pmt;
    s.edtN = n;
    window->refreshPages();
    const QStringList names{"edtLA", "edtIR", "edtPMT", "edtN"};
    MessageBoxCatcher boxes;
    click("btnCalcQuickCalc");
    QTRY_COMPARE(boxes.texts, QStringList{message});
    const QString answer =
        names[QStringList{"btnCalcLA", "btnCalcIR", "btnCalcPMT", "btnCalcN"}.indexOf(button)];
    QCOMPARE(FieldText(*window, answer.toLatin1()), QString());
    QVERIFY(!window->findChild<QLineEdit*>(answer)->isEnabled());
    const double typed[] = {la, ir, pmt, n};
    const MaskedValue* held[] = {&s.edtLA, &s.edtIR, &s.edtPMT, &s.edtN};
    for (int i = 0; i < names.size(); ++i) {
        if (names[i] != answer)
            QCOMPARE(held[i]->value(), typed[i]);
    }
    if (!focus.isEmpty())
        QTRY_COMPARE(window->focusWidget()->objectName(), focus);
    // The choice stands: mending the input and calculating again gives the answer.
    QVERIFY(window->findChild<QPushButton*>("btnCalcQuickCalc")->isEnabled());
}

void TestQuickCalc::paymentTabBlanksWhatCannotBeComputed_data() {
    QTest::addColumn<double>("term");
    QTest::addColumn<double>("rate");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("loan");
    QTest::addColumn<QString>("payment");
    QTest::newRow("document's 0 term, price edited") << 0.0 << 6.0 << "edtMPISalesPrice"
                                                     << "120000"
                                                     << ""
                                                     << "$100,000.00"
                                                     << "";
    QTest::newRow("down payment above the price")
        << 360.0 << 6.0 << "edtMPIDownPaymentSum"
        << "250000"
        << "Down Payment $ must not be more than the sales price ($120,000.00)."
        << ""
        << "";
    QTest::newRow("zero rate") << 120.0 << 0.0 << "edtMPIInterestRate"
                               << "0"
                               << ""
                               << "$100,000.00"
                               << "$833.33";
}

void TestQuickCalc::paymentTabBlanksWhatCannotBeComputed() {
    QFETCH(double, term);
    QFETCH(double, rate);
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(QString, loan);
    QFETCH(QString, payment);
    window->findChild<QTabWidget*>("nbkQuickCalc")->setCurrentIndex(1);
    QcSheet& s = window->state().qc;
    s.edtMPISalesPrice = 120000;
    s.edtMPIDownPaymentSum = 20000;
    s.edtMPIInterestRate = rate;
    s.edtMPITermInMonths = term;
    window->refreshPages();
    MessageBoxCatcher boxes;
    TypeAndLeave(*window, field.toLatin1(), typed);
    QApplication::processEvents();
    QCOMPARE(boxes.texts, message.isEmpty() ? QStringList{} : QStringList{message});
    QCOMPARE(FieldText(*window, "edtMPILoanAmount"), loan);
    QCOMPARE(FieldText(*window, "edtMPIPayment"), payment);
    QCOMPARE(window->state().qc.edtMPITermInMonths.value(), term);
}

void TestQuickCalc::chooseMovesFocusToFirstKnownField() {
    TypeAndLeave(*window, "edtPMT", "5");
    click("btnCalcLA");
    QCOMPARE(QApplication::focusWidget()->objectName(), QString("edtIR"));
    QCOMPARE(FieldText(*window, "edtPMT"), QString("$0.00"));
    click("btnCalcN");
    QCOMPARE(QApplication::focusWidget()->objectName(), QString("edtLA"));
}

// An answer never stands beside known values it does not follow from: a changed known value
// works it out again (an impossible one blanks it, with the message, once), and typing over
// the answer makes it a typed value, no longer marked as the answer.
void TestQuickCalc::answerFollowsTheKnownValues() {
    auto look = [this](const char* name) { return window->findChild<MaskedEdit*>(name)->look(); };
    click("btnCalcPMT");
    TypeAndLeave(*window, "edtLA", "100000");
    TypeAndLeave(*window, "edtIR", "7.5");
    TypeAndLeave(*window, "edtN", "360");
    click("btnCalcQuickCalc");
    QCOMPARE(FieldText(*window, "edtPMT"), QString("$699.21"));
    QCOMPARE(look("edtPMT"), MaskedEdit::Look::Answer);

    TypeAndLeave(*window, "edtN", "180");
    QCOMPARE(FieldText(*window, "edtPMT"), QString("$927.01"));
    QCOMPARE(look("edtPMT"), MaskedEdit::Look::Answer);
    TypeAndLeave(*window, "edtLA", "200000");
    QCOMPARE(FieldText(*window, "edtPMT"), QString("$1,854.02"));
    TypeAndLeave(*window, "edtIR", "0");
    TypeAndLeave(*window, "edtN", "100");
    QCOMPARE(FieldText(*window, "edtPMT"), QString("$2,000.00"));
    FocusByTab(window->findChild<QWidget*>("edtIR"));
    FocusByTab(window->findChild<QWidget*>("edtN"));  // left without typing: nothing changes
    QCOMPARE(FieldText(*window, "edtPMT"), QString("$2,000.00"));

    TypeAndLeave(*window, "edtPMT", "450");
    QCOMPARE(FieldText(*window, "edtPMT"), QString("$450.00"));
    QCOMPARE(look("edtPMT"), MaskedEdit::Look::Entry);
    click("btnCalcQuickCalc");
    QCOMPARE(FieldText(*window, "edtPMT"), QString("$2,000.00"));
    QCOMPARE(look("edtPMT"), MaskedEdit::Look::Answer);

    // A payment below the month's interest repays nothing: no count, said once.
    click("btnCalcN");
    TypeAndLeave(*window, "edtLA", "100000");
    TypeAndLeave(*window, "edtIR", "7.5");
    TypeAndLeave(*window, "edtPMT", "1000");
    click("btnCalcQuickCalc");
    QVERIFY(!FieldText(*window, "edtN").isEmpty());
    {
        MessageBoxCatcher boxes;
        TypeAndLeave(*window, "edtPMT", "500");
        QCOMPARE(boxes.texts, QStringList{QcErrorMessage});
    }
    QCOMPARE(FieldText(*window, "edtN"), QString());
    QCOMPARE(look("edtN"), MaskedEdit::Look::Greyed);
    QCOMPARE(FieldText(*window, "edtPMT"), QString("$500.00"));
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

void TestQuickCalc::downPaymentLeftWithoutTypingStaysAsTyped() {
    window->findChild<QTabWidget*>("nbkQuickCalc")->setCurrentIndex(1);
    TypeAndLeave(*window, "edtMPISalesPrice", "475000");
    TypeAndLeave(*window, "edtMPIDownPaymentSum", "20000");
    QCOMPARE(window->state().qc.edtMPIDownPaymentPercent.text(), std::string("4.2105%"));
    // Through the percent and on, typing nothing: 4.2105 % of the price would be $19,999.88.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QString("edtMPIInterestRate"));
    QCOMPARE(FieldText(*window, "edtMPIDownPaymentSum"), QString("$20,000.00"));
    QCOMPARE(FieldText(*window, "edtMPILoanAmount"), QString("$455,000.00"));
    // Typing the percent still sets the sum from it.
    TypeAndLeave(*window, "edtMPIDownPaymentPercent", "10");
    QCOMPARE(FieldText(*window, "edtMPIDownPaymentSum"), QString("$47,500.00"));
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
