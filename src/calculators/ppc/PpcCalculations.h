#pragma once

#include "calculators/ChartData.h"
#include "calculators/ValueSet.h"

class MessageSink;
struct CalculatorState;
struct PpcSheet;

// The rules of the prepayment calculator, on the sheet and its own engine.

// Recomputes the page: the payment with and without escrow, the schedule without prepayments,
// then the extra amount on every payment and the results of InitPPC. Inputs that cannot
// describe the loan (a term below one month, a negative extra amount) leave every result blank
// and drop the schedule; the result is then false. A floating-point or row error does the same
// and throws MathError. The inputs stay as typed.
bool CalcPPC(CalculatorState& state, MessageSink& messages);
// Throws InputError for the first input that cannot describe the loan.
void CheckPPC(const PpcSheet& sheet);

// The prepayment results from the engine's schedule: the new payment, the new term, the
// interest with prepayments and the saving. Throws std::out_of_range for an empty schedule.
void InitPPC(PpcSheet& sheet);

// The Clear button: the schedule without prepayments, the extra amount 0 and the new payment
// fields equal to the regular ones. When the engine does not hold the loan on the page (after a
// reset, say) the page is calculated first. The result is false when that calculation failed
// and reset the page.
bool ClearPPC(CalculatorState& state, MessageSink& messages);

// The balance by payment with and without the extra amount; empty before a calculation.
ChartData PpcChart(const PpcSheet& sheet);

// `set`'s values, with a new, empty engine and the
// extra amount applied to all payments; nothing is calculated.
void ResetPPC(CalculatorState& state, ValueSet set);
