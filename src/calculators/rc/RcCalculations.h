#pragma once

#include <optional>
#include <string>
#include <vector>

#include "calculators/ChartData.h"
#include "calculators/PreferredValues.h"
#include "calculators/Recalculation.h"
#include "calculators/ValueSet.h"
#include "calculators/rc/RcSheet.h"

struct CalculatorState;

// The rules of the refinancing calculator, on the sheet alone.

// Every result from the page's inputs, silently: the panel's fee total, both loans, the savings,
// the break-even month and its sentence, and the months lblSell names. Inputs that cannot
// describe the two loans (payments made beyond the current term, a term below one month; the
// error names the first) and a math error leave the loans' results blank, with no break-even.
Recalculation Recalculate(RcSheet& sheet, const PreferredValues& prefs);

// The months until the monthly payment savings repay the closing costs, rounded up: 0 without
// closing costs when the new payment saves each month; none (nullopt) when it saves nothing (or
// costs more), when the current loan is paid off before the savings repay the costs or before
// the sale with the savings lost again by then, or when they would take longer than a count
// field holds.
std::optional<int> RefiBreakEven(const RcSheet& sheet);

// The savings chart: for each month from 0 to the months until sale, the payment savings so far
// less the closing costs, with the break-even month marked; no points when the loans could not
// be computed.
ChartData RcChart(const RcSheet& sheet);

// Leaving a fee of the itemized panel: the twelve fees become the page's closing costs.
void CalcClosingCosts(RcSheet& sheet);

// btnCalcFees: shows the itemized panel.
void OpenClosingCosts(RcSheet& sheet);
// OK of the panel: hides it.
void CloseClosingCosts(RcSheet& sheet);
// Zeroes the twelve fees (the page's closing costs follow once a fee field is left).
void ClearClosingCosts(RcSheet& sheet);

// The text of lblSell: "If you sell in 240 months,".
std::string SellText(const RcSheet& sheet);
inline constexpr const char* SellFollowText = "your new loan will have saved you money as indicated below.";

// The calculator's zero or sample values, recalculated.
void ResetRC(CalculatorState& state, ValueSet set);
