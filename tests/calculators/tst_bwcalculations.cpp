#include <QTest>

#include "calculators/CalculatorState.h"
#include "calculators/InputError.h"
#include "calculators/bw/BwCalculations.h"

// The biweekly payments calculator on its sheet: worked loans, zero rates and terms, and the
// silent reset after a floating-point error.
class TestBw : public QObject {
    Q_OBJECT
private slots:
    void calculates_data();
    void calculates();
    void impossibleInputsBlankTheResults_data();
    void impossibleInputsBlankTheResults();
    void resetLoadsTheValueSetItNames_data();
    void resetLoadsTheValueSetItNames();
};

namespace {

QString T(const MaskedValue& v) {
    return QString::fromStdString(v.text());
}

// Every field of the page in its order on screen, as it shows.
QStringList Shown(const BwSheet& s) {
    return {T(s.edtMortgageAmount),       T(s.edtMortgageInterest),      T(s.edtMortgagePeriods),
            T(s.edtMortgagePayments),     T(s.edtMortgageTotalPaid),     T(s.edtMortgageCostOfLoan),
            T(s.edtMortgageHalfPayments), T(s.edtMortgageHalfTotalPaid), T(s.edtMortgageHalfCostOfLoan),
            T(s.edtTimeSavedMonths),      T(s.edtTimeSavedYears),        T(s.edtInterestSaved)};
}

const QStringList SampleTexts = {"$100,000.00", "8.7500%",     "360",     "$786.70",
                                 "$283,212.97", "$183,212.97", "$393.35", "$226,541.05",
                                 "$126,541.05", "94.19",       "7.85",    "$56,671.92"};
const QStringList ZeroTexts = {"$0.00", "0.0000%", "0",     "$0.00", "$0.00", "$0.00",
                               "$0.00", "$0.00",   "$0.00", "0.00",  "0.00",  "$0.00"};

void Enter(BwSheet& s, double amount, double rate, double term) {
    s.edtMortgageAmount = amount;
    s.edtMortgageInterest = rate;
    s.edtMortgagePeriods = term;
}

}  // namespace

void TestBw::calculates_data() {
    QTest::addColumn<double>("amount");
    QTest::addColumn<double>("rate");
    QTest::addColumn<double>("term");
    QTest::addColumn<QStringList>("expected");

    // The sample case: its results are the sample values of the page.
    QTest::newRow("sample loan recomputes the sample values") << 100000.0 << 8.75 << 360.0 << SampleTexts;
    // 786.71 halves to 393.355, paid as 393.36 every two weeks. The rounded-up monthly payment
    // leaves a last payment of a few dollars less, so the total is below 360 payments.
    QTest::newRow("odd-cent payment pays its half rounded up")
        << 100001.0 << 8.75 << 360.0
        << QStringList{"$100,001.00", "8.7500%",     "360",         "$786.71", "$283,212.38", "$183,211.38",
                       "$393.36",     "$226,536.01", "$126,535.01", "94.20",   "7.85",        "$56,676.37"};
    // Years from the months as shown: 22.28 / 12 = 1.8567.
    QTest::newRow("fifteen-year loan")
        << 250000.0 << 6.5 << 180.0
        << QStringList{"$250,000.00", "6.5000%",     "180",         "$2,177.77", "$391,998.15", "$141,998.15",
                       "$1,088.89",   "$372,110.05", "$122,110.05", "22.28",     "1.86",        "$19,888.10"};
    // 26 half payments a year repay an interest-free loan in 12 / 13 of its term: 360 / 13 months
    // sooner, and the years follow the months shown (27.69 / 12 = 2.3075).
    QTest::newRow("zero rate divides the loan and saves a 13th of the term")
        << 120000.0 << 0.0 << 360.0
        << QStringList{"$120,000.00", "0.0000%",     "360",   "$333.33", "$120,000.00", "$0.00",
                       "$166.67",     "$120,000.00", "$0.00", "27.69",   "2.31",        "$0.00"};
    // No payments: both interest fields show minus the loan, nothing is saved.
    // Nothing to repay: no time saved (not the whole term).
    QTest::newRow("zero loan saves no time")
        << 0.0 << 8.75 << 360.0 << QStringList{"$0.00", "8.7500%", "360",   "$0.00", "$0.00", "$0.00",
                                               "$0.00", "$0.00",   "$0.00", "0.00",  "0.00",  "$0.00"};
}

void TestBw::calculates() {
    QFETCH(double, amount);
    QFETCH(double, rate);
    QFETCH(double, term);
    QFETCH(QStringList, expected);
    CalculatorState state;
    LoadBwValues(state.bw, false, state.date);
    Enter(state.bw, amount, rate, term);
    QVERIFY(Recalculate(state.bw, state.prefs).computed());
    QCOMPARE(Shown(state.bw), expected);
    // A second run (leaving a result field) changes nothing.
    QVERIFY(Recalculate(state.bw, state.prefs).computed());
    QCOMPARE(Shown(state.bw), expected);
}

void TestBw::impossibleInputsBlankTheResults_data() {
    QTest::addColumn<double>("amount");
    QTest::addColumn<double>("rate");
    QTest::addColumn<double>("term");
    QTest::addColumn<QString>("field");
    QTest::newRow("rate beyond 100 %") << 0.03 << 500.0 << 360.0 << "edtMortgageInterest";
    QTest::newRow("negative rate") << 1000.0 << -1.0 << 360.0 << "edtMortgageInterest";
    QTest::newRow("no term") << 100000.0 << 8.75 << 0.0 << "edtMortgagePeriods";
}

void TestBw::impossibleInputsBlankTheResults() {
    QFETCH(double, amount);
    QFETCH(double, rate);
    QFETCH(double, term);
    QFETCH(QString, field);
    CalculatorState state;
    Enter(state.bw, amount, rate, term);
    state.bw.edtInterestSaved = 12.34;
    const Recalculation result = Recalculate(state.bw, state.prefs);
    QVERIFY(!result.computed());
    QCOMPARE(state.bw.edtMortgageAmount.value(), amount);
    QCOMPARE(state.bw.edtMortgageInterest.value(), rate);
    QCOMPARE(state.bw.edtMortgagePeriods.value(), term);
    for (const MaskedValue* v : {&state.bw.edtMortgagePayments, &state.bw.edtMortgageCostOfLoan,
                                 &state.bw.edtInterestSaved, &state.bw.edtTimeSavedYears})
        QCOMPARE(QString::fromStdString(v->text()), QString());
    try {
        result.raise();
        QFAIL("no input error");
    } catch (const InputError& e) {
        QCOMPARE(QString::fromStdString(e.field()), field);
    }
}

void TestBw::resetLoadsTheValueSetItNames_data() {
    QTest::addColumn<int>("valueSet");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("samples") << 1 << SampleTexts;
    QTest::newRow("zeros") << 0 << ZeroTexts;
}

void TestBw::resetLoadsTheValueSetItNames() {
    QFETCH(int, valueSet);
    QFETCH(QStringList, expected);
    CalculatorState state;
    state.prefs.DefaultValueSet = valueSet;
    Enter(state.bw, 5, 5, 5);
    QVERIFY(Recalculate(state.bw, state.prefs).computed());
    ResetBW(state, PreferredValueSet(state.prefs));
    QCOMPARE(Shown(state.bw), expected);
}

QTEST_APPLESS_MAIN(TestBw)
#include "tst_bwcalculations.moc"
