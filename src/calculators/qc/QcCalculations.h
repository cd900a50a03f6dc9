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

// Calculate: computes the missing variable from the other three. On any failure the known
// values stay as typed, the missing one is blank and still to be calculated, and the result is
// false: CheckQC then names an impossible input, otherwise the page shows QcErrorMessage.
bool CalculateMissingVariable(QcSheet& sheet);
// Throws InputError for the first known value of the first tab outside its range.
void CheckQC(const QcSheet& sheet);

// The field of the second tab the user left; it decides which down-payment field wins.
enum class MpiSender { Other, DownPaymentSum, DownPaymentPercent };
// Inputs that cannot describe a loan (a term below one month, a negative rate, a down payment
// above the price) leave the results they spoil blank; CheckMPI names the first of them.
void CalcMPI(QcSheet& sheet, MpiSender sender);
void CheckMPI(const QcSheet& sheet);

// The calculator's zero or sample values.
void ResetQC(CalculatorState& state, ValueSet set);
