#pragma once

#include "calculators/PreferredValues.h"
#include "calculators/Recalculation.h"
#include "calculators/ValueSet.h"
#include "calculators/qc/QcSheet.h"

struct CalculatorState;

// The rules of the quick calculators, on the sheet alone.

inline constexpr const char* QcErrorMessage =
    "Cannot calculate using the values you entered.  Please try again.";

// One of the four buttons of the first tab: records the missing variable, clears all four
// fields and enables Calculate.
void ChooseMissingVariable(QcSheet& sheet, QcSheet::Missing missing);
// Calculate: asks for the missing variable, which the recalculation then computes from the
// other three.
void AskForMissingVariable(QcSheet& sheet);
// Whether the missing variable shows as the answer.
bool AnswerShown(const QcSheet& sheet);
// The user typed into the first tab's field of `field`. An answer typed over is the user's value,
// no longer highlighted, until Calculate works it out again; an answer beside a known value that
// changed is worked out again by the recalculation, so no answer shows that its inputs do not give.
void MissingTabFieldEdited(QcSheet& sheet, QcSheet::Missing field);

// Both tabs from their inputs and choices, silently:
// - the first tab, once Calculate asked for it, computes the missing variable; on any failure the
//   known values stay as typed and the missing one is blank and still to be calculated, and the
//   error is an InputError naming the first impossible known value or else a CalculationRefusal
//   saying QcErrorMessage;
// - the second tab, when it has a sales price: the down payment field the user left last wins,
//   the other follows it; inputs that cannot describe a loan (a term below one month, a negative
//   rate, a down payment above the price) leave the results they spoil blank and are named.
// The first tab's error comes first.
Recalculation Recalculate(QcSheet& sheet, const PreferredValues& prefs);

// The calculator's zero or sample values.
void ResetQC(CalculatorState& state, ValueSet set);
