#pragma once

#include "calculators/ValueSet.h"
#include "calculators/mq/MqSheet.h"

struct CalculatorState;
#include "calculators/PreferredValues.h"

// The rules of the mortgage qualifier, on the sheet alone.

// Recomputes the qualifying payment, the three scenarios and "Your Ratios", and keeps the two
// qualifying ratios as the preferred ones. Taxes and insurance count on the debt side as well as
// on the housing side. A scenario at 0 % borrows the payments' sum.
void CalcMQ(MqSheet& sheet, PreferredValues& prefs);
// Throws InputError for the first scenario rate or term outside its range; CalcMQ leaves that
// scenario's payment, loan and price blank and computes the others.
void CheckMQ(const MqSheet& sheet);

// The first rate as the user types it sets the other two a quarter and a half point lower.
void edtMQir1Change(MqSheet& sheet, double firstRate);

// The calculator's zero or sample values.
void ResetMQ(CalculatorState& state, ValueSet set);
