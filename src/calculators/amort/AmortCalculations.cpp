#include "calculators/amort/AmortCalculations.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "calculators/CalculationRefusal.h"
#include "calculators/CalculatorState.h"
#include "calculators/FieldRanges.h"
#include "calculators/InputError.h"
#include "calculators/PreferredValues.h"
#include "calculators/amort/AdjustableRate.h"
#include "core/ConversionError.h"
#include "core/Money.h"
#include "core/NumberText.h"

namespace {

using Cells = std::vector<std::vector<std::string>>;

constexpr int kPmt = 0, kMonth = 1, kPrincipal = 2, kInterest = 3, kPrepayment = 6, kBalance = 7;

std::string_view TrimRight(std::string_view s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\r' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

const std::string& Cell(const std::vector<std::string>& row, int column) {
    static const std::string empty;
    return column < int(row.size()) ? row[size_t(column)] : empty;
}

// Cells the engine wrote never come near; a sum that would wrap is text no schedule holds.
void Add(std::int64_t& sum, std::int64_t cents) {
    if (__builtin_add_overflow(sum, cents, &sum))
        throw ConversionError("the schedule's amounts add up to more than a sum can hold");
}

std::string IntText(long long value) {
    return std::to_string(value);
}

std::string MonthCellText(const TPayment& row) {
    std::string month = row.Month >= 1 && row.Month <= 12 ? std::string(ShortMonthNames[row.Month - 1]) : "";
    return month + " " + IntText(row.Year);
}

}  // namespace

// Negative amounts (a negative loan or rate) are shown in parentheses; they are read back as
// negative instead of failing.
std::int64_t ScheduleCellCents(const std::string& cell) {
    bool negative = cell.size() >= 2 && cell.front() == '(' && cell.back() == ')';
    std::string_view money = negative ? std::string_view(cell).substr(1, cell.size() - 2) : cell;
    double value = ChangeCurrencyStringToFloat(money);
    if (!(std::fabs(value) < ScheduleAmountLimit))
        throw ConversionError("\"" + cell + "\" is beyond any amount of a schedule");
    const std::int64_t cents = Money::FromDollars(value).cents();
    return negative ? -cents : cents;
}

bool HasSchedule(const AmortSheet& s) {
    if (s.grdAmortization.empty())
        return false;
    const std::string& pmt = Cell(s.grdAmortization.front(), kPmt);
    if (pmt.empty())
        return false;
    for (char c : pmt) {
        if (c < '0' || c > '9')
            return false;
    }
    return pmt.find_first_not_of('0') != std::string::npos;
}

void CreatePrepaymentList(AmortSheet& s) {
    std::string list;
    list.reserve(s.grdAmortization.size() * 16);
    for (const auto& row : s.grdAmortization) {
        list += Cell(row, kPmt);
        list += ' ';
        list += Cell(row, kPrepayment);
        list += '\n';
    }
    s.memPrepayments = std::move(list);
}

std::vector<std::pair<int, double>> ReadPrepaymentList(std::string_view list) {
    std::vector<std::pair<int, double>> prepayments;
    while (!list.empty()) {
        size_t end = list.find('\n');
        std::string_view line = list.substr(0, end);
        list = end == std::string_view::npos ? std::string_view() : list.substr(end + 1);

        size_t blank = line.find(' ');
        if (blank == std::string_view::npos)
            continue;
        std::string_view amount = TrimRight(line.substr(blank + 1));
        if (amount.size() < 2)
            continue;             // no amount at all
        amount.remove_prefix(1);  // the "$"
        std::int64_t tenThousandths = TextToCurrency(amount);
        if (tenThousandths == 0)
            continue;
        int payment = ParseInteger(line.substr(0, blank));
        prepayments.emplace_back(payment, static_cast<double>(tenThousandths) / 10000);
    }
    return prepayments;
}

void FillGrdAmortization(AmortSheet& s) {
    s.edtAmortPayment = s.engine.Payment();
    Cells rows;
    rows.reserve(s.engine.Payments().size());
    for (const TPayment& p : s.engine.Payments()) {
        if (p.Principal == 0 && p.Balance == 0)
            break;  // paid off: the rows after it are not shown
        rows.push_back({IntText(p.PaymentNumber), MonthCellText(p), LongMoneyText(p.Principal),
                        LongMoneyText(p.Interest), LongMoneyText(p.TotalPrincipal),
                        LongMoneyText(p.TotalInterest), LongMoneyText(p.Prepayment),
                        LongMoneyText(p.Balance)});
    }
    if (rows.empty())
        rows.push_back(std::vector<std::string>(8, " "));
    s.grdAmortization = std::move(rows);
}

void FillGrdAnnualAmortization(AmortSheet& s) {
    s.grdAnnualAmortization.clear();
    if (!HasSchedule(s))
        return;
    const Cells& monthly = s.grdAmortization;
    const std::string& firstMonthCell = Cell(monthly.front(), kMonth);
    const std::string firstMonth = ParseMonth(firstMonthCell);
    const int firstMonthNumber = ShortMonthNumber(firstMonth);
    if (firstMonthNumber == 0)
        throw ConversionError("'" + firstMonthCell + "' is not a month of the schedule");
    const int firstYear = ParseInteger(ParseYear(firstMonthCell));

    const int rows = int(monthly.size());
    const int monthsInFirstYear = 13 - firstMonthNumber;
    const int a = rows < monthsInFirstYear ? rows : monthsInFirstYear;
    const int fullYears = (rows - a) / 12;
    const int lastMonths = (rows - a) % 12;

    Cells annual;
    annual.reserve(size_t(fullYears + 2));
    int next = 0;  // the next monthly row to sum
    auto addYear = [&](int months, std::string period) {
        std::int64_t principal = 0, interest = 0, total = 0;
        for (int i = 0; i < months; ++i, ++next) {
            Add(principal, ScheduleCellCents(Cell(monthly[size_t(next)], kPrincipal)));
            Add(interest, ScheduleCellCents(Cell(monthly[size_t(next)], kInterest)));
        }
        Add(total, principal);
        Add(total, interest);
        auto money = [](std::int64_t cents) { return MoneyText(static_cast<double>(cents) / 100); };
        // Documents never needed the balance cell to read; one that is no amount shows blank.
        std::string balance;
        try {
            balance = money(ScheduleCellCents(Cell(monthly[size_t(next - 1)], kBalance)));
        } catch (const ConversionError&) {
        }
        annual.push_back({IntText(int(annual.size()) + 1), std::move(period), money(principal),
                          money(interest), money(total), std::move(balance)});
    };
    auto monthAndYear = [](const std::string& cell) { return ParseMonth(cell) + " " + ParseYear(cell); };

    const std::string year = IntText(firstYear);
    std::string firstPeriod;
    if (a < monthsInFirstYear) {
        // The schedule ends inside its first calendar year: the period ends at its last month.
        firstPeriod = a == 1 ? firstMonth + " " + year
                             : firstMonth + " - " + monthAndYear(Cell(monthly[size_t(a - 1)], kMonth));
    } else {
        firstPeriod = firstMonthNumber == 12 ? "Dec " + year : firstMonth + " - Dec " + year;
    }
    addYear(a, std::move(firstPeriod));
    for (int y = 1; y <= fullYears; ++y)
        addYear(12, "Jan - Dec " + IntText(static_cast<long long>(firstYear) + y));
    if (lastMonths > 0) {
        addYear(lastMonths, lastMonths == 1
                                ? "Jan " + IntText(static_cast<long long>(firstYear) + fullYears + 1)
                                : "Jan - " + monthAndYear(Cell(monthly.back(), kMonth)));
    }
    s.grdAnnualAmortization = std::move(annual);
}

std::vector<ScheduleTotal> ScheduleTotals(const AmortSheet& s) {
    if (!HasSchedule(s))
        return {};
    std::int64_t principal = 0, interest = 0, prepayments = 0;
    try {
        for (const auto& row : s.grdAmortization) {
            Add(principal, ScheduleCellCents(Cell(row, kPrincipal)));
            Add(interest, ScheduleCellCents(Cell(row, kInterest)));
            Add(prepayments, ScheduleCellCents(Cell(row, kPrepayment)));
        }
    } catch (const ConversionError&) {
        return {};  // a damaged document's rows: no totals rather than wrong ones
    }
    const auto& last = s.grdAmortization.back();
    const std::int64_t finalPayment =
        ScheduleCellCents(Cell(last, kPrincipal)) + ScheduleCellCents(Cell(last, kInterest));
    auto money = [](std::int64_t cents) { return LongMoneyText(static_cast<double>(cents) / 100); };
    return {{"Payments", IntText(static_cast<long long>(s.grdAmortization.size()))},
            {"Total Principal", money(principal)},
            {"Total Interest", money(interest)},
            {"Total Prepayments", money(prepayments)},
            {"Final Payment", money(finalPayment)}};
}

void CheckAmort(const AmortSheet& s) {
    RequireInRange({&s.edtMortAmt, &s.edtIRate, &s.edtNumPmts});
    CheckArm(s);
}

namespace {

// The month of the first payment the schedule starts from: the month box's, or when it names no
// month the one the last schedule used. Throws CalculationRefusal for a first payment date no
// schedule can start on.
int FirstPaymentMonth(const AmortSheet& s, const PreferredValues& prefs) {
    const int year = s.edtYear.toInt();
    // Later years would give month cells that no longer read back.
    const FieldRange years = *RangeOf(s.edtYear.name());
    if (!years.contains(year))
        throw CalculationRefusal(OutOfRangeMessage(FirstPaymentYearLabel, years));
    int month = ShortMonthNumber(s.cbMonth);
    if (month == 0)
        month = prefs.Month;
    if (month < 1 || month > 12)
        throw CalculationRefusal(FirstPaymentMonthMessage);
    // The last payment must fall in December 9999 at the latest: the first payment year is held
    // to the years that leave room for the whole term.
    // (A term outside its own range is named by CheckAmort.)
    const FieldRange terms = *RangeOf(s.edtNumPmts.name());
    const int payments =
        std::clamp(s.edtNumPmts.toInt(), static_cast<int>(terms.min), static_cast<int>(terms.max));
    const long long lastFirstYear =
        (static_cast<long long>(years.max) * 12 + 11 - (month - 1) - (payments - 1)) / 12;
    if (year > lastFirstYear && lastFirstYear >= years.min)
        throw CalculationRefusal(OutOfRangeMessage(
            FirstPaymentYearLabel, FieldRange{years.min, static_cast<double>(lastFirstYear), years.unit}));
    return month;
}

// The grids, the prepayment list and an adjustable rate's figures from the engine's rows.
void ShowSchedule(AmortSheet& s) {
    FillGrdAmortization(s);
    FillGrdAnnualAmortization(s);
    CreatePrepaymentList(s);
    FillArmResults(s);
}

}  // namespace

Recalculation Recalculate(AmortSheet& s, const PreferredValues& prefs) {
    Recalculation result;
    try {
        const int month = FirstPaymentMonth(s, prefs);
        s.btnAddExtraEnabled = true;
        CheckAmort(s);
        // The prepayments the schedule applied last (a document's rows, the panel's, ...).
        const auto prepayments = ReadPrepaymentList(s.memPrepayments);
        s.engine.Create(s.edtNumPmts.toInt(), s.edtMortAmt, s.edtIRate / 100, 12, month, s.edtYear.toInt());
        ApplyAdjustableRate(s);
        if (!prepayments.empty()) {
            // All at once: one recomputation and at most one notice for numbers beyond the term.
            const PrepaymentResult applied = s.engine.SetPrepayments(prepayments);
            if (!applied)
                result.notices.push_back(applied.notice);
        }
        ShowSchedule(s);
    } catch (...) {
        // No rows of an earlier loan (a document's, say) stand beside the new inputs; the
        // prepayment list stays for the next schedule that can be made.
        s.engine = TMortgage();
        FillGrdAmortization(s);
        FillGrdAnnualAmortization(s);
        s.edtAmortPayment.clear();
        ClearArmResults(s);
        result.error = std::current_exception();
    }
    return result;
}

void RememberFirstPayment(const AmortSheet& s, PreferredValues& prefs) {
    if (s.engine.Payments().empty())
        return;
    prefs.Month = s.engine.StartMonth();
    prefs.Year = s.engine.StartYear();
}

void cbMonthChange(AmortSheet& s, std::string_view text) {
    s.cbMonth = ShortMonthNumber(text) != 0 ? std::string(text) : std::string("Jan");
}

void btnExtraClick(AmortSheet& s) {
    if (HasSchedule(s))
        s.pnlAddExtraVisible = true;
}

void SelectPrepaymentMode(AmortSheet& s, AmortSheet::PrepaymentMode mode) {
    s.prepaymentMode = mode;
    if (mode == AmortSheet::PrepaymentMode::Single)
        s.lblFromPmt = "Payment #";
    else if (mode == AmortSheet::PrepaymentMode::Range || mode == AmortSheet::PrepaymentMode::Yearly)
        s.lblFromPmt = "From Payment #";
}

PrepaymentTargets PrepaymentTargetsOf(const AmortSheet& s) {
    using Mode = AmortSheet::PrepaymentMode;
    PrepaymentTargets targets;
    const int n = s.engine.NumberOfPayments();
    const int first = s.edtFromPmt.toInt();
    int last = n;
    if (n < 1)
        return targets;
    if (s.prepaymentMode != Mode::All && (first < 1 || first > n)) {
        targets.problem = OutOfRangeMessage(s.lblFromPmt, {1, double(n), FieldUnit::PaymentNumber});
        return targets;
    }
    if (s.prepaymentMode == Mode::Range) {
        last = s.edtToPmt.toInt();
        if (last < first || last > n) {
            targets.problem =
                OutOfRangeMessage("To Payment #", {double(first), double(n), FieldUnit::PaymentNumber});
            return targets;
        }
    }
    if (s.prepaymentMode == Mode::Single)
        last = first;
    const int month = ShortMonthNumber(s.cbExtraMonth);
    const auto& rows = s.engine.Payments();
    for (int k = s.prepaymentMode == Mode::All ? 1 : first; k <= last; ++k) {
        if (s.prepaymentMode == Mode::Yearly &&
            (size_t(k) > rows.size() || rows[size_t(k - 1)].Month != month))
            continue;
        targets.payments.push_back(k);
    }
    return targets;
}

std::vector<int> PaymentsWithPrepayment(const AmortSheet& s, const std::vector<int>& payments) {
    std::vector<int> prepaid;
    const auto& rows = s.engine.Payments();
    for (int k : payments) {
        if (k >= 1 && size_t(k) <= rows.size() && rows[size_t(k - 1)].Prepayment != 0)
            prepaid.push_back(k);
    }
    return prepaid;
}

std::string ReplacePrepaymentsQuestion(const std::vector<int>& prepaid) {
    if (prepaid.size() == 1)
        return "Payment #" + std::to_string(prepaid.front()) + " already has a prepayment. Replace it?";
    return std::to_string(prepaid.size()) + " of these payments (the first is payment #" +
           std::to_string(prepaid.front()) + ") already have a prepayment. Replace them?";
}

std::string btnRecalcExtraClick(AmortSheet& s) {
    const int first = s.edtFromPmt.toInt();
    const double amount = s.edtExtraAmount;
    PrepaymentResult applied;
    switch (s.prepaymentMode) {
        case AmortSheet::PrepaymentMode::Single:
            applied = s.engine.SetPrepayment(first, amount);
            break;
        case AmortSheet::PrepaymentMode::Range:
            applied = s.engine.SetPrepaymentRange(first, s.edtToPmt.toInt(), amount);
            break;
        case AmortSheet::PrepaymentMode::All:
            applied = s.engine.SetPrepaymentsFrom(1, amount);
            break;
        case AmortSheet::PrepaymentMode::Yearly:
            applied = s.engine.SetPrepaymentsEveryYear(first, ShortMonthNumber(s.cbExtraMonth), amount);
            break;
    }
    if (applied)
        ShowSchedule(s);
    return applied.notice;  // refused: the schedule is as it was
}

void btnRemoveClick(AmortSheet& s) {
    s.engine.ClearPrepayments();
    s.edtExtraAmount = 0;
    s.edtFromPmt = 0;
    s.edtToPmt = 0;
    ShowSchedule(s);
}

void btnCancelClick(AmortSheet& s) {
    s.pnlAddExtraVisible = false;
}

void btnAnnualMonthlyClick(AmortSheet& s) {
    s.annualShown = !s.annualShown;
}

ChartData AmortChart(const AmortSheet& s) {
    const ScheduleSteps steps = s.annualShown ? ScheduleSteps::Yearly : ScheduleSteps::Monthly;
    ChartData chart;
    chart.xTitle = s.annualShown ? "Year" : "Month";
    chart.xUnit = s.annualShown ? ChartUnit::Years : ChartUnit::Months;
    if (s.engine.Payments().empty())
        return chart;
    chart.series = {BalanceSeries(s.engine, steps, "Balance"),
                    BalanceWithoutPrepayments(s.engine, steps, "Without prepayments"),
                    CumulativeSeries(s.engine, steps, Cumulative::Interest, "Interest paid"),
                    CumulativeSeries(s.engine, steps, Cumulative::Principal, "Principal paid")};
    if (!s.armRowRates.empty()) {
        // The payment over time on the chosen path and on the worst case, on the right scale.
        chart.series.push_back(PaymentSeries(s.engine, steps, "Payment"));
        chart.series.push_back(PaymentSeries(s.armWorstCase, steps, "Payment, worst case"));
        chart.series.back().dashed = true;  // over the chosen path's, which it may cover
    }
    return chart;
}

void NewAmortSchedule(AmortSheet& s) {
    s.engine = TMortgage();
    s.grdAmortization.clear();
    s.grdAnnualAmortization.clear();
    s.memPrepayments.clear();
    ClearArmResults(s);
}

void ResetAmort(CalculatorState& state, ValueSet set) {
    AmortSheet& s = state.amort;
    NewAmortSchedule(s);
    LoadAmortValues(s, set == ValueSet::Samples, state.date);
    if (s.pnlAddExtraVisible) {
        s.edtFromPmt = 0;
        s.edtToPmt = 0;
        s.edtExtraAmount = 0;
        s.pnlAddExtraVisible = false;
    }
}
