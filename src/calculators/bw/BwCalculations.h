#pragma once

#include "calculators/ValueSet.h"

struct CalculatorState;
struct BwSheet;

// The rules of the biweekly payments calculator, on the sheet alone.

// Recomputes the page from the loan amount, the rate and the term. Inputs that cannot describe
// a loan leave the results blank (the result is then false); a floating-point error (the half
// payment not covering the biweekly interest, an overflow) blanks them too and is thrown on.
// The inputs stay as typed.
bool CalcBW(CalculatorState& state);
// Throws InputError for the first input that cannot describe a loan.
void CheckBW(const BwSheet& sheet);

// `set`'s values; nothing is calculated.
void ResetBW(CalculatorState& state, ValueSet set);
