#pragma once

#include <optional>
#include <string>
#include <vector>

#include "calculators/ChartData.h"
#include "calculators/ValueSet.h"
#include "calculators/rc/RcSheet.h"

struct CalculatorState;

// The rules of the refinancing calculator, on the sheet alone.

// Recomputes every result from the page's inputs.
void CalcRefi(RcSheet& sheet);
// Throws InputError for the first input that cannot describe the two loans (payments made
// beyond the current term, a term below one month); CalcRefi then leaves the results blank.
void CheckRC(const RcSheet& sheet);

// The months until the monthly payment savings repay the closing costs, rounded up: 0 without
// closing costs, none (nullopt) when the new payment saves nothing each month or the savings
// would take longer than a count field holds.
std::optional<int> RefiBreakEven(const RcSheet& sheet);

// The savings chart: for each month from 0 to the months until sale, the payment savings so far
// less the closing costs, with the break-even month marked.
ChartData RcChart(const RcSheet& sheet);

// Sums the twelve fees of the itemized panel into its total and the page's closing costs.
void CalcClosingCosts(RcSheet& sheet);

// btnCalcFees: shows the itemized panel.
void OpenClosingCosts(RcSheet& sheet);
// OK of the panel: hides it and recomputes the page with its closing costs.
void CloseClosingCosts(RcSheet& sheet);
// Zeroes the twelve fees and the panel's total (the page's closing costs follow once a fee
// field is left).
void ClearClosingCosts(RcSheet& sheet);

// The text of lblSell: "If you sell in 240 months,".
std::string SellText(const RcSheet& sheet);
inline constexpr const char* SellFollowText = "your new loan will have saved you money as indicated below.";

// The calculator's zero or sample values.
void ResetRC(CalculatorState& state, ValueSet set);
