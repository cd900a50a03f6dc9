#pragma once

#include "calculators/ChartData.h"
#include "calculators/PreferredValues.h"
#include "calculators/Recalculation.h"
#include "calculators/ValueSet.h"
#include "calculators/rvb/RvbSheet.h"

struct CalculatorState;

// The rules of rent versus buy, on the sheet alone.

// Every result from the page's inputs, silently. Inputs outside their ranges (no years before
// the move, a loan term below a year; the error names the first of them) and a math error leave
// every result blank.
Recalculation Recalculate(RvbSheet& sheet, const PreferredValues& prefs);

// The price of the home the rent carries: the loan raised to the next whole dollar (a
// whole-dollar loan stays as it is) plus the down payment.
double AffordablePrice(double loan, double downPayment);

// "Effective Gain of Owning" and "Actual Cost of Renting" for a move after each year from 1 to
// the years before the move (at most MaxRvbChartYears), up to the first year that cannot be
// computed.
ChartData RvbChart(const RvbSheet& sheet);
inline constexpr int MaxRvbChartYears = 200;

// The calculator's zero or sample values.
void ResetRVB(CalculatorState& state, ValueSet set);
