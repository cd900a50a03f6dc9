// The reports that print a grid row by row: the monthly and annual schedules and the loan spread
// chart. They copy the cells as the grid shows them and compute nothing.

#include <QStringList>

#include "calculators/amort/AdjustableRate.h"
#include "calculators/amort/AmortCalculations.h"
#include "calculators/amort/AmortSheet.h"
#include "calculators/ls/LsSheet.h"
#include "reports/ReportLayouts.h"
#include "reports/ReportText.h"

using namespace ReportText;

namespace {

using Rows = std::vector<std::vector<std::string>>;

struct Column {
    const char* title;
    double left, width;
    ReportAlign align;
};

constexpr double ChartHeight = 220;

bool HasFirstPayment(const Rows& rows) {
    return !rows.empty() && !rows.front().empty() && rows.front().front() == "1";
}

// The loan values at the top of every page of both schedules.
void AddLoanHeader(Report& r, const AmortSheet& s) {
    auto pair = [](const char* caption, const MaskedValue& v, double left) {
        return std::vector<ReportCell>{Cell(caption, left, 0.22, ReportAlign::Right),
                                       Cell(Shown(v), left + 0.23, 0.26, ReportAlign::Left, true)};
    };
    std::vector<ReportCell> first = pair("Loan Amount:", s.edtMortAmt, 0);
    std::vector<ReportCell> rate = pair("Interest Rate:", s.edtIRate, 0.5);
    first.insert(first.end(), rate.begin(), rate.end());
    std::vector<ReportCell> second = pair("Number of Payments:", s.edtNumPmts, 0);
    std::vector<ReportCell> payment = pair("Payment Amount:", s.edtAmortPayment, 0.5);
    second.insert(second.end(), payment.begin(), payment.end());
    r.pageHeader.push_back(Line(first, 10));
    r.pageHeader.push_back(Line(second, 10));
    r.pageHeader.push_back(Gap(8));
}

// Column titles over the rows of every page ("\n" breaks a long title over two lines), then one body line per
// row, each cell in its column.
void AddTable(Report& r, const std::vector<Column>& columns, const Rows& rows) {
    std::vector<QStringList> titles;
    qsizetype lines = 1;
    for (const Column& c : columns) {
        titles.push_back(QString(c.title).split('\n'));
        lines = std::max(lines, titles.back().size());
    }
    for (qsizetype line = 0; line < lines; ++line) {
        std::vector<ReportCell> cells;
        for (size_t c = 0; c < columns.size(); ++c) {
            // Shorter titles sit on the lowest line, over their values.
            const qsizetype at = line - (lines - titles[c].size());
            if (at >= 0)
                cells.push_back(
                    Cell(titles[c][at], columns[c].left, columns[c].width, columns[c].align, true));
        }
        r.tableHeader.push_back(Line(cells, 8.5));
    }
    r.tableHeader.push_back(Rule());
    r.body.reserve(r.body.size() + rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        std::vector<ReportCell> cells;
        cells.reserve(columns.size());
        // A short row prints what it has.
        for (size_t c = 0; c < columns.size() && c < rows[i].size(); ++c)
            cells.push_back(Cell(Q(rows[i][c]), columns[c].left, columns[c].width, columns[c].align));
        r.body.push_back(Line(std::move(cells), 8.5));
        r.body.back().tableRow = true;
    }
}

// The columns of a schedule: the first two centred, the money columns right-aligned with the
// rest of the width shared equally (a small inset keeps the right edge off the frame).
std::vector<Column> ScheduleColumns(std::vector<const char*> titles, double firstWidth, double secondWidth) {
    std::vector<Column> columns{{titles[0], 0, firstWidth, ReportAlign::Center},
                                {titles[1], firstWidth, secondWidth, ReportAlign::Center}};
    const double money = (1 - firstWidth - secondWidth) / static_cast<double>(titles.size() - 2);
    for (size_t i = 2; i < titles.size(); ++i) {
        const double left = firstWidth + secondWidth + money * static_cast<double>(i - 2);
        columns.push_back({titles[i], left, money - 0.01, ReportAlign::Right});
    }
    return columns;
}

// The schedule's totals under its rows: captions over their values, in equal columns.
void AddTotals(Report& r, const std::vector<ScheduleTotal>& totals) {
    if (totals.empty())
        return;
    std::vector<ReportCell> captions, values;
    const double width = 1.0 / static_cast<double>(totals.size());
    for (size_t i = 0; i < totals.size(); ++i) {
        const double left = width * static_cast<double>(i);
        captions.push_back(Cell(Q(totals[i].caption), left, width - 0.01, ReportAlign::Right));
        values.push_back(Cell(Q(totals[i].value), left, width - 0.01, ReportAlign::Right, true));
    }
    // The totals stay with the last row they add up.
    if (!r.body.empty())
        r.body.back().keepWithNext = true;
    r.body.push_back(Rule());
    r.body.back().keepWithNext = true;
    r.body.push_back(Line(std::move(captions), 8.5));
    r.body.back().keepWithNext = true;
    r.body.push_back(Line(std::move(values), 8.5));
}

// An adjustable rate's results and the Loan Estimate's "Adjustable Interest Rate (AIR) Table".
void AddAdjustableRate(Report& r, const AmortSheet& s) {
    if (!s.cbAdjustable)
        return;
    r.body.push_back(Gap(10));
    const size_t first = r.body.size();
    r.body.push_back(Line({Cell("Adjustable Interest Rate (AIR) Table", 0, 1, ReportAlign::Left, true)}, 10));
    r.body.push_back(Rule(0, 0.6));
    // Captions on the left, values after them; a line without a value heads the lines under it.
    auto line = [&r](const QString& caption, const QString& value, bool heading) {
        std::vector<ReportCell> cells{Cell(caption, heading ? 0 : 0.03, 0.37, ReportAlign::Left, heading)};
        if (!value.isEmpty())
            cells.push_back(Cell(value, 0.4, 0.6, ReportAlign::Left, true));
        r.body.push_back(Line(std::move(cells), 9));
    };
    for (const AirTableLine& air : AirTable(s))
        line(Q(air.caption), Q(air.value), air.value.empty());
    r.body.push_back(Rule(0, 0.6));
    r.body.push_back(Gap(6));
    const std::pair<const char*, const MaskedValue*> results[] = {
        {"Payment After the First Change", &s.edtArmFirstChangePmt},
        {"Highest Payment (Worst Case)", &s.edtArmMaxPmt},
        {"First Paid at Payment #", &s.edtArmMaxPmtAt},
        {"Total Interest", &s.edtArmTotalInterest},
    };
    for (const auto& [caption, value] : results) {
        if (!value->blank())
            line(caption, Shown(*value), false);
    }
    if (!s.lblArmSentence.empty())
        r.body.push_back(Line({Cell(Q(s.lblArmSentence), 0, 1)}, 9));
    // The table and its results go over to the next page together.
    for (size_t i = first; i + 1 < r.body.size(); ++i)
        r.body[i].keepWithNext = true;
}

// The schedule's column titles, with the rate's when the rows carry one.
std::vector<const char*> WithRateTitle(std::vector<const char*> titles, bool rates, const char* title) {
    if (rates)
        titles.push_back(title);
    return titles;
}

// A schedule with the loan on every page and the grid's rows; nothing unless row 1 is payment 1.
std::optional<Report> ScheduleReport(const AmortSheet& s, const Rows& rows, const QString& title,
                                     const QString& subject, const std::vector<Column>& columns,
                                     const std::vector<ScheduleTotal>& totals = {}) {
    if (!HasFirstPayment(rows))
        return std::nullopt;
    Report r;
    r.title = title;
    r.previewTitle = "Preview of " + subject;
    r.progressTitle = "Preparing " + subject;
    r.pageNumbers = true;
    AddLoanHeader(r, s);
    AddTable(r, columns, rows);
    AddTotals(r, totals);
    AddAdjustableRate(r, s);
    r.body.push_back(Gap(10));
    r.body.back().keepWithNext = true;
    r.body.push_back(Picture(ReportPictureName::Amortization, ChartHeight));
    return r;
}

}  // namespace

