#include "calculators/rvb/RvbCalculations.h"

#include "calculators/CalculatorState.h"
#include "calculators/InputError.h"

#include <algorithm>
#include <cmath>

#include "core/LoanFormulas.h"

double AffordablePrice(double loan, double downPayment) {
    // The loan is known to the cent; anything above a whole dollar takes the next one.
    return std::ceil(loan - 0.005) + downPayment;
}

namespace {

void CheckRVB(const RvbSheet& s) {
    RequireInRange({&s.edtRVBMonthlyRent, &s.edtRVBRentIncrease, &s.edtRVBTerm, &s.edtRVBDownPayment,
                    &s.edtRVBEstimatedReturn, &s.edtRVBInterestRate, &s.edtRVBLoanTerm, &s.edtRVBIncomeTax,
                    &s.edtRVBPropertyTax, &s.edtRVBPropertyAppreciation, &s.edtRVBAnnualMaintenance,
                    &s.edtRVBSellingCostPercent});
}

void Compute(RvbSheet& s) {
    CheckRVB(s);
    const double rent = s.edtRVBMonthlyRent;
    const int years = s.edtRVBTerm.toInt();
    const int loanYears = s.edtRVBLoanTerm.toInt();
    const double down = s.edtRVBDownPayment;
    const double ret = s.edtRVBEstimatedReturn;
    const double rate = s.edtRVBInterestRate;

    const double rentSpent = CalcTotalRent(rent, s.edtRVBRentIncrease, years);
    const double investment = ret != 0 ? CalcFutureValue(Frequency::Monthly, down, ret, 12 * years, 0) : down;
    const double loan = rate != 0 ? CalcLoanAmount(12 * loanYears, 0, rate, rent) : 12.0 * loanYears * rent;
    s.edtRVBHousePrice = AffordablePrice(loan, down);
    s.edtRVBRentSpent = rentSpent;
    s.edtRVBInvestmentValue = investment;

    // The owner pays the loan until the move or until it is paid off, whichever comes first.
    const int monthsPaying = 12 * std::max(0, std::min(years, loanYears));
    const double equity = CalcPrincipalPaid(monthsPaying, loan, rate, rent);
    const double propertyTaxes = CalcInvestmentEarnings(loan, s.edtRVBPropertyTax, years);
    const double incomeTax = s.edtRVBIncomeTax / 100;
    const double deductions = incomeTax * (rentSpent - equity) + incomeTax * propertyTaxes;
    s.edtRVBTaxDeductions = deductions;
    const double appreciationRate = s.edtRVBPropertyAppreciation;
    const double appreciation =
        appreciationRate != 0 ? CalcInvestmentEarnings(loan, appreciationRate, years) : 0;
    s.edtRVBAppreciation = appreciation;

    const double owning = (deductions + appreciation + equity + down) -
                          (monthsPaying * rent + years * s.edtRVBAnnualMaintenance + propertyTaxes +
                           s.edtRVBSellingCostPercent / 100 * (loan + appreciation));
    s.edtRVBValueOfPurchase = owning;
    s.edtRVBValueOfRenting = (investment - down) - rentSpent;
    // The difference of the two values as their fields show them.
    s.edtRVBGain = s.edtRVBValueOfPurchase.money() - s.edtRVBValueOfRenting.money();
}

}  // namespace

Recalculation Recalculate(RvbSheet& s, const PreferredValues&) {
    Recalculation result;
    try {
        Compute(s);
    } catch (...) {
        ClearResults({&s.edtRVBHousePrice, &s.edtRVBRentSpent, &s.edtRVBInvestmentValue,
                      &s.edtRVBTaxDeductions, &s.edtRVBAppreciation, &s.edtRVBValueOfPurchase,
                      &s.edtRVBValueOfRenting, &s.edtRVBGain});
        result.error = std::current_exception();
    }
    return result;
}

void ResetRVB(CalculatorState& state, ValueSet set) {
    LoadRvbValues(state.rvb, set == ValueSet::Samples, state.date);
}

ChartData RvbChart(const RvbSheet& s) {
    ChartData chart;
    chart.xTitle = "Year";
    chart.xUnit = ChartUnit::Years;
    chart.series.resize(2);
    chart.series[0].name = "Effective Gain of Owning";
    chart.series[1].name = "Actual Cost of Renting";
    // Each year is the whole comparison for a move after that year; the cap keeps the work bounded
    // (each year costs a pass over its months).
    const int years = std::min(s.edtRVBTerm.toInt(), MaxRvbChartYears);
    RvbSheet year = s;
    for (int y = 1; y <= years; ++y) {
        year.edtRVBTerm = y;
        // A year that cannot be computed ends the lines: the later ones cannot be either.
        if (!Recalculate(year, PreferredValues()).computed())
            break;
        chart.series[0].points.push_back({double(y), year.edtRVBValueOfPurchase});
        chart.series[1].points.push_back({double(y), year.edtRVBValueOfRenting});
    }
    return chart;
}
