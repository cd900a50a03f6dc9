#include "calculators/bw/BwCalculations.h"

#include <cmath>

#include "calculators/CalculatorState.h"
#include "calculators/InputError.h"
#include "core/MathError.h"
#include "core/MortLib.h"

namespace {

// More half payments than a schedule of the longest term could need.
constexpr double MaxCount = 100000;

// The logarithm the biweekly count needs; a non-positive argument has no result.
double Ln(double x) {
    if (!(x > 0))
        throw MathError();
    return std::log(x);
}

void CalculateWithInterest(BwSheet& s, double amount, double r, int n) {
    // The engine gives the level payment rounded to the cent; a term of 0 or below gives it no
    // payments and a payment of 0. The totals are what its schedule in cents adds up to, the last
    // payment paying the loan off.
    const TMortgage monthly(n, amount, r, 12, 0, 0);
    const Money payment = Money::FromDollars(monthly.Payment());
    const Money principal = Money::FromDollars(amount);

    s.edtMortgagePayments = payment;
    const Money monthlyTotal = monthly.Totals().paid();
    const Money monthlyInterest = monthlyTotal - principal;
    s.edtMortgageTotalPaid = monthlyTotal;
    s.edtMortgageCostOfLoan = monthlyInterest;

    // Half of the payment, to the cent, every two weeks at a 26th of the annual rate; m, the
    // number of half payments the formula gives, is not rounded.
    const Money half = Money::Share(payment, 1, 2);
    double m = 0;
    if (payment != Money())
        m = -Ln(1 - (amount / half.dollars()) * (r / 26)) / Ln(1 + r / 26);
    // Half payments repay the loan sooner than the monthly ones, so far within this.
    if (!(m < MaxCount))
        throw MathError();
    s.edtMortgageHalfPayments = half;
    // The biweekly schedule in cents: as many half payments as it takes, the last paying it off.
    TMortgage biweekly;
    biweekly.CreateWithPayment(static_cast<int>(std::ceil(m)) + 1, amount, r, 26, half);
    const Money biweeklyTotal = biweekly.Totals().paid();
    const Money biweeklyInterest = biweeklyTotal - principal;
    s.edtMortgageHalfTotalPaid = biweeklyTotal;
    s.edtMortgageHalfCostOfLoan = biweeklyInterest;

    // Without a payment (no term, or a loan too small for a cent) neither way repays anything
    // earlier, so no time is saved.
    s.edtTimeSavedMonths = payment != Money() ? n - m / 26 * 12 : 0;
    // The years follow the months as the field shows them, so 94.19 months give 7.85 years.
    s.edtTimeSavedYears = s.edtTimeSavedMonths / 12;
    s.edtInterestSaved = monthlyInterest - biweeklyInterest;
}

void CalculateWithoutInterest(BwSheet& s, double amount, int n) {
    s.edtMortgageInterest = 0;
    // Without payments there is nothing to divide the loan by.
    const double payment = n > 0 ? amount / n : 0;
    const double half = payment / 2;
    s.edtMortgagePayments = payment;
    s.edtMortgageHalfPayments = half;
    s.edtMortgageTotalPaid = amount;
    s.edtMortgageHalfTotalPaid = amount;
    s.edtMortgageCostOfLoan = 0;
    s.edtMortgageHalfCostOfLoan = 0;
    // Without interest the half payments simply add up to the loan: 26 of them a year repay it
    // in 12 / 13 of the term, a 13th of the term sooner. No payment repays nothing sooner.
    const double halfPayments = half != 0 ? amount / half : 0;
    s.edtTimeSavedMonths = half != 0 ? n - halfPayments / 26 * 12 : 0;
    s.edtTimeSavedYears = s.edtTimeSavedMonths / 12;
    s.edtInterestSaved = 0;
}

void CheckBW(const BwSheet& s) {
    RequireInRange({&s.edtMortgageAmount, &s.edtMortgageInterest, &s.edtMortgagePeriods});
}

}  // namespace

Recalculation Recalculate(BwSheet& s, const PreferredValues&) {
    Recalculation result;
    try {
        CheckBW(s);
        const double r = s.edtMortgageInterest / 100;
        const double amount = s.edtMortgageAmount;
        const int n = s.edtMortgagePeriods.toInt();
        if (r > 0)
            CalculateWithInterest(s, amount, r, n);
        else
            CalculateWithoutInterest(s, amount, n);
    } catch (...) {
        ClearResults({&s.edtMortgagePayments, &s.edtMortgageTotalPaid, &s.edtMortgageCostOfLoan,
                      &s.edtMortgageHalfPayments, &s.edtMortgageHalfTotalPaid, &s.edtMortgageHalfCostOfLoan,
                      &s.edtTimeSavedMonths, &s.edtTimeSavedYears, &s.edtInterestSaved});
        result.error = std::current_exception();
    }
    return result;
}

void ResetBW(CalculatorState& state, ValueSet set) {
    LoadBwValues(state.bw, set == ValueSet::Samples, state.date);
}