std::optional<Report> AmortizationReport(const AmortSheet& s) {
    const bool rates = !s.armRowRates.empty();
    return ScheduleReport(
        s, WithRates(s.grdAmortization, s.armRowRates), "Loan Amortization Schedule", "Amortization Schedule",
        // Nine columns leave the totals' titles room for one word a line.
        ScheduleColumns(WithRateTitle({"PMT", "Month", "Principal", "Interest",
                                       rates ? "Total\nPrincipal" : "Total Principal",
                                       rates ? "Total\nInterest" : "Total Interest", "Prepayment", "BALANCE"},
                                      rates, "Rate"),
                        0.07, 0.12),
        ScheduleTotals(s));
}

std::optional<Report> AnnualAmortizationReport(const AmortSheet& s) {
    const bool rates = !s.armYearRates.empty();
    return ScheduleReport(s, WithRates(s.grdAnnualAmortization, s.armYearRates),
                          "Annual Amortization Schedule", "Annual Amortization Schedule",
                          ScheduleColumns(WithRateTitle({"Year", "Period", "Principal Paid\nDuring Period",
                                                         "Interest Paid\nDuring Period",
                                                         "Total Paid\nDuring Period", "Balance at\nYear End"},
                                                        rates, "Rate at\nYear End"),
                                          0.07, 0.19));
}

