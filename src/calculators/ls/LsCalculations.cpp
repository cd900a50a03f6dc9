#include "calculators/ls/LsCalculations.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "calculators/CalculationRefusal.h"
#include "calculators/CalculatorState.h"
#include "calculators/InputError.h"
#include "calculators/ls/LsModule.h"
#include "core/LoanFormulas.h"
#include "core/MathError.h"
#include "core/MortLib.h"
#include "core/NumberText.h"

namespace {

using Cells = std::vector<std::vector<std::string>>;

constexpr int kRows = 12;
constexpr int kColumns = 8;

constexpr std::array<LsLayout, 5> Layouts{{
    {LsGroup::Loan, LsGroup::Interest, LsGroup::Payments, "Increment Loan Amounts By",
     "Increment Interest Rates By", "edtLoan"},
    {LsGroup::Payments, LsGroup::Interest, LsGroup::Loan, "Increment Payments By",
     "Increment Interest Rates By", "edtInterest"},
    {LsGroup::Loan, LsGroup::Payments, LsGroup::Interest, "Increment Loan Amounts By",
     "Increment Payments By", "edtLoan"},
    {LsGroup::Loan, LsGroup::Payments, LsGroup::Interest, "Increment Loan Amounts By",
     "Increment Payments By", "edtLoan"},
    // Before the first switch.
    {LsGroup::Loan, LsGroup::Interest, LsGroup::Payments,
     "Loan Amount Increment:", "Interest Rate Increment:", "edtLoan"},
}};

template <size_t N>
const LsIncrement& Item(const std::array<LsIncrement, N>& items, int index) {
    return items[size_t(std::clamp(index, 0, int(N) - 1))];
}

// What the table of each calculation runs along and how its texts look.
enum class Axis { Loan, Rate, Payment };

struct Fill {
    Axis rows;
    Axis columns;
};

constexpr std::array<Fill, 4> Fills{{
    {Axis::Loan, Axis::Rate},     // payments
    {Axis::Payment, Axis::Rate},  // loan amounts
    {Axis::Loan, Axis::Payment},  // rates
    {Axis::Loan, Axis::Payment},  // terms
}};

const char* Corner(int calculation) {
    return calculation == 0 ? " Loan / Rate" : calculation == 1 ? " Pmt / Rate" : " Loan / Pmt";
}

// What each calculation works out, as the messages name it.
constexpr std::array<const char*, 4> Variables{"monthly payment", "loan amount", "interest rate", "term"};

// A cell's value, or nothing where the formula has none (a rate for a loan of nothing, a value
// beyond any number).
std::optional<double> CellValue(int calculation, int term, double rate, double row, double column) {
    try {
        double value = 0;
        switch (calculation) {
            case 0:
                value = LevelPayment(term, row, column / 1200).dollars();
                break;
            case 1:
                value = CalcLoanAmount(term, 0, column, row);
                break;
            case 2:
                if (row == 0 && term != 0)
                    return std::nullopt;  // no rate lends nothing against payments
                value = CalcInterestRate(term, row, 0, column);
                break;
            default:
                value = CalcNumberOfPayments(rate, column, row);
                break;
        }
        if (!std::isfinite(value))
            return std::nullopt;
        return value;
    } catch (const MathError&) {
        return std::nullopt;
    }
}

std::string CellText(int calculation, int column, double value) {
    switch (calculation) {
        case 0:
            return " " + MoneyText(value);
        case 1:
            return " " + WholeDollarText(value);
        case 2:
            return " " + RateText(value) + "%";
        default:
            return (column == 1 ? "" : " ") + TermText(value);
    }
}

// The typed case the centre works out, in words: "a loan of $3,000.00 with payments of $786.70
// over 360 months".
std::string CentreCase(const LsSheet& s, int calculation) {
    const std::string loan = "a loan of " + MoneyText(s.edtLoan);
    const std::string rate = "at " + RateText(s.edtInterest) + "%";
    const std::string months = "over " + std::to_string(s.edtTerm.toInt()) + " months";
    const std::string payments = "payments of " + MoneyText(s.edtPayment);
    switch (calculation) {
        case 0:
            return loan + " " + rate + " " + months;
        case 1:
            return payments + " " + rate + " " + months;
        case 2:
            return loan + " with " + payments + " " + months;
        default:
            return loan + " " + rate + " with " + payments;
    }
}

std::string Titled(const std::string& text) {
    return std::string(LsModule().title) + ":\n" + text;
}

// Fills the table around the typed loan: a row or column whose loan, rate or payment is below
// zero has an empty heading and empty cells, a cell without a value is empty, and the centre
// result and the totals come from the centre case. Without a centre value the result and the
// totals are blank and the refusal names the case; other empty cells are told as a notice.
Recalculation FillSpread(LsSheet& s, int calculation) {
    s.LoanSpreadMode = s.rgCalculate;
    Recalculation outcome;

    const double loan = s.edtLoan;
    const double rate = s.edtInterest;
    const double payment = s.edtPayment;
    const int term = s.edtTerm.toInt();
    const LsIncrement& loanStep = Item(LoanIncrements, s.rgLoan);
    const LsIncrement& rateStep = Item(RateIncrements, s.rgInterest);
    const LsIncrement& paymentStep = Item(PaymentIncrements, s.rgPayments);

    const Fill& fill = Fills[size_t(calculation)];
    auto centreOf = [&](Axis axis) {
        return axis == Axis::Loan ? loan : axis == Axis::Rate ? rate : payment;
    };
    auto stepOf = [&](Axis axis) {
        return axis == Axis::Loan ? loanStep.step : axis == Axis::Rate ? rateStep.step : paymentStep.step;
    };
    const double rowCentre = centreOf(fill.rows), rowStep = stepOf(fill.rows);
    const double columnCentre = centreOf(fill.columns), columnStep = stepOf(fill.columns);
    auto rowValue = [&](int k) { return rowCentre + (k - LsCentreRow) * rowStep; };
    auto columnValue = [&](int j) { return columnCentre + (j - LsCentreColumn) * columnStep; };

    Cells grid(kRows, std::vector<std::string>(kColumns));
    grid[0][0] = Corner(calculation);
    for (int j = 1; j < kColumns; ++j) {
        const double v = columnValue(j);
        if (v >= 0)
            grid[0][size_t(j)] =
                fill.columns == Axis::Rate ? "  " + GeneralText(v, 5) + "%" : "  " + ShortMoneyText(v);
    }
    for (int k = 1; k < kRows; ++k) {
        const double v = rowValue(k);
        if (v >= 0)
            grid[size_t(k)][0] = fill.rows == Axis::Payment ? " " + MoneyText(v) : " " + WholeDollarText(v);
    }

    std::optional<double> centre;
    int empty = 0;
    for (int j = 1; j < kColumns; ++j) {
        const double column = columnValue(j);
        for (int k = 1; k < kRows; ++k) {
            const double row = rowValue(k);
            if (column < 0 || row < 0)
                continue;
            const std::optional<double> value = CellValue(calculation, term, rate, row, column);
            if (j == LsCentreColumn && k == LsCentreRow)
                centre = value;
            if (!value) {
                ++empty;
                continue;
            }
            grid[size_t(k)][size_t(j)] = CellText(calculation, j, *value);
        }
    }

    // The centre result, and the totals of the loan the fields then show: what its schedule in
    // cents adds up to, level payments of the shown payment with the last one paying it off.
    MaskedValue& result = calculation == 0   ? s.edtPayment
                          : calculation == 1 ? s.edtLoan
                          : calculation == 2 ? s.edtInterest
                                             : s.edtTerm;
    MaskedValue shown = result, total = s.edtTotalPaid, interest = s.edtInterestPaid;
    bool centreShown = centre.has_value();
    if (centre) {
        try {
            // A whole number of months; the count field refuses one beyond its range and keeps
            // its value, and throws for one beyond any integer.
            shown.set(calculation == 3 ? std::nearbyint(*centre) : *centre);
            const double shownLoan = calculation == 1 ? shown.value() : loan;
            const double shownRate = calculation == 2 ? shown.value() : rate;
            const int shownTerm = calculation == 3 ? shown.toInt() : term;
            const Money shownPayment = calculation == 0 ? shown.money() : s.edtPayment.money();
            TMortgage schedule;
            schedule.CreateWithPayment(shownTerm, shownLoan, shownRate / 100, 12, shownPayment);
            const Money totalPaid = schedule.Totals().paid();
            total = totalPaid;
            interest = totalPaid - Money::FromDollars(shownLoan);
        } catch (...) {
            centreShown = false;  // beyond what the fields and the schedule hold
        }
    }
    if (centreShown) {
        result = shown;
        s.edtTotalPaid = total;
        s.edtInterestPaid = interest;
    } else {
        grid[LsCentreRow][LsCentreColumn].clear();
        ClearResults({&result, &s.edtTotalPaid, &s.edtInterestPaid});
        outcome.error = std::make_exception_ptr(
            CalculationRefusal(Titled("The " + std::string(Variables[size_t(calculation)]) +
                                      " cannot be calculated for " + CentreCase(s, calculation) + ".")));
    }
    if (centreShown && empty > 0)
        outcome.notices.push_back(Titled("The " + std::string(Variables[size_t(calculation)]) +
                                         " cannot be calculated in " + std::to_string(empty) +
                                         (empty == 1 ? " cell" : " cells") +
                                         " of the table; they are left empty."));
    s.grdLS = std::move(grid);
    auto keepText = [&](Axis axis) {
        if (axis == Axis::Loan)
            s.LoanIncrementText = loanStep.text;
        else if (axis == Axis::Rate)
            s.RateIncrementText = rateStep.text;
        else
            s.PaymentIncrementText = paymentStep.text;
    };
    keepText(fill.rows);
    keepText(fill.columns);
    return outcome;
}

}  // namespace

