#include "calculators/hsp/HspCalculations.h"

#include "calculators/CalculatorState.h"
#include "calculators/InputError.h"

#include "core/NumberText.h"

int ClosingMonthNumber(std::string_view text) {
    return LongMonthNumber(text.substr(0, 15));
}

void CorrectClosingMonth(HspSheet& s) {
    if (ClosingMonthNumber(s.cbHSPClosingMonth) == 0)
        s.cbHSPClosingMonth = LongMonthNames[0];
}

Recalculation Recalculate(HspSheet& s, const PreferredValues&) {
    Recalculation result;
    try {
        const double price = s.edtHSPHouseSalesPrice;
        const int month = ClosingMonthNumber(s.cbHSPClosingMonth);
        // Taxes are prorated on the calendar year, the closing month included.
        const double taxesPaid = month * (s.edtHSPPropertyTaxes / 12);
        const double transferTaxes = s.edtHSPTransferTaxPercent / 100 * price;
        const double costs = s.edtHSPPrepaymentPenalty +
                             (s.edtHSPSalesCommission + s.edtHSPOtherSalesCommission + s.edtHSPOtherFees) +
                             (transferTaxes + taxesPaid) +
                             (s.edtHSPFirstLoanBalance + s.edtHSPSecondLoanBalance + s.edtHSPOtherLoans);
        s.edtHSPPropertyTaxesPaid = taxesPaid;
        s.edtHSPTransferTaxesPaid = transferTaxes;
        s.edtHSPCosts = costs;
        s.edtHSPNetGain = price - costs;
    } catch (...) {
        ClearResults(
            {&s.edtHSPPropertyTaxesPaid, &s.edtHSPTransferTaxesPaid, &s.edtHSPCosts, &s.edtHSPNetGain});
        result.error = std::current_exception();
    }
    return result;
}

void ResetHSP(CalculatorState& state, ValueSet set) {
    LoadHspValues(state.hsp, set == ValueSet::Samples, state.date);
}
