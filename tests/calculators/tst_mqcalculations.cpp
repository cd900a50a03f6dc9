#include <QTest>

#include "calculators/InputError.h"

#include "calculators/StartDate.h"
#include "calculators/mq/MqCalculations.h"
#include "core/MathError.h"

// The mortgage qualifier on the sheet: the qualifying payment, the three scenarios, the ratios.
class TestMq : public QObject {
    Q_OBJECT
private slots:
    void qualify_data();
    void qualify();
    void ratiosBecomeThePreferredOnes();
    void zeroRateScenarioIsALoanWithoutInterest();
    void firstRateSetsTheOtherTwo_data();
    void firstRateSetsTheOtherTwo();
};

namespace {

QString T(const MaskedValue& v) {
    return QString::fromStdString(v.text());
}

}  // namespace

void TestMq::qualify_data() {
    QTest::addColumn<double>("income");
    QTest::addColumn<double>("otherIncome");
    QTest::addColumn<double>("coIncome");
    QTest::addColumn<double>("debts");  // split over the borrower's notes, auto and cards
    QTest::addColumn<double>("taxes");
    QTest::addColumn<double>("insurance");
    QTest::addColumn<QStringList>("expected");  // payment, three loans, three prices, two ratios

    QTest::newRow("worked example: the debt room decides")
        << 4000.0 << 1000.0 << 0.0 << 850.0 << 0.0 << 0.0
        << QStringList{"$950.00",     "$135,866.75", "$120,195.96", "$105,693.16", "$155,866.75",
                       "$140,195.96", "$125,693.16", "19",          "36"};
    QTest::newRow("taxes and insurance count on the debt side too")
        << 5000.0 << 0.0 << 0.0 << 0.0 << 200.0 << 100.0
        << QStringList{"$1,100.00",   "$157,319.39", "$139,174.27", "$122,381.55", "$177,319.39",
                       "$159,174.27", "$142,381.55", "28",          "28"};
    QTest::newRow("co-borrower income adds up")
        << 2500.0 << 0.0 << 2500.0 << 0.0 << 0.0 << 0.0
        << QStringList{"$1,400.00",   "$200,224.68", "$177,130.89", "$155,758.34", "$220,224.68",
                       "$197,130.89", "$175,758.34", "28",          "28"};
    QTest::newRow("debts above the allowance: no payment, prices are the cash")
        << 4000.0 << 0.0 << 0.0 << 2000.0 << 0.0 << 0.0
        << QStringList{"$0.00",      "$0.00",      "$0.00", "$0.00", "$20,000.00",
                       "$20,000.00", "$20,000.00", "0",     "50"};
    QTest::newRow("no income: ratios 0 and no payment")
        << 0.0 << 0.0 << 0.0 << 0.0 << 0.0 << 0.0
        << QStringList{"$0.00",      "$0.00",      "$0.00", "$0.00", "$20,000.00",
                       "$20,000.00", "$20,000.00", "0",     "0"};
}

void TestMq::qualify() {
    QFETCH(double, income);
    QFETCH(double, otherIncome);
    QFETCH(double, coIncome);
    QFETCH(double, debts);
    QFETCH(double, taxes);
    QFETCH(double, insurance);
    QFETCH(QStringList, expected);
    MqSheet s;
    LoadMqValues(s, true, StartDate{});
    s.edtIncome1 = income;
    s.edtOIncome1 = otherIncome;
    s.edtIncome2 = coIncome;
    s.edtNotes1 = debts * 50 / 850;
    s.edtAuto1 = debts * 450 / 850;
    s.edtCards1 = debts - s.edtNotes1 - s.edtAuto1;
    s.edtMQPropertyTaxes = taxes;
    s.edtMQHomeownersInsurance = insurance;
    PreferredValues prefs;
    QVERIFY(Recalculate(s, prefs).computed());
    QCOMPARE(T(s.edtMQPayment2), T(s.edtMQPayment1));
    QCOMPARE(T(s.edtMQPayment3), T(s.edtMQPayment1));
    QStringList got{T(s.edtMQPayment1),
                    T(s.edtMQLoan1),
                    T(s.edtMQLoan2),
                    T(s.edtMQLoan3),
                    T(s.edtMQPurchasePrice1),
                    T(s.edtMQPurchasePrice2),
                    T(s.edtMQPurchasePrice3),
                    T(s.edtCalculatedHousingRatio),
                    T(s.edtCalculatedDebtRatio)};
    QCOMPARE(got, expected);
}

void TestMq::ratiosBecomeThePreferredOnes() {
    MqSheet s;
    LoadMqValues(s, true, StartDate{});
    s.edtHousingRatio = 31;
    s.edtDebtRatio = 43;
    PreferredValues prefs;
    KeepQualifyingRatios(s, prefs);
    QCOMPARE(prefs.HRatio, 31.0);
    QCOMPARE(prefs.DRatio, 43.0);
}

void TestMq::zeroRateScenarioIsALoanWithoutInterest() {
    MqSheet s;
    LoadMqValues(s, true, StartDate{});
    s.edtMQir2 = 0;
    s.edtIncome1 = 5000;  // P = 1,310 now
    PreferredValues prefs;
    QVERIFY(Recalculate(s, prefs).computed());
    QCOMPARE(T(s.edtMQPayment1), QString("$1,310.00"));
    QCOMPARE(T(s.edtMQLoan1), QString("$187,353.09"));
    // 20 years of $1,310 without interest.
    QCOMPARE(T(s.edtMQLoan2), QString("$314,400.00"));

    // A zero term is no loan: that scenario is blank and named, the others still compute.
    s.edtMQTerm2 = 0;
    const Recalculation result = Recalculate(s, prefs);
    QCOMPARE(T(s.edtMQLoan2), QString());
    QCOMPARE(T(s.edtMQPurchasePrice2), QString());
    QCOMPARE(T(s.edtMQLoan1), QString("$187,353.09"));
    try {
        result.raise();
        QFAIL("no input was named");
    } catch (const InputError& e) {
        QCOMPARE(QString::fromStdString(e.field()), QString("edtMQTerm2"));
    }
}

void TestMq::firstRateSetsTheOtherTwo_data() {
    QTest::addColumn<double>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("third");
    QTest::newRow("8") << 8.0 << "7.7500%"
                       << "7.5000%";
    QTest::newRow("6.125") << 6.125 << "5.8750%"
                           << "5.6250%";
    QTest::newRow("0.25 stops at zero") << 0.25 << "0.0000%"
                                        << "0.0000%";
}

void TestMq::firstRateSetsTheOtherTwo() {
    QFETCH(double, first);
    QFETCH(QString, second);
    QFETCH(QString, third);
    MqSheet s;
    edtMQir1Change(s, first);
    QCOMPARE(T(s.edtMQir2), second);
    QCOMPARE(T(s.edtMQir3), third);
}

QTEST_APPLESS_MAIN(TestMq)
#include "tst_mqcalculations.moc"
