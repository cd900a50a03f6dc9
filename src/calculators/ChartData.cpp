#include "calculators/ChartData.h"

#include <utility>

namespace {

// The rows a chart samples: every row until the payoff, or the last row of each loan year.
std::vector<const TPayment*> Steps(const TMortgage& m, ScheduleSteps steps) {
    std::vector<const TPayment*> rows;
    for (const TPayment& row : m.Payments()) {
        if (row.Principal == 0 && row.Balance == 0)
            break;  // repaid before this row
        rows.push_back(&row);
    }
    if (steps == ScheduleSteps::Monthly || rows.empty())
        return rows;
    std::vector<const TPayment*> years;
    for (size_t k = 0; k < rows.size(); ++k) {
        const bool last = k + 1 == rows.size();
        // Undated schedules count loan years of twelve payments.
        const bool yearEnd = m.IsDated() ? rows[k]->Month == 12 : rows[k]->PaymentNumber % 12 == 0;
        if (yearEnd || last)
            years.push_back(rows[k]);
    }
    return years;
}

template <typename Value>
ChartSeries Series(const TMortgage& m, ScheduleSteps steps, std::string name, double start, Value value) {
    ChartSeries series;
    series.name = std::move(name);
    series.points = {{0, start}};
    const std::vector<const TPayment*> rows = Steps(m, steps);
    for (size_t k = 0; k < rows.size(); ++k) {
        const double x = steps == ScheduleSteps::Monthly ? rows[k]->PaymentNumber : double(k + 1);
        series.points.push_back({x, value(*rows[k])});
    }
    return series;
}

}  // namespace

ChartSeries BalanceSeries(const TMortgage& m, ScheduleSteps steps, std::string name) {
    return Series(m, steps, std::move(name), m.Principal(), [](const TPayment& row) { return row.Balance; });
}

ChartSeries CumulativeSeries(const TMortgage& m, ScheduleSteps steps, Cumulative what, std::string name) {
    return Series(m, steps, std::move(name), 0, [what](const TPayment& row) {
        return what == Cumulative::Interest ? row.TotalInterest : row.TotalPrincipal;
    });
}

ChartSeries PaymentSeries(const TMortgage& m, ScheduleSteps steps, std::string name) {
    ChartSeries series = Series(m, steps, std::move(name), 0, DuePayment);
    // No payment before the first: the line starts at payment 1.
    series.points.erase(series.points.begin());
    series.rightScale = true;
    return series;
}

TMortgage WithoutPrepayments(const TMortgage& m) {
    TMortgage without = m;  // the same rates, an adjustable rate's changes included
    without.ClearPrepayments();
    return without;
}

ChartSeries BalanceWithoutPrepayments(const TMortgage& m, ScheduleSteps steps, std::string name) {
    ChartSeries series = BalanceSeries(WithoutPrepayments(m), steps, std::move(name));
    series.dashed = true;
    return series;
}
