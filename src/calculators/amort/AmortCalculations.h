#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calculators/ChartData.h"
#include "calculators/Recalculation.h"
#include "calculators/ValueSet.h"
#include "calculators/amort/AmortSheet.h"

struct CalculatorState;
struct PreferredValues;

// The rules of the loan amortization schedule and its annual view, on the sheet alone.

inline constexpr const char* FirstPaymentYearLabel = "Year of First Payment";
inline constexpr const char* FirstPaymentMonthMessage =
    "Please choose the month of the first payment (Jan to Dec).";

inline constexpr const char* AnnualChartCaption = "View Annual Chart";
inline constexpr const char* AnnualChartHint = "Click for Annual Amortization Report ...";
inline constexpr const char* MonthlyChartCaption = "View Monthly Chart";
inline constexpr const char* MonthlyChartHint = "Click for Monthly Amortization Report ...";

// Whether a schedule exists: the first "PMT" cell holds a payment number. Prepayments, the
// annual view, printing and documents all ask this one question.
bool HasSchedule(const AmortSheet& sheet);

// The page, silently: a new schedule from the loan fields and the first payment month and year
// (a month text that names none: the month the preferred values recorded), with the prepayments
// of memPrepayments by payment number; then the payment, both grids and the prepayment list from
// the new rows. A first payment year outside 1 to 9999, one that would run the schedule past
// December 9999, or no valid month is a CalculationRefusal naming the range; loan inputs outside
// their ranges an InputError naming the first (CheckAmort); either, like a math error, leaves no
// schedule and a blank payment, with the inputs and the prepayment list as they were, so the
// next schedule made applies them again. Prepayments beyond the new term are dropped with the
// engine's notice among the notices.
Recalculation Recalculate(AmortSheet& sheet, const PreferredValues& prefs);
// After a schedule was made, its first payment month and year become the preferred values' (the
// month a later text naming none falls back to); no schedule changes nothing.
void RememberFirstPayment(const AmortSheet& sheet, PreferredValues& prefs);
void CheckAmort(const AmortSheet& sheet);

// The engine's rows into grdAmortization (the rows after payoff are not shown; no rows give one
// blank row) and its payment into edtAmortPayment.
void FillGrdAmortization(AmortSheet& sheet);
// Rebuilds the annual view from the monthly grid's texts, each loan year with its sums and the
// balance at its end; no schedule leaves it without rows.
// A malformed month or amount cell, or a sum beyond what a schedule holds, throws
// ConversionError and leaves the view without rows.
void FillGrdAnnualAmortization(AmortSheet& sheet);
// A money cell of the schedule ("$1,234.56", "($5.00)" when negative) in whole cents. Throws
// ConversionError for text that is no money text or an amount no schedule holds.
std::int64_t ScheduleCellCents(const std::string& cell);
// The footer of the monthly schedule, summed from its rows as shown (a document's rows as
// saved): the number of payments, the principal, interest and prepayments paid and the amount
// of the final payment. Nothing without a schedule or when a cell is no money text.
struct ScheduleTotal {
    std::string caption;
    std::string value;
};
std::vector<ScheduleTotal> ScheduleTotals(const AmortSheet& sheet);
// Rebuilds memPrepayments from the monthly grid: "<PMT> <Prepayment>" per row. Every change of
// the rows (a schedule made, prepayments applied or removed, a document read) does so, and a
// schedule that cannot be made leaves the list as it was.
void CreatePrepaymentList(AmortSheet& sheet);
// The non-zero prepayments of a prepayment list as (payment number, amount). Throws
// ConversionError for a line with an amount but no whole payment number.
std::vector<std::pair<int, double>> ReadPrepaymentList(std::string_view list);

// Any text but one of "Jan" ... "Dec" becomes "Jan".
void cbMonthChange(AmortSheet& sheet, std::string_view text);

// The prepayment panel. "Add Prepayments" shows it only when a schedule exists.
void btnExtraClick(AmortSheet& sheet);
void SelectPrepaymentMode(AmortSheet& sheet, AmortSheet::PrepaymentMode mode);
// The payments "Apply Extra" would set in the chosen mode, or, when the panel's values name
// none, the message that says which value is missing ("From Payment # must be from 1 to 360.").
struct PrepaymentTargets {
    std::vector<int> payments;
    std::string problem;
};
PrepaymentTargets PrepaymentTargetsOf(const AmortSheet& sheet);
// Those of `payments` whose schedule row carries a prepayment now.
std::vector<int> PaymentsWithPrepayment(const AmortSheet& sheet, const std::vector<int>& payments);
// The question asked before "Apply Extra" replaces the prepayments of `prepaid`.
std::string ReplacePrepaymentsQuestion(const std::vector<int>& prepaid);
// "Apply Extra": sets (never adds to) the prepayment of the payments the mode names. A bad
// payment number or a negative amount changes nothing and hands back the engine's notice for the
// page to show; an empty text when the prepayments were applied.
std::string btnRecalcExtraClick(AmortSheet& sheet);
// "Remove Extra": no prepayments, the three entries 0.
void btnRemoveClick(AmortSheet& sheet);
// "Return to Amort": hides the panel; the schedule keeps its prepayments.
void btnCancelClick(AmortSheet& sheet);
// Switches between the monthly and the annual grid.
void btnAnnualMonthlyClick(AmortSheet& sheet);

// The schedule's chart, by payment or by loan year as the grid shows: the balance with and without
// the prepayments the schedule holds, and the interest and principal paid so far; with an
// adjustable rate also the payment on the chosen path and on the worst case, on a scale of their own.
ChartData AmortChart(const AmortSheet& sheet);

// A new engine and no schedule rows (so no prepayments carry over into the next calculation).
void NewAmortSchedule(AmortSheet& sheet);
// The reset of the calculator: a new schedule without prepayments, the `set`'s values with the
// start-up month and year, the panel hidden (its entries 0); the recalculation that follows every
// reset makes the schedule.
void ResetAmort(CalculatorState& state, ValueSet set);
