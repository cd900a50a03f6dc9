#include <QTest>

#include "calculators/InputError.h"

#include "calculators/StartDate.h"
#include "calculators/rvb/RvbCalculations.h"
#include "core/MathError.h"

// Rent versus buy on the sheet: the worked sample and the cases at the edges of its formulas.
class TestRvbCalculations : public QObject {
    Q_OBJECT
private slots:
    void sampleValuesRecompute();
    void calcRVB_data();
    void calcRVB();
    void affordablePrice_data();
    void affordablePrice();
    void growthBeyondItsRangeIsNamed();
};

namespace {

QString T(const MaskedValue& v) {
    return QString::fromStdString(v.text());
}

std::vector<MaskedValue*> Results(RvbSheet& s) {
    return {&s.edtRVBRentSpent,    &s.edtRVBInvestmentValue, &s.edtRVBHousePrice,     &s.edtRVBTaxDeductions,
            &s.edtRVBAppreciation, &s.edtRVBValueOfPurchase, &s.edtRVBValueOfRenting, &s.edtRVBGain};
}

std::vector<MaskedValue*> Inputs(RvbSheet& s) {
    return {&s.edtRVBMonthlyRent,
            &s.edtRVBRentIncrease,
            &s.edtRVBTerm,
            &s.edtRVBDownPayment,
            &s.edtRVBEstimatedReturn,
            &s.edtRVBInterestRate,
            &s.edtRVBLoanTerm,
            &s.edtRVBIncomeTax,
            &s.edtRVBPropertyTax,
            &s.edtRVBPropertyAppreciation,
            &s.edtRVBAnnualMaintenance,
            &s.edtRVBSellingCostPercent};
}

}  // namespace

void TestRvbCalculations::sampleValuesRecompute() {
    RvbSheet expected;
    LoadRvbValues(expected, true, StartDateOf(2024, 7));
    RvbSheet s;
    LoadRvbValues(s, true, StartDateOf(2024, 7));
    for (MaskedValue* v : Results(s))
        *v = 0;
    Recalculate(s, PreferredValues());
    const auto got = Results(s);
    const auto want = Results(expected);
    for (size_t i = 0; i < got.size(); ++i)
        QCOMPARE(T(*got[i]), T(*want[i]));
    QCOMPARE(T(s.edtRVBGain), QString("$68,743.51"));
}

void TestRvbCalculations::calcRVB_data() {
    // rent, increase, years, down payment, return, loan rate, loan years, income tax,
    // property tax, appreciation, maintenance, selling costs
    QTest::addColumn<QList<double>>("inputs");
    // rent spent, investment, price, deductions, appreciation, owning, renting, gain
    QTest::addColumn<QStringList>("results");

    QTest::newRow("loan rate 0 carries term times rent")
        << QList<double>{1000, 3.5, 5, 5000, 4.5, 0, 30, 33, 1.2, 7, 500, 7}
        << QStringList{"$64,349.59",  "$6,258.98",  "$365,000.00", "$8,736.50",
                       "$144,918.62", "$98,686.16", "-$63,090.61", "$161,776.77"};
    QTest::newRow("return 0 keeps the down payment")
        << QList<double>{950, 3.5, 5, 5000, 0, 7, 30, 33, 1.2, 7, 500, 7}
        << QStringList{"$61,132.11", "$5,000.00", "$147,793.00", "$20,304.28",
                       "$57,481.24", "$8,870.38", "-$61,132.11", "$70,002.49"};
    // No years before the move compares a year's rent with no owning at all: refused, blank.
    QTest::newRow("moving at once is no comparison")
        << QList<double>{950, 3.5, 0, 5000, 4.5, 7, 30, 33, 1.2, 7, 500, 7} << QStringList(8, QString());
    // Ten years in the home on a five-year loan: five years of payments, not ten.
    QTest::newRow("years before moving beyond the loan term")
        << QList<double>{950, 3.5, 10, 5000, 4.5, 7, 5, 33, 1.2, 7, 500, 7}
        << QStringList{"$133,737.88", "$7,834.96",  "$52,977.00",   "$30,306.96",
                       "$46,400.92",  "$55,000.04", "-$130,902.92", "$185,902.96"};
    QTest::newRow("loan term 0 is no loan")
        << QList<double>{950, 3.5, 5, 5000, 4.5, 7, 0, 33, 1.2, 7, 500, 7} << QStringList(8, QString());
    QTest::newRow("negative loan rate")
        << QList<double>{950, 3.5, 5, 5000, 4.5, -1, 30, 33, 1.2, 7, 500, 7} << QStringList(8, QString());
}

void TestRvbCalculations::calcRVB() {
    QFETCH(QList<double>, inputs);
    QFETCH(QStringList, results);
    RvbSheet s;
    const auto fields = Inputs(s);
    for (qsizetype i = 0; i < inputs.size(); ++i)
        *fields[size_t(i)] = inputs[i];
    Recalculate(s, PreferredValues());
    QStringList got;
    for (MaskedValue* v : Results(s))
        got << T(*v);
    QCOMPARE(got, results);
}

void TestRvbCalculations::affordablePrice_data() {
    QTest::addColumn<double>("loan");
    QTest::addColumn<double>("price");
    QTest::newRow("cents go up to the next dollar") << 142792.19 << 147793.0;
    QTest::newRow("a cent above a dollar goes up") << 1000.01 << 6001.0;
    QTest::newRow("an odd whole dollar stays") << 999.0 << 5999.0;
    QTest::newRow("an even whole dollar stays") << 360000.0 << 365000.0;
    QTest::newRow("a rounding error below a dollar stays") << 360000.0000001 << 365000.0;
}

void TestRvbCalculations::affordablePrice() {
    QFETCH(double, loan);
    QFETCH(double, price);
    QCOMPARE(AffordablePrice(loan, 5000), price);
}

void TestRvbCalculations::growthBeyondItsRangeIsNamed() {
    RvbSheet s;
    LoadRvbValues(s, true, StartDateOf(2024, 7));
    s.edtRVBPropertyAppreciation = 999;  // would overflow over 300 years
    s.edtRVBTerm = 300;
    const Recalculation result = Recalculate(s, PreferredValues());
    QVERIFY(s.edtRVBGain.blank());
    QCOMPARE(s.edtRVBTerm.value(), 300.0);
    try {
        result.raise();
        QFAIL("no input was named");
    } catch (const InputError& e) {
        QCOMPARE(QString::fromStdString(e.field()), QString("edtRVBTerm"));
    }
}

QTEST_APPLESS_MAIN(TestRvbCalculations)
#include "tst_rvbcalculations.moc"