Report LoanSpreadReport(const LsSheet& s) {
    Report r;
    r.previewTitle = "Preview of Loan Spread Calculations";
    r.progressTitle = "Preparing Loan Spread Calculations";
    using Increment = const std::string LsSheet::*;
    struct Mode {
        const char* title;
        int lines[3];  // 0 loan, 1 rate, 2 term, 3 payment
        const char* x;
        Increment xStep;
        const char* y;
        Increment yStep;
    };
    constexpr Increment Loan = &LsSheet::LoanIncrementText, Rate = &LsSheet::RateIncrementText,
                        Payment = &LsSheet::PaymentIncrementText;
    static const Mode modes[] = {
        {"Chart of Monthly Payments",
         {0, 1, 2},
         "Loan Amounts incremented by ",
         Loan,
         "Interest Rates incremented by ",
         Rate},
        {"Chart of Loan Amounts",
         {2, 1, 3},
         "Payment Amounts incremented by ",
         Payment,
         "Interest Rates incremented by ",
         Rate},
        {"Chart of Interest Rates",
         {0, 3, 2},
         "Loan Amounts incremented by ",
         Loan,
         "Payment Amounts incremented by ",
         Payment},
        {"Chart of Terms in Months",
         {0, 1, 3},
         "Loan Amounts incremented by ",
         Loan,
         "Payment Amounts incremented by ",
         Payment},
    };
    // With no calculation chosen the chart has an empty title and no header lines.
    if (s.LoanSpreadMode >= 0 && s.LoanSpreadMode <= 3) {
        const Mode& m = modes[s.LoanSpreadMode];
        r.title = m.title;
        const std::pair<const char*, QString> values[] = {
            {"Loan Amount:", Currency(s.edtLoan)},
            {"Interest Rate:", Number(s.edtInterest) + "%"},
            {"Term:", Number(s.edtTerm) + " months"},
            {"Payment:", Currency(s.edtPayment)},
        };
        const std::pair<const char*, QString> totals[] = {
            {"Total Interest Paid:", Currency(s.edtInterestPaid)},
            {"Total Amount Paid:", Currency(s.edtTotalPaid)},
        };
        for (int i = 0; i < 3; ++i) {
            const auto& [caption, value] = values[m.lines[i]];
            std::vector<ReportCell> cells{Cell(caption, 0, 0.2, ReportAlign::Right),
                                          Cell(value, 0.21, 0.25, ReportAlign::Left, true)};
            if (i < 2) {
                cells.push_back(Cell(totals[i].first, 0.5, 0.22, ReportAlign::Right));
                cells.push_back(Cell(totals[i].second, 0.73, 0.25, ReportAlign::Left, true));
            }
            r.pageHeader.push_back(Line(cells, 10));
        }
        r.pageHeader.push_back(Gap(6));
        r.pageHeader.push_back(Line({Cell(m.x + Q(s.*m.xStep), 0, 1, ReportAlign::Center)}));
        r.pageHeader.push_back(Line({Cell(m.y + Q(s.*m.yStep), 0, 1, ReportAlign::Center)}));
        r.pageHeader.push_back(Gap(6));
    }
    // Every row of the grid, its heading row first, in eight equal centred columns.
    for (size_t i = 0; i < s.grdLS.size(); ++i) {
        std::vector<ReportCell> cells;
        for (size_t c = 0; c < s.grdLS[i].size() && c < 8; ++c)
            cells.push_back(Cell(Q(s.grdLS[i][c]), static_cast<double>(c) / 8, 1.0 / 8, ReportAlign::Center,
                                 i == 0 || c == 0));
        r.body.push_back(Line(std::move(cells), 9));
    }
    return r;
}
