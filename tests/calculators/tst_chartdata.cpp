#include <QTest>

#include "calculators/amort/AmortCalculations.h"
#include "calculators/ppc/PpcCalculations.h"
#include "calculators/rc/RcCalculations.h"
#include "calculators/rvb/RvbCalculations.h"

#include "calculators/CalculatorState.h"

// The charts' series against the schedules and results they follow.
class TestChartData : public QObject {
    Q_OBJECT
private slots:
    void amortMonthly();
    void amortYearly();
    void refinancingSavings();
    void rentVersusBuyByYear();
    void prepaymentBalances();
    void emptyBeforeACalculation();
};

namespace {

const ChartSeries& Named(const ChartData& chart, const std::string& name) {
    for (const ChartSeries& series : chart.series) {
        if (series.name == name)
            return series;
    }
    qFatal("no series %s", name.c_str());
}

double Cell(const AmortSheet& s, size_t row, size_t column) {
    std::string text = s.grdAmortization.at(row).at(column);
    std::erase_if(text, [](char c) { return c == '$' || c == ','; });
    return std::stod(text);
}

// The sample loan with 5,000 on payments 1 to 12: repaid with payment 70.
AmortSheet SampleWithPrepayments() {
    AmortSheet s;
    PreferredValues prefs;
    s.edtMortAmt = 100000;
    s.edtIRate = 8.75;
    s.edtNumPmts = 360;
    Recalculate(s, prefs);
    SelectPrepaymentMode(s, AmortSheet::PrepaymentMode::Range);
    s.edtFromPmt = 1;
    s.edtToPmt = 12;
    s.edtExtraAmount = 5000;
    btnRecalcExtraClick(s);
    return s;
}

}  // namespace

void TestChartData::amortMonthly() {
    const AmortSheet s = SampleWithPrepayments();
    const ChartData chart = AmortChart(s);
    QCOMPARE(chart.xTitle, std::string("Month"));
    const ChartSeries& with = Named(chart, "Balance");
    const ChartSeries& without = Named(chart, "Without prepayments");
    const ChartSeries& interest = Named(chart, "Interest paid");
    const ChartSeries& principal = Named(chart, "Principal paid");

    // From the principal at 0 to the payoff row of the grid; the plain loan runs its full term.
    QCOMPARE(with.points.size(), size_t(71));
    QCOMPARE(with.points.front().y, 100000.0);
    QCOMPARE(with.points[1].y, Cell(s, 0, 7));
    QCOMPARE(with.points.back().x, 70.0);
    QCOMPARE(with.points.back().y, 0.0);
    QCOMPARE(interest.points.back().y, Cell(s, 69, 5));
    QCOMPARE(principal.points.back().y, 100000.0);
    QCOMPARE(without.points.size(), size_t(361));
    QCOMPARE(without.points[70].y, 94769.54);  // still owed at the payoff month without prepayments
    QCOMPARE(without.points[1].y, 99942.47);
    QCOMPARE(without.points.back().y, 0.0);
}

void TestChartData::amortYearly() {
    AmortSheet s = SampleWithPrepayments();
    btnAnnualMonthlyClick(s);
    const ChartData chart = AmortChart(s);
    QCOMPARE(chart.xTitle, std::string("Year"));
    const ChartSeries& interest = Named(chart, "Interest paid");
    // One point per annual row: six loan years, the first year's interest as the annual grid sums it.
    QCOMPARE(interest.points.size(), s.grdAnnualAmortization.size() + 1);
    QCOMPARE(interest.points[1].y, 6255.92);
    QCOMPARE(Named(chart, "Balance").points.back().y, 0.0);
    QCOMPARE(Named(chart, "Without prepayments").points.size(), size_t(31));
}

void TestChartData::refinancingSavings() {
    RcSheet s;
    s.edtOldLoan = 150000;
    s.edtOldTerm = 360;
    s.edtOldInterestRate = 8;
    s.edtNewLoan = 150000;
    s.edtNewTerm = 360;
    s.edtNewInterestRate = 6;
    s.edtRefiClosingCosts = 3000;
    s.edtMonthsUntilSell = 60;
    Recalculate(s, PreferredValues());
    const ChartData chart = RcChart(s);
    const ChartSeries& savings = chart.series.at(0);
    QCOMPARE(savings.points.size(), size_t(61));
    QCOMPARE(savings.points.front().y, -3000.0);
    // The line ends at the payments saved the page shows, less the costs.
    QCOMPARE(savings.points.back().y,
             (s.edtTotalPaymentSaved.money() - s.edtRefiClosingCosts.money()).dollars());
    QVERIFY(chart.marker.has_value());
    QCOMPARE(chart.marker->x, 15.0);
    QVERIFY(savings.points[14].y < 0 && savings.points[15].y >= 0);
    QCOMPARE(chart.marker->y, savings.points[15].y);

    // A sale at the end of both loans: their last payments, which pay them off, are not the
    // level ones, and the line still ends at the total beside it.
    s.edtMonthsUntilSell = 360;
    Recalculate(s, PreferredValues());
    const ChartPoint end = RcChart(s).series.at(0).points.back();
    QVERIFY(end.y != 360 * s.edtPaymentSaved.value() - 3000);
    QCOMPARE(end.y, (s.edtTotalPaymentSaved.money() - s.edtRefiClosingCosts.money()).dollars());

    // A sale before the break-even marks nothing.
    s.edtMonthsUntilSell = 12;
    Recalculate(s, PreferredValues());
    QVERIFY(!RcChart(s).marker);
}

void TestChartData::rentVersusBuyByYear() {
    RvbSheet s;
    LoadRvbValues(s, true, StartDateOf(2024, 7));
    QVERIFY(Recalculate(s, PreferredValues()).computed());
    const ChartData chart = RvbChart(s);
    const ChartSeries& own = Named(chart, "Effective Gain of Owning");
    const ChartSeries& rent = Named(chart, "Actual Cost of Renting");
    QCOMPARE(own.points.size(), size_t(5));
    QCOMPARE(own.points.back().y, s.edtRVBValueOfPurchase.value());
    QCOMPARE(rent.points.back().y, s.edtRVBValueOfRenting.value());
    RvbSheet oneYear = s;
    oneYear.edtRVBTerm = 1;
    QVERIFY(Recalculate(oneYear, PreferredValues()).computed());
    QCOMPARE(own.points.front().x, 1.0);
    QCOMPARE(own.points.front().y, oneYear.edtRVBValueOfPurchase.value());
}

void TestChartData::prepaymentBalances() {
    CalculatorState state;
    state.prefs.DefaultValueSet = 1;
    ResetPPC(state, PreferredValueSet(state.prefs));
    QVERIFY(Recalculate(state.ppc, state.prefs).computed());
    const ChartData chart = PpcChart(state.ppc);
    const ChartSeries& with = Named(chart, "With extra payment");
    const ChartSeries& without = Named(chart, "Without extra payment");
    QCOMPARE(with.points.back().x, state.ppc.edtPPCNewTerm.value());
    QCOMPARE(with.points.back().y, 0.0);
    QCOMPARE(without.points.size(), size_t(361));
    QVERIFY(without.points[238].y > 0);
}

void TestChartData::emptyBeforeACalculation() {
    QVERIFY(AmortChart(AmortSheet()).series.empty());
    QVERIFY(PpcChart(PpcSheet()).series.empty());
    RvbSheet rvb;
    QVERIFY(RvbChart(rvb).series.at(0).points.empty());
}

QTEST_APPLESS_MAIN(TestChartData)
#include "tst_chartdata.moc"
