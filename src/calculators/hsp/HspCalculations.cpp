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
        const int month = ClosingMonthNumber(s.cbHSPClosingMonth);
        // Each cost to the cent as shown, and the costs the sum of them.
        // Taxes are prorated on the calendar year, the closing month included.
        s.edtHSPPropertyTaxesPaid = month * (s.edtHSPPropertyTaxes / 12);
        s.edtHSPTransferTaxesPaid = s.edtHSPTransferTaxPercent / 100 * s.edtHSPHouseSalesPrice;
        const Money costs =
            Sum({&s.edtHSPPrepaymentPenalty, &s.edtHSPSalesCommission, &s.edtHSPOtherSalesCommission,
                 &s.edtHSPOtherFees, &s.edtHSPTransferTaxesPaid, &s.edtHSPPropertyTaxesPaid,
                 &s.edtHSPFirstLoanBalance, &s.edtHSPSecondLoanBalance, &s.edtHSPOtherLoans});
        s.edtHSPCosts = costs;
        s.edtHSPNetGain = s.edtHSPHouseSalesPrice.money() - costs;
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
