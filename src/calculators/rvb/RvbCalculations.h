#pragma once

#include "calculators/ChartData.h"
#include "calculators/ValueSet.h"
#include "calculators/rvb/RvbSheet.h"

struct CalculatorState;

// The rules of rent versus buy, on the sheet alone.

// Recomputes every result from the page's inputs. Inputs outside their ranges (no years before
// the move, a loan term below a year) leave every result blank; CheckRVB names the first of
// them. Catches nothing else: a math error leaves the results written so far.
void CalcRVB(RvbSheet& sheet);
void CheckRVB(const RvbSheet& sheet);

// The price of the home the rent carries: the loan raised to the next whole dollar (a
// whole-dollar loan stays as it is) plus the down payment.
double AffordablePrice(double loan, double downPayment);

// "Effective Gain of Owning" and "Actual Cost of Renting" for a move after each year from 1 to
// the years before the move (at most MaxRvbChartYears).
ChartData RvbChart(const RvbSheet& sheet);
inline constexpr int MaxRvbChartYears = 200;

// The calculator's zero or sample values.
void ResetRVB(CalculatorState& state, ValueSet set);
