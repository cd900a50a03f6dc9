#pragma once

#include "calculators/PreferredValues.h"
#include "calculators/Recalculation.h"
#include "calculators/ValueSet.h"
#include "calculators/ecc/EccSheet.h"
#include "calculators/ecc/LoanEstimate.h"

struct CalculatorState;

// The rules of the estimated closing costs and their two line-item panels, on the sheet alone.

// The annual PMI premium rate for a term in years and a loan-to-value in percent: the 30-year
// column above 15 years, bands open below and closed above (80 < v <= 85 ...), 0 at 80 or less
// and above 97.
double DeterminePMIPremium(const PreferredValues& prefs, int termYears, double loanToValue);

// The whole page, silently: price, down payment and loan by the lock states, the monthly
// payment and its parts, every line item, the totals, the cash to close, the ratios and the loan
// estimate (LoanEstimate.h). A loan rate or term outside its range (an InputError) leaves the
// monthly figures, the loan estimate and (all three locked) the price it would work out blank
// while the line items still total. A down payment of 100 % or more with a computed price
// (a MathError: there is no loan to divide by) leaves every computed value blank.
Recalculation Recalculate(EccSheet& sheet, const PreferredValues& prefs);

// The lock buttons. Unlocking the price locks the loan amount and the other way round, so the
// two are never both typed.
void UnlockPurchasePrice(EccSheet& sheet);
void LockPurchasePrice(EccSheet& sheet);
void UnlockDownPayment(EccSheet& sheet);
void LockDownPayment(EccSheet& sheet);
void UnlockLoanAmount(EccSheet& sheet);
void LockLoanAmount(EccSheet& sheet);
void LockAll(EccSheet& sheet);
// Income and debt can be typed only while all three values are computed.
bool AllLocked(const EccSheet& sheet);

// The model part of the page's reset: relock, `set`'s values, the recalculation.
void ResetECC(CalculatorState& state, ValueSet set);

// The two totals and the cash to close, from the line items as they stand: the closing costs
// (one month of PMI among them) and the prepaids and reserves.
void TotalLineItems(EccSheet& sheet);
// The down payment, closing costs and escrows the buyer brings, before seller-paid costs.
double FundsToClose(const EccSheet& sheet);

// The line items and counts zero values start from are the user's defaults from the preferences;
// the samples keep their own. The seller-paid costs, which neither documents nor samples carry,
// are the preferences' in both sets.
void LoadPanelDefaults(EccSheet& sheet, const PreferredValues& prefs, ValueSet set);

// The two line-item panels open with the values the sheet holds; OK closes the panel (the
// recalculation totals it). Keeping the typed values as the user's defaults is the caller's
// choice.
void OpenClosingPanel(EccSheet& sheet);
void ShowClosingCosts(EccSheet& sheet, const ClosingCostDefaults& costs);
ClosingCostDefaults TypedClosingCosts(const EccSheet& sheet);
void CloseClosingPanel(EccSheet& sheet);

void OpenEscrowPanel(EccSheet& sheet);
void ShowEscrowCounts(EccSheet& sheet, const EscrowCounts& counts);
EscrowCounts TypedEscrowCounts(const EccSheet& sheet);
void CloseEscrowPanel(EccSheet& sheet);