const LsLayout& LayoutOf(int calculation) {
    return calculation >= 0 && calculation <= 3 ? Layouts[size_t(calculation)] : Layouts.back();
}

void CleanGrid(LsSheet& s) {
    // Headings belong to a loan: the clean table names only what it will show.
    s.grdLS.assign(kRows, std::vector<std::string>(kColumns));
    s.gridCleaned = true;
    if (s.LoanSpreadMode >= 0 && s.LoanSpreadMode <= 3)
        s.grdLS[0][0] = Corner(s.LoanSpreadMode);
}

Recalculation Recalculate(LsSheet& s, const PreferredValues&) {
    const int calculation = s.LoanSpreadMode;
    if (calculation < 0 || calculation > 3)
        return {};
    return FillSpread(s, calculation);
}

Recalculation rgCalculateClick(LsSheet& s) {
    s.LoanSpreadMode = s.rgCalculate;
    if (s.rgCalculate >= 0 && s.rgCalculate <= 3)
        s.layoutCalculation = s.rgCalculate;
    CleanGrid(s);
    return Recalculate(s, PreferredValues());
}

Recalculation SelectLoanSpreadCalculation(LsSheet& s, int item) {
    item = item < 0 ? -1 : std::min(item, 3);
    if (item == s.rgCalculate)
        return {};
    s.rgCalculate = item;
    if (item < 0)
        return {};
    return rgCalculateClick(s);
}

void ResetLS(CalculatorState& state, ValueSet set) {
    LsSheet& s = state.ls;
    const bool samples = set == ValueSet::Samples;
    const int selected = s.rgCalculate;
    LoadLsValues(s, samples, state.date);
    // Selecting item 0 acts as a click only when it changes the selection.
    s.rgCalculate = selected;
    SelectLoanSpreadCalculation(s, 0);
    if (!samples)
        CleanGrid(s);
    Recalculate(s, state.prefs);
}
