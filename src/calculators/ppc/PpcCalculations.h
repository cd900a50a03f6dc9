#pragma once

#include "calculators/ChartData.h"
#include "calculators/PreferredValues.h"
#include "calculators/Recalculation.h"
#include "calculators/ValueSet.h"
#include "calculators/ppc/PpcSheet.h"

struct CalculatorState;

// The rules of the prepayment calculator, on the sheet and its own engine.

// The page, silently: the payment with and without escrow, the schedule without prepayments,
// then the extra amount on every payment and the results of InitPPC; the chart follows the
// schedule. Inputs that cannot describe the loan (a term below one month, a negative extra
// amount; the error names the first) and a floating-point or row error (a MathError) leave
// every result blank and drop the schedule. An extra amount the engine refuses keeps the
// prepayment results as they were, with the engine's message among the notices. The inputs
// stay as typed.
Recalculation Recalculate(PpcSheet& sheet, const PreferredValues& prefs);

// The prepayment results from the engine's schedule: the new payment, the new term, the
// interest with prepayments and the saving. Throws std::out_of_range for an empty schedule.
void InitPPC(PpcSheet& sheet);

// The Clear button: the extra amount 0 (the recalculation then gives the schedule without
// prepayments and new payment fields equal to the regular ones).
void ClearPPC(PpcSheet& sheet);

// The balance by payment with and without the extra amount; empty before a calculation.
ChartData PpcChart(const PpcSheet& sheet);

// `set`'s values with the extra amount applied to all payments, recalculated (a new schedule, or
// none when the values describe no loan).
void ResetPPC(CalculatorState& state, ValueSet set);
