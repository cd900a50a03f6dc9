#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct CalculatorState;

// Documents side by side: the key figures of each, and which is best.

enum class KeyFigure {
    Loan,
    Rate,
    Term,
    Payment,
    HighestPayment,  // of an adjustable rate: its worst case
    TotalInterest,
    PayoffMonth,
    CashToClose,
    Apr,
    In5Paid,
    In5Principal,
    TotalInterestPercent,
    TotalSaved,
    NetProceeds,
};
inline constexpr int KeyFigureCount = 14;

enum class Better { None, Lower, Higher };

struct KeyFigureInfo {
    KeyFigure figure;
    const char* name;
    Better better;
};
const std::array<KeyFigureInfo, KeyFigureCount>& KeyFigures();

// One document's figures: the value to compare (months since year 0 for the payoff month) and
// the text to show; no value where the document has none (a schedule without rows).
struct ComparedDocument {
    std::string name;
    std::array<std::optional<double>, KeyFigureCount> values;
    std::array<std::string, KeyFigureCount> texts;
};

// The figures a read state holds: the schedule's loan lines, the highest payment of an
// adjustable rate, its total interest and payoff
// month with the prepayments it holds, the closing costs' cash, and its loan estimate worked out
// again from the loan and line items it holds (APR, "In 5 Years", total interest percentage),
// the refinancing's total saved and the seller's net proceeds.
ComparedDocument KeyFiguresOf(const CalculatorState& state, std::string name);

// Reads a document text into a state of its own (starting from `base`, whose preferences fill
// what documents do not hold) through the all-or-nothing reader, recalculates it as opening it
// does and takes its figures. A bad
// text throws DocumentError.
ComparedDocument CompareDocumentText(const CalculatorState& base, std::string_view text, std::string name);

// Whether the comparison shows a figure: the highest payment only when a document has an
// adjustable rate, every other figure always.
bool ShownFigure(KeyFigure figure, const std::vector<ComparedDocument>& documents);

// For each figure, which documents hold its best value (ties all marked); nothing is marked for
// figures without a better direction or with fewer than two values.
std::array<std::vector<bool>, KeyFigureCount> BestValues(const std::vector<ComparedDocument>& documents);
