#include "calculators/rc/RcCalculations.h"

#include "calculators/CalculatorState.h"

#include <algorithm>
#include <array>

#include "core/LoanFormulas.h"

namespace {

// The twelve fees of the itemized panel in their order on the panel.
std::array<MaskedValue*, 12> Fees(RcSheet& s) {
    return {&s.edtDiscountPoints, &s.edtOriginationPoints, &s.edtCreditCheck,       &s.edtAttyFeeY,
            &s.edtAttyFeeL,       &s.edtTitleSearchFee,    &s.edtTitleInsuranceFee, &s.edtAppraisalFee,
            &s.edtInspections,    &s.edtLocalFees,         &s.edtOtherFees,         &s.edtPrepaymentPenalty};
}

}  // namespace

void CalcRefi(RcSheet& s) {
    const int sellMonths = std::min(s.edtMonthsUntilSell.toInt(), s.edtNewTerm.toInt());

    // Payments made beyond the term leave nothing to pay on the current loan.
    const int remaining = std::max(0, s.edtOldTerm.toInt() - s.edtOldPaymentsMade.toInt());
    s.edtOldPaymentsRemaining = remaining;
    const double oldRate = s.edtOldInterestRate;
    const double oldPayment = remaining > 0 ? CalcPayment(remaining, s.edtOldLoan, oldRate / 1200) : 0;
    s.edtOldPayment = oldPayment;

    // The current loan runs at most `oldMonths` of the months until sale.
    const int oldMonths = std::min(sellMonths, remaining);
    const double oldEquity = CalcPrincipalPaid(oldMonths, s.edtOldLoan, oldRate, oldPayment);
    s.edtOldEquity = oldEquity;

    const double newRate = s.edtNewInterestRate;
    const double newPayment = CalcPayment(s.edtNewTerm.toInt(), s.edtNewLoan, newRate / 1200);
    s.edtNewPayment = newPayment;
    const double newEquity = CalcPrincipalPaid(sellMonths, s.edtNewLoan, newRate, newPayment);
    s.edtNewEquity = newEquity;

    // Payments at full precision: what each loan costs over the months until sale. The new
    // loan is paid for every month whose equity it is credited with, even when the current
    // loan would have been paid off sooner.
    s.edtPaymentSaved = oldPayment - newPayment;
    const double paymentSavings = oldMonths * oldPayment - sellMonths * newPayment;
    s.edtTotalPaymentSaved = paymentSavings;
    const double equitySavings = newEquity - oldEquity;
    s.edtEquitySavings = equitySavings;
    s.edtTotalSaved = paymentSavings + equitySavings - s.edtRefiClosingCosts;
    s.sellMonths = sellMonths;
}

void CalcClosingCosts(RcSheet& s) {
    double total = 0;
    for (const MaskedValue* fee : Fees(s))
        total += *fee;
    s.edtClosingFees = total;
    s.edtRefiClosingCosts = total;
}

void OpenClosingCosts(RcSheet& s) {
    s.closingCostsVisible = true;
}

void CloseClosingCosts(RcSheet& s) {
    s.closingCostsVisible = false;
    CalcRefi(s);
}

void ClearClosingCosts(RcSheet& s) {
    for (MaskedValue* fee : Fees(s))
        *fee = 0;
    s.edtClosingFees = 0;
}

std::string SellText(const RcSheet& s) {
    return "If you sell in " + std::to_string(s.sellMonths) + " months,";
}

void ResetRC(CalculatorState& state) {
    LoadRcValues(state.rc, state.prefs.DefaultValueSet != 0, state.date);
}
