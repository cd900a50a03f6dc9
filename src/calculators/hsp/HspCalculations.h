#pragma once

#include <string_view>

#include "calculators/PreferredValues.h"
#include "calculators/Recalculation.h"
#include "calculators/ValueSet.h"
#include "calculators/hsp/HspSheet.h"

struct CalculatorState;

// The rules of the home seller's proceeds, on the sheet alone.

// Every result from the inputs, silently. A result that cannot be held (an overflow) leaves
// every result blank and is the error handed back.
Recalculation Recalculate(HspSheet& sheet, const PreferredValues& prefs);

// The month box corrects its own text: one that is not one of the twelve month names becomes
// "January". Other fields leave a text read from a document as it is.
void CorrectClosingMonth(HspSheet& sheet);

// 1 to 12 for a closing month text that is exactly one of the month names, else 0.
int ClosingMonthNumber(std::string_view text);

// The calculator's zero or sample values.
void ResetHSP(CalculatorState& state, ValueSet set);
