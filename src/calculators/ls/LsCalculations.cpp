#include "calculators/ls/LsCalculations.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "calculators/CalculatorState.h"
#include "calculators/InputError.h"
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

std::string Percent(double rate) {
    return FixedForm(rate, 2, 15) + "%";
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

double Finite(double value) {
    if (!std::isfinite(value))
        throw MathError();
    return value;
}

void FillSpread(LsSheet& s, int calculation) {
    s.LoanSpreadMode = s.rgCalculate;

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

    // Built aside and committed whole, so a failure never leaves old cells beside new ones.
    Cells grid = s.grdLS;
    grid.resize(kRows);
    for (auto& row : grid)
        row.resize(kColumns);

    if (calculation == 0)
        grid[0][0] = " Loan / Rate";
    for (int j = 1; j < kColumns; ++j) {
        const double v = columnValue(j);
        grid[0][size_t(j)] =
            fill.columns == Axis::Rate ? "  " + GeneralText(v, 5) + "%" : "  " + ShortMoneyText(v);
    }
    for (int k = 1; k < kRows; ++k) {
        const double v = rowValue(k);
        grid[size_t(k)][0] = fill.rows == Axis::Payment ? " " + MoneyText(v) : " " + WholeDollarText(v);
    }

    double centre = 0;
    for (int j = 1; j < kColumns; ++j) {
        const double column = columnValue(j);
        for (int k = 1; k < kRows; ++k) {
            const double row = rowValue(k);
            double value = 0;
            std::string text;
            switch (calculation) {
                case 0:
                    value = LevelPayment(term, row, column / 1200).dollars();
                    text = " " + MoneyText(value);
                    break;
                case 1:
                    value = Finite(CalcLoanAmount(term, 0, column, row));
                    text = " " + WholeDollarText(value);
                    break;
                case 2:
                    value = Finite(CalcInterestRate(term, row, 0, column));
                    text = " " + RateText(value) + "%";
                    break;
                default:
                    value = Finite(CalcNumberOfPayments(rate, column, row));
                    text = (j == 1 ? "" : " ") + TermText(value);
                    break;
            }
            grid[size_t(k)][size_t(j)] = std::move(text);
            if (j == LsCentreColumn && k == LsCentreRow)
                centre = value;
        }
    }

    // The centre result, and the totals of the loan the fields then show: what its schedule in
    // cents adds up to, level payments of the shown payment with the last one paying it off.
    MaskedValue result = calculation == 0   ? s.edtPayment
                         : calculation == 1 ? s.edtLoan
                         : calculation == 2 ? s.edtInterest
                                            : s.edtTerm;
    if (calculation == 3) {
        // A whole number of months; the count field refuses one beyond its range and keeps
        // its value, and throws for one beyond any integer.
        result.set(std::nearbyint(centre));
    } else {
        result.set(centre);
    }
    const double shownLoan = calculation == 1 ? result.value() : loan;
    const double shownRate = calculation == 2 ? result.value() : rate;
    const int shownTerm = calculation == 3 ? result.toInt() : term;
    const Money shownPayment = calculation == 0 ? result.money() : s.edtPayment.money();
    TMortgage schedule;
    schedule.CreateWithPayment(shownTerm, shownLoan, shownRate / 100, 12, shownPayment);
    const Money totalPaid = schedule.Totals().paid();
    MaskedValue total = s.edtTotalPaid;
    MaskedValue interest = s.edtInterestPaid;
    total = totalPaid;
    interest = totalPaid - Money::FromDollars(shownLoan);

    s.grdLS = std::move(grid);
    switch (calculation) {
        case 0:
            s.edtPayment = result;
            break;
        case 1:
            s.edtLoan = result;
            break;
        case 2:
            s.edtInterest = result;
            break;
        default:
            s.edtTerm = result;
            break;
    }
    s.edtTotalPaid = total;
    s.edtInterestPaid = interest;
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
}

}  // namespace

const LsLayout& LayoutOf(int calculation) {
    return calculation >= 0 && calculation <= 3 ? Layouts[size_t(calculation)] : Layouts.back();
}

void CleanGrid(LsSheet& s) {
    s.grdLS.assign(kRows, std::vector<std::string>(kColumns));
    s.gridCleaned = true;
    auto rows = [&](auto text) {
        for (int k = 1; k < kRows; ++k)
            s.grdLS[size_t(k)][0] = text(k - 1);
    };
    auto columns = [&](auto text) {
        for (int j = 1; j < kColumns; ++j)
            s.grdLS[0][size_t(j)] = text(j - 1);
    };
    auto loans = [](int i) { return " " + WholeDollarText(95000 + 1000 * i); };
    auto rates = [](int i) { return Percent(5.5 + 0.5 * i); };
    auto payments = [](int i) { return MoneyText(650 + 50 * i); };
    switch (s.LoanSpreadMode) {
        case 0:
            s.grdLS[0][0] = " Loan / Rate";
            rows(loans);
            columns(rates);
            break;
        case 1:
            // Payments down the rows and rates across, as the fill lays them out.
            s.grdLS[0][0] = " Pmt / Rate";
            rows([](int i) { return " " + MoneyText(550 + 50 * i); });
            columns(rates);
            break;
        case 2:
        case 3:
            s.grdLS[0][0] = " Loan / Pmt";
            rows(loans);
            columns(payments);
            break;
        default:
            break;
    }
}

Recalculation Recalculate(LsSheet& s, const PreferredValues&) {
    Recalculation result;
    const int calculation = s.LoanSpreadMode;
    if (calculation < 0 || calculation > 3)
        return result;
    try {
        FillSpread(s, calculation);
    } catch (...) {
        // No old figure stays beside the loan that could not be spread: the clean layout and
        // blank results; the typed inputs stay.
        CleanGrid(s);
        MaskedValue& centre = calculation == 0   ? s.edtPayment
                              : calculation == 1 ? s.edtLoan
                              : calculation == 2 ? s.edtInterest
                                                 : s.edtTerm;
        ClearResults({&centre, &s.edtTotalPaid, &s.edtInterestPaid});
        result.error = std::current_exception();
    }
    return result;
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
