#pragma once

#include "calculators/PreferredValues.h"
#include "calculators/Recalculation.h"
#include "calculators/ValueSet.h"
#include "calculators/bw/BwSheet.h"

struct CalculatorState;

// The rules of the biweekly payments calculator, on the sheet alone.

// The page's results from the loan amount, the rate and the term, silently. Inputs that cannot
// describe a loan (named by an InputError) and a floating-point error (the half payment not
// covering the biweekly interest, an overflow) leave every result blank. The inputs stay as
// typed.
Recalculation Recalculate(BwSheet& sheet, const PreferredValues& prefs);

// `set`'s values; nothing is calculated.
void ResetBW(CalculatorState& state, ValueSet set);
