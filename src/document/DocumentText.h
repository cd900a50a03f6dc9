#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "calculators/CalculatorId.h"

struct AmortSheet;
struct CalculatorState;

// The calculator document: the value lines of DocumentLines(), then one line per row of the
// amortization schedule, then a named line `name=value` for each of NamedValues() that differs
// from what its absence means; every line ends with CR LF. Pure text: no files, no widgets.

// The document text of the state. Like the original save, it first rebuilds the prepayment list
// from the schedule, when there is one.
std::string WriteDocument(CalculatorState& state);
// The same text without touching the state.
std::string DocumentText(const CalculatorState& state);
// One line per schedule row: its eight cells joined by one blank, then CR LF. A row of blanks
// (the placeholder of an empty schedule) gives no line.
std::string WriteScheduleText(const AmortSheet& sheet);

// Puts a document text into the state, all or nothing: every value line is converted and checked
// and the schedule is rebuilt on a copy first, so a text that fails changes nothing and throws
// DocumentError naming the line; so does a named line of a name it does not know (a newer
// program's) or with a value its form does not take. On success the annual view and the
// prepayment list follow the new schedule, every named value is its line's or, without one, what
// its absence means (the closing-cost values locked, say), and a new loan spread selection has
// switched the calculator as a click does. The values are the document's, results included.
void ReadDocument(CalculatorState& state, std::string_view text);
// Opening a document (the window's Open and Reopen, --pdf, "Compare Documents..."): ReadDocument,
// then every calculator's recalculation from the inputs read, silently. No result the document
// holds survives that its inputs do not give (blank where they cannot be computed); the schedule
// is made again with the prepayments of its rows. Throws what ReadDocument throws, with the state
// unchanged.
void OpenDocumentText(CalculatorState& state, std::string_view text);

// Splits at CR LF, a lone LF or a lone CR; an empty last line after the last line end is no line.
std::vector<std::string_view> SplitDocumentLines(std::string_view text);
// The eight cells of a schedule line ("PMT", "Month" ... "Balance"), split word by word.
std::vector<std::string> ReadScheduleRow(std::string_view line);
// Rows from the lines after the value lines; a line of blanks is no row. Throws DocumentError
// beyond MaxScheduleRows. `lineNumbers`, when given, receives the line number of each row.
std::vector<std::vector<std::string>> ReadScheduleRows(const std::vector<std::string_view>& lines,
                                                       int firstLineNumber,
                                                       std::vector<int>* lineNumbers = nullptr);

// The most rows a schedule can have: a term is a count field.
inline constexpr int MaxScheduleRows = 32767;
