#pragma once

#include "calculators/CalculatorId.h"
#include "calculators/ValueSet.h"

struct CalculatorState;

// The zero and sample values of the calculators, from their modules, each followed by the
// calculator's recalculation; silent. The resets leave the stored
// DefaultValueSet as it is; the caller moves the focus (ResetFocusName) when that calculator's page is
// showing.

// The reset of one calculator; nothing for the main menu.
void ResetCalculator(CalculatorState& state, CalcId id, ValueSet set);

// Whether resetting every calculator to zero values also zeroes the general preferred values,
// DefaultValueSet and DefaultCalc (the menu's command), or keeps them (start-up and New, which
// keep what the preferences file says).
enum class PreferredReset { ToZero, Keep };

// Every calculator to zero values, and the preferred values as `preferred` says.
// The qualifier's taxes and insurance, the extra-payment entries and the prepayment calculator's
// extra amount keep their values; the month controls get the start-up month, the schedule's year
// the start-up year, and the hidden PMI reserve months stay 2. The closing-cost panels get the
// preferences' line items and counts, and their totals. The schedule is made again from
// the zeroed loan, and every calculator recalculated.
void ResetAllToZero(CalculatorState& state, PreferredReset preferred);

// Every calculator's sample values, by the calculator's own reset; DefaultValueSet keeps its value. The
// schedule and the closing-cost estimate are always computed; the schedule's prepayment panel
// stays as it is.
void ResetAllToSamples(CalculatorState& state);

// The start-up filling of the calculators, and New's: the preferences' start-up value set gives
// every calculator its samples, or zero values. Either way the preferred values read from the
// file stay (zeroing them would leave the value set, the default calculator and the general
// values of the file unused, and the first document saved would carry zeros).
void ResetToStartValues(CalculatorState& state);

// The objectName of the control a calculator's reset puts the focus on; empty for the menu.
const char* ResetFocusName(CalcId id);
