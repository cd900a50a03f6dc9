#pragma once

#include <string_view>

#include "calculators/ValueSet.h"
#include "calculators/hsp/HspSheet.h"

struct CalculatorState;

// The rules of the home seller's proceeds, on the sheet alone.

// Where CalcHSP was set off: the month box corrects its own text, other fields do not.
enum class HspSender { Field, ClosingMonth };

// Recomputes the results. Set off by the month box, a text that is not one of the twelve
// month names becomes "January" first.
void CalcHSP(HspSheet& sheet, HspSender sender);

// 1 to 12 for a closing month text that is exactly one of the month names, else 0.
int ClosingMonthNumber(std::string_view text);

// The calculator's zero or sample values.
void ResetHSP(CalculatorState& state, ValueSet set);
