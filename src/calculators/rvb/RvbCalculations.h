#pragma once

#include "calculators/rvb/RvbSheet.h"

struct CalculatorState;

// The rules of rent versus buy, on the sheet alone.

// Recomputes every result from the page's inputs. Catches nothing: a math error leaves the
// results written so far.
void CalcRVB(RvbSheet& sheet);

// The price of the home the rent carries: the loan raised to the next whole dollar (a
// whole-dollar loan stays as it is) plus the down payment.
double AffordablePrice(double loan, double downPayment);

// The calculator's zero or sample values, by state.prefs.DefaultValueSet (0 zero values,
// otherwise samples), which stays as it is.
void ResetRVB(CalculatorState& state);
