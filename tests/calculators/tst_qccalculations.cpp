#include <QTest>

#include "calculators/CalculationRefusal.h"
#include "calculators/InputError.h"
#include "calculators/qc/QcCalculations.h"

// The quick calculators on their sheet: which inputs are refused and what is left blank.
class TestQc : public QObject {
    Q_OBJECT
private slots:
    void monthlyPayment_data();
    void monthlyPayment();
    void missingVariableKeepsKnownValues();
    void missingVariableAnswer_data();
    void missingVariableAnswer();
    void downPaymentFieldLeftLastWins();
};

void TestQc::monthlyPayment_data() {
    QTest::addColumn<double>("rate");
    QTest::addColumn<double>("term");
    QTest::addColumn<QString>("payment");
    QTest::addColumn<QString>("refused");
    QTest::newRow("worked loan") << 7.5 << 360.0 << "$1,258.59"
                                 << "";
    QTest::newRow("zero rate is amount over term") << 0.0 << 360.0 << "$500.00"
                                                   << "";
    QTest::newRow("zero term") << 7.5 << 0.0 << ""
                               << "edtMPITermInMonths";
    QTest::newRow("negative rate") << -0.5 << 360.0 << ""
                                   << "edtMPIInterestRate";
}

void TestQc::monthlyPayment() {
    QFETCH(double, rate);
    QFETCH(double, term);
    QFETCH(QString, payment);
    QFETCH(QString, refused);
    QcSheet s;
    s.edtMPISalesPrice = 200000;
    s.edtMPIDownPaymentSum = 20000;
    s.edtMPIInterestRate = rate;
    s.edtMPITermInMonths = term;
    const Recalculation result = Recalculate(s, PreferredValues());
    QCOMPARE(QString::fromStdString(s.edtMPILoanAmount.text()), QString("$180,000.00"));
    QCOMPARE(QString::fromStdString(s.edtMPIPayment.text()), payment);
    QString named;
    try {
        result.raise();
    } catch (const InputError& e) {
        named = QString::fromStdString(e.field());
    }
    QCOMPARE(named, refused);
    QCOMPARE(s.edtMPITermInMonths.value(), term);
    QCOMPARE(s.edtMPIInterestRate.value(), rate);
}

void TestQc::missingVariableKeepsKnownValues() {
    QcSheet s;
    ChooseMissingVariable(s, QcSheet::Missing::Payment);
    s.edtLA = 1000;
    s.edtIR = 5;
    AskForMissingVariable(s);
    const Recalculation failed = Recalculate(s, PreferredValues());  // no payments
    QVERIFY(!AnswerShown(s));
    QVERIFY(s.edtPMT.blank());
    QCOMPARE(s.edtLA.value(), 1000.0);
    QCOMPARE(s.edtIR.value(), 5.0);
    QVERIFY(s.calculateEnabled);
    QVERIFY_THROWS_EXCEPTION(InputError, failed.raise());
    // A failed answer is not tried again until Calculate asks once more.
    QVERIFY(Recalculate(s, PreferredValues()).computed());
    s.edtN = 10;
    AskForMissingVariable(s);
    QVERIFY(Recalculate(s, PreferredValues()).computed());
    QVERIFY(AnswerShown(s));
    QCOMPARE(QString::fromStdString(s.edtPMT.text()), QString("$102.31"));
}

void TestQc::missingVariableAnswer_data() {
    QTest::addColumn<int>("missing");
    QTest::addColumn<double>("known");  // the value of the missing field before Calculate
    QTest::addColumn<double>("payment");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("refusal");
    using M = QcSheet::Missing;
    QTest::newRow("payment") << int(M::Payment) << 0.0 << 0.0 << "$786.70"
                             << "";
    QTest::newRow("loan amount up to the dollar") << int(M::LoanAmount) << 0.0 << 786.7 << "$100,000.00"
                                                  << "";
    // A payment below the month's interest never repays the loan: the calculator's own words.
    QTest::newRow("payment below interest")
        << int(M::NumberOfPayments) << 0.0 << 700.0 << "" << QcErrorMessage;
}

void TestQc::missingVariableAnswer() {
    QFETCH(int, missing);
    QFETCH(double, payment);
    QFETCH(QString, answer);
    QFETCH(QString, refusal);
    QcSheet s;
    ChooseMissingVariable(s, QcSheet::Missing(missing));
    s.edtLA = 100000;
    s.edtIR = 8.75;
    s.edtN = 360;
    s.edtPMT = payment;
    if (QcSheet::Missing(missing) == QcSheet::Missing::LoanAmount)
        s.edtLA.clear();
    else if (QcSheet::Missing(missing) == QcSheet::Missing::NumberOfPayments)
        s.edtN.clear();
    // Choosing alone computes nothing: the field waits for Calculate.
    QVERIFY(Recalculate(s, PreferredValues()).computed());
    QVERIFY(!AnswerShown(s));
    AskForMissingVariable(s);
    const Recalculation result = Recalculate(s, PreferredValues());
    QString told;
    try {
        result.raise();
    } catch (const CalculationRefusal& e) {
        told = e.what();
    }
    QCOMPARE(told, refusal);
    QCOMPARE(AnswerShown(s), refusal.isEmpty());
    const MaskedValue& field = QcSheet::Missing(missing) == QcSheet::Missing::Payment      ? s.edtPMT
                               : QcSheet::Missing(missing) == QcSheet::Missing::LoanAmount ? s.edtLA
                                                                                           : s.edtN;
    QCOMPARE(QString::fromStdString(field.text()), answer);
}

void TestQc::downPaymentFieldLeftLastWins() {
    QcSheet s;
    s.edtMPISalesPrice = 200000;
    s.edtMPIDownPaymentSum = 30000;
    s.edtMPIDownPaymentPercent = 10;
    s.edtMPIInterestRate = 7.5;
    s.edtMPITermInMonths = 360;
    s.downPaymentTyped = QcSheet::DownPaymentTyped::Percent;
    QVERIFY(Recalculate(s, PreferredValues()).computed());
    QCOMPARE(QString::fromStdString(s.edtMPIDownPaymentSum.text()), QString("$20,000.00"));
    QCOMPARE(QString::fromStdString(s.edtMPILoanAmount.text()), QString("$180,000.00"));
    s.edtMPIDownPaymentSum = 50000;
    s.downPaymentTyped = QcSheet::DownPaymentTyped::Sum;
    QVERIFY(Recalculate(s, PreferredValues()).computed());
    QCOMPARE(QString::fromStdString(s.edtMPIDownPaymentPercent.text()), QString("25.0000%"));
    QCOMPARE(QString::fromStdString(s.edtMPILoanAmount.text()), QString("$150,000.00"));
}

QTEST_APPLESS_MAIN(TestQc)
#include "tst_qccalculations.moc"
