#pragma once

#include <array>

#include "calculators/PreferredValues.h"
#include "calculators/Recalculation.h"
#include "calculators/ValueSet.h"
#include "calculators/ls/LsSheet.h"

struct CalculatorState;

// The rules of the loan spread calculator, on the sheet alone.

// One item of an increment group: what it shows, its step and the text kept for the report.
struct LsIncrement {
    const char* caption;
    double step;
    const char* text;
};

inline constexpr std::array<LsIncrement, 9> LoanIncrements{{{"$100", 100, "$100"},
                                                            {"$250", 250, "$250"},
                                                            {"$500", 500, "$500"},
                                                            {"$1000", 1000, "$1000"},
                                                            {"$2000", 2000, "$2000"},
                                                            {"$2500", 2500, "$2500"},
                                                            {"$3000", 3000, "$3000"},
                                                            {"$4000", 4000, "$4000"},
                                                            {"$5000", 5000, "$5000"}}};
inline constexpr std::array<LsIncrement, 8> RateIncrements{{{" .125", 0.125, "1/8%"},
                                                            {" .25", 0.25, "1/4%"},
                                                            {" .375", 0.375, "3/8%"},
                                                            {" .5", 0.5, "1/2%"},
                                                            {" .625", 0.625, "5/8%"},
                                                            {" .75", 0.75, "3/4%"},
                                                            {" .875", 0.875, "7/8%"},
                                                            {"1.0", 1.0, "1%"}}};
inline constexpr std::array<LsIncrement, 9> PaymentIncrements{{{"$10", 10, "$10"},
                                                               {"$25", 25, "$25"},
                                                               {"$50", 50, "$50"},
                                                               {"$75", 75, "$75"},
                                                               {"$100", 100, "$100"},
                                                               {"$125", 125, "$125"},
                                                               {"$150", 150, "$150"},
                                                               {"$175", 175, "$175"},
                                                               {"$200", 200, "$200"}}};

// The items of "Calculate:", in order; item i calculates the field LsFieldNames[i].
inline constexpr std::array<const char*, 4> LsCalculateItems{"PMT (P && I)", "Loan Amount", "Rates",
                                                             "Term (Months)"};
inline constexpr std::array<const char*, 4> LsFieldNames{"edtPayment", "edtLoan", "edtInterest", "edtTerm"};
inline constexpr std::array<const char*, 4> LsEnterHints{"Enter Monthly Payment", "Enter Loan Amount",
                                                         "Enter Interest Rate", "Enter Term in Months"};
inline constexpr std::array<const char*, 4> LsCalculatedHints{
    "Calculated Monthly Payment", "Calculated Loan Amount", "Calculated Interest Rate",
    "Calculated Term in Months"};
// The status-bar hint of the table while it shows calculation 0 to 3.
inline constexpr std::array<const char*, 4> LsGridHints{
    " Grid is displaying Payment Amounts", " Grid is displaying Loan Amounts",
    " Grid is displaying Interest Rates", " Grid is displaying Term in Months"};

enum class LsGroup { Loan, Interest, Payments };

// Where the increment groups go and what the two slots are headed, for a page layout.
struct LsLayout {
    LsGroup left;
    LsGroup right;
    LsGroup hidden;
    const char* lblLeft;
    const char* lblRight;
    const char* focus;  // objectName of the field the mode switch focuses
};

// The layout of calculation 0 to 3; -1 (or any other value) gives the start-up layout.
const LsLayout& LayoutOf(int calculation);

// The centre cell of grdLS, [row][column].
inline constexpr int LsCentreRow = 6;
inline constexpr int LsCentreColumn = 4;

// The table's clean layout: empty headings and cells, and the corner caption of LoanSpreadMode.
void CleanGrid(LsSheet& sheet);

// Fills the table for LoanSpreadMode (any other value fills nothing) and writes the centre
// result and the two totals, silently; the spread always centres on the typed loan. A row or
// column whose loan, rate or payment is below zero has an empty heading and empty cells, and a
// cell without a value (the rate of a loan of nothing) is empty; the notices count those cells.
// Without a centre value the centre result and the totals are blank and the error, a
// CalculationRefusal, names the case that cannot be calculated.
Recalculation Recalculate(LsSheet& sheet, const PreferredValues& prefs);

// The model part of a click on any item of the four radio groups: the calculation selected in
// rgCalculate becomes the page's layout, the table gets its clean layout and the recalculation
// fills it (the loan spread takes nothing from the preferences).
Recalculation rgCalculateClick(LsSheet& sheet);

// Selecting an item of rgCalculate from code (a reset, a document): an item other than the
// current one acts as the user's click and recalculates; below 0 leaves no item selected and
// switches nothing; above 3 selects item 3.
Recalculation SelectLoanSpreadCalculation(LsSheet& sheet, int item);

// The reset: `set`'s values, item 0 of rgCalculate, the refill (after
// CleanGrid when it writes zeros).
void ResetLS(CalculatorState& state, ValueSet set);
