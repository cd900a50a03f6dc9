#pragma once

#include "calculators/ValueSet.h"

struct CalculatorState;

// The rules of the biweekly payments calculator, on the sheet alone.

// Recomputes the page from the loan amount, the rate and the term. A floating-point error
// (the half payment not covering the biweekly interest, an overflow) resets the page silently
// with ResetBW; the result is then false and the caller moves the focus to the loan amount.
bool CalcBW(CalculatorState& state);

// `set`'s values; nothing is calculated.
void ResetBW(CalculatorState& state, ValueSet set);
