#include <QTest>

#include "calculators/InputError.h"
#include "calculators/qc/QcCalculations.h"

// The quick calculators on their sheet: which inputs are refused and what is left blank.
class TestQc : public QObject {
    Q_OBJECT
private slots:
    void monthlyPayment_data();
    void monthlyPayment();
    void missingVariableKeepsKnownValues();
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
    CalcMPI(s, MpiSender::Other);
    QCOMPARE(QString::fromStdString(s.edtMPILoanAmount.text()), QString("$180,000.00"));
    QCOMPARE(QString::fromStdString(s.edtMPIPayment.text()), payment);
    QString named;
    try {
        CheckMPI(s);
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
    QVERIFY(!CalculateMissingVariable(s));  // no payments
    QVERIFY(s.edtPMT.blank());
    QCOMPARE(s.edtLA.value(), 1000.0);
    QCOMPARE(s.edtIR.value(), 5.0);
    QVERIFY(s.calculateEnabled);
    QVERIFY_THROWS_EXCEPTION(InputError, CheckQC(s));
    s.edtN = 10;
    QVERIFY(CalculateMissingVariable(s));
    QCOMPARE(QString::fromStdString(s.edtPMT.text()), QString("$102.31"));
}

QTEST_APPLESS_MAIN(TestQc)
#include "tst_qccalculations.moc"
