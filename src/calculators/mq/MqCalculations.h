#pragma once

#include "calculators/ValueSet.h"
#include "calculators/mq/MqSheet.h"

#include "calculators/PreferredValues.h"
#include "calculators/Recalculation.h"

struct CalculatorState;

// The rules of the mortgage qualifier, on the sheet alone.

// The qualifying payment, the three scenarios and "Your Ratios", silently. Taxes and insurance
// count on the debt side as well as on the housing side. A scenario at 0 % borrows the payments'
// sum. A scenario whose rate or term is outside its range, or whose loan cannot be computed,
// leaves its payment, loan and price blank while the others compute; the error names the first.
Recalculation Recalculate(MqSheet& sheet, const PreferredValues& prefs);
// The user's two qualifying ratios become the preferred ones (the closing costs start from them).
void KeepQualifyingRatios(const MqSheet& sheet, PreferredValues& prefs);

// The first rate as the user types it sets the other two a quarter and a half point lower.
void edtMQir1Change(MqSheet& sheet, double firstRate);

// The calculator's zero or sample values.
void ResetMQ(CalculatorState& state, ValueSet set);
