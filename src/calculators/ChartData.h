#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/MortLib.h"

// What a chart shows, worked out from a sheet: the pages draw it, reports print it.
struct ChartPoint {
    double x = 0;
    double y = 0;
};

struct ChartSeries {
    std::string name;
    std::vector<ChartPoint> points;
    // Drawn dashed over the others, so a line it covers still shows (the same loan without
    // prepayments over the balance with them).
    bool dashed = false;
    // Drawn against a scale of its own on the right: amounts far smaller than the others, such
    // as payments beside a balance.
    bool rightScale = false;
};

// What x counts, for the steps of its axis: months are marked by whole years of them.
enum class ChartUnit { Months, Years };

struct ChartData {
    std::string xTitle;  // what x counts: "Payment", "Year", "Month"
    ChartUnit xUnit = ChartUnit::Months;
    std::vector<ChartSeries> series;
    std::optional<ChartPoint> marker;  // a point to mark, such as a break-even month
    std::string markerName;
};

// A schedule's rows by payment, or by loan year (the first runs to December, the last to the
// final payment); rows after the loan is repaid are left out. x is the payment or year number.
enum class ScheduleSteps { Monthly, Yearly };

// The balance, starting with the principal at x = 0.
ChartSeries BalanceSeries(const TMortgage& schedule, ScheduleSteps steps, std::string name);
// Interest or principal paid so far, starting at 0.
enum class Cumulative { Interest, Principal };
ChartSeries CumulativeSeries(const TMortgage& schedule, ScheduleSteps steps, Cumulative what,
                             std::string name);
// The payment due on each row (its interest and principal, without the prepayment).
ChartSeries PaymentSeries(const TMortgage& schedule, ScheduleSteps steps, std::string name);
// The same loan without any prepayment.
TMortgage WithoutPrepayments(const TMortgage& schedule);
// Its balance, dashed, to draw over the balance with prepayments.
ChartSeries BalanceWithoutPrepayments(const TMortgage& schedule, ScheduleSteps steps, std::string name);
