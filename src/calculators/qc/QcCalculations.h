#pragma once

#include "calculators/ValueSet.h"
#include "calculators/qc/QcSheet.h"

struct CalculatorState;

// The rules of the quick calculators, on the sheet alone.

inline constexpr const char* QcErrorMessage =
    "Cannot calculate using the values you entered.  Please try again.";

// One of the four buttons of the first tab: records the missing variable, clears all four
// fields and enables Calculate.
void ChooseMissingVariable(QcSheet& sheet, QcSheet::Missing missing);

// Calculate: computes the missing variable from the other three. On any failure the four
// fields are cleared and enabled, Calculate is disabled and the result is false (the page then
// shows QcErrorMessage).
bool CalculateMissingVariable(QcSheet& sheet);

// The field of the second tab the user left; it decides which down-payment field wins.
enum class MpiSender { Other, DownPaymentSum, DownPaymentPercent };
void CalcMPI(QcSheet& sheet, MpiSender sender);

// The calculator's zero or sample values.
void ResetQC(CalculatorState& state, ValueSet set);
