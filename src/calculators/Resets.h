#pragma once

#include "calculators/CalculatorId.h"
#include "calculators/ValueSet.h"

class MessageSink;
struct CalculatorState;

// The zero and sample values of the calculators. The resets leave the stored DefaultValueSet as
// it is; the caller moves the focus (ResetFocusName) when that calculator's page is showing.

// The reset of one calculator; nothing for the main menu.
void ResetCalculator(CalculatorState& state, CalcId id, ValueSet set, MessageSink& messages);

// Whether resetting every calculator to zero values also zeroes the general preferred values,
// DefaultValueSet and DefaultCalc (the menu's command), or keeps them (start-up and New, which
// keep what the preferences file says).
enum class PreferredReset { ToZero, Keep };

// Every calculator to zero values, and the preferred values as `preferred` says.
// The qualifier's taxes and insurance, the extra-payment entries and the prepayment calculator's
// extra amount keep their values; the month controls get the start-up month, the schedule's year
// the start-up year, and the hidden PMI reserve months stay 2. The closing-cost panels get the
// preferences' line items and counts, and their totals. The schedule is made again from
// the zeroed loan; the loan spread table is refilled when `current` is its page.
void ResetAllToZero(CalculatorState& state, CalcId current, MessageSink& messages, PreferredReset preferred);

// Every calculator's sample values in the order "QC", "ECC", "MQ", "RVB", "RC", "BW", "LS",
// "Amort", "PPC", "HSP", by the calculator's own reset; DefaultValueSet keeps its value. The
// schedule and the closing-cost estimate are always computed; the schedule's prepayment panel
// stays as it is.
void ResetAllToSamples(CalculatorState& state, MessageSink& messages);

// The objectName of the control a calculator's reset puts the focus on; empty for the menu.
const char* ResetFocusName(CalcId id);
