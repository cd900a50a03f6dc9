#include "document/DocumentText.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <map>

#include "calculators/CalculatorModule.h"
#include "calculators/CalculatorState.h"
#include "calculators/FieldRanges.h"
#include "calculators/NamedValue.h"
#include "calculators/amort/AmortCalculations.h"
#include "calculators/ls/LsCalculations.h"
#include "core/ConversionError.h"
#include "core/MaskedValue.h"
#include "core/MathError.h"
#include "core/NumberText.h"
#include "core/PictureMask.h"
#include "document/DocumentError.h"
#include "document/DocumentLine.h"

namespace {

constexpr std::string_view LineEnd = "\r\n";

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

bool AllBlank(std::string_view text) {
    for (char c : text) {
        if (!IsBlank(c))
            return false;
    }
    return true;
}

std::string_view TrimRight(std::string_view text) {
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

// The line as a message may quote it: printable ASCII only, and not too long.
std::string Quoted(std::string_view line) {
    constexpr size_t Longest = 40;
    std::string shown;
    for (char c : line.substr(0, Longest)) {
        auto u = static_cast<unsigned char>(c);
        shown += u < 0x20 || u >= 0x7f ? '?' : c;
    }
    if (line.size() > Longest)
        shown += "...";
    return "(\"" + shown + "\")";
}

[[noreturn]] void Fail(int number, std::string_view line, const std::string& what) {
    throw DocumentError("line " + std::to_string(number) + " " + Quoted(line) + " " + what, number);
}

double RealOf(int number, std::string_view line) {
    if (AllBlank(line))
        throw DocumentError("line " + std::to_string(number) + " is empty; it must hold a number", number);
    try {
        return ParseDecimal(line);
    } catch (const ConversionError&) {
        Fail(number, line, "is not a number");
    }
}

int IntegerOf(int number, std::string_view line) {
    if (AllBlank(line))
        throw DocumentError("line " + std::to_string(number) + " is empty; it must hold a whole number",
                            number);
    try {
        return ParseInteger(line);
    } catch (const ConversionError&) {
        Fail(number, line, "is not a whole number");
    }
}

int CountOf(int number, std::string_view line) {
    int value = IntegerOf(number, line);
    if (value < CountMin || value > CountMax)
        Fail(number, line, "is outside -32768 to 32767");
    return value;
}

void ReadValueLine(const DocumentLine& target, int number, std::string_view line) {
    using Form = DocumentLine::Form;
    switch (target.form) {
        case Form::Real: {
            double value = RealOf(number, line);
            if (target.field) {
                // A field refuses what it cannot hold (a count out of range, an amount beyond 1e300).
                bool kept = false;
                try {
                    kept = target.field->set(value);
                } catch (const MathError&) {
                }
                if (!kept)
                    Fail(number, line, "is too large");
            } else {
                *target.real = value;
            }
            break;
        }
        case Form::Integer: {
            int value = CountOf(number, line);
            if (target.field)
                target.field->set(value);
            else if (target.calculator)
                // A number that names no calculator means the main menu, as it always opened there.
                *target.calculator = CalcIdOfIndex(value).value_or(CalcId::Menu);
            else
                *target.integer = value;
            break;
        }
        case Form::Text:
            *target.text = std::string(line);
            break;
        case Form::Selection: {
            int item = IntegerOf(number, line);
            // Below 0 selects nothing; past the last item selects the last.
            *target.integer = item < 0 ? -1 : item > 3 ? 3 : item;
            break;
        }
    }
}

std::string ValueText(const DocumentLine& line) {
    using Form = DocumentLine::Form;
    switch (line.form) {
        case Form::Real:
            return GeneralText(line.field ? line.field->value() : *line.real);
        case Form::Integer:
            if (line.calculator)
                return std::to_string(static_cast<int>(*line.calculator));
            return std::to_string(line.field ? line.field->toInt() : *line.integer);
        case Form::Text:
            return *line.text;
        case Form::Selection:
            return std::to_string(*line.integer);
    }
    return {};
}

// A named line starts with its name and "=". No schedule row can: its first word, the payment
// number, holds no "=", and a row without a blank is refused for its empty amounts.
bool IsNamedLine(std::string_view line) {
    const size_t equals = line.find('=');
    return equals != std::string_view::npos && line.substr(0, equals).find(' ') == std::string_view::npos;
}

std::string NamedLinesText(const CalculatorState& state) {
    std::string text;
    for (const NamedValue& v : NamedValues(const_cast<CalculatorState&>(state))) {
        const std::string value = v.text();
        if (value != v.meaning)
            text += v.name + ("=" + value) + std::string(LineEnd);
    }
    return text;
}

// The named lines from `first` (0-based) on. Every named value starts from what a document
// without its line means, so a document of an older program reads as it always did.
void ReadNamedLines(CalculatorState& state, const std::vector<std::string_view>& lines, size_t first) {
    std::vector<NamedValue> values = NamedValues(state);
    for (NamedValue& v : values)
        v.read(v.meaning);
    std::map<std::string_view, int> given;
    for (size_t k = first; k < lines.size(); ++k) {
        const int number = static_cast<int>(k) + 1;
        const std::string_view line = lines[k];
        if (AllBlank(line))
            continue;
        if (!IsNamedLine(line))
            Fail(number, line, "follows the named values but is not one (name=value)");
        const size_t equals = line.find('=');
        const std::string_view name = line.substr(0, equals);
        auto v = std::find_if(values.begin(), values.end(),
                              [name](const NamedValue& known) { return known.name == name; });
        if (v == values.end())
            Fail(number, line,
                 "names no value this program knows; the document may come from a newer version");
        if (auto earlier = given.find(name); earlier != given.end())
            Fail(number, line,
                 "gives " + std::string(name) + " again after line " + std::to_string(earlier->second));
        try {
            v->read(TrimRight(line.substr(equals + 1)));
        } catch (const ConversionError& e) {
            Fail(number, line, "is refused: " + std::string(name) + " " + e.what());
        }
        given.emplace(name, number);
    }
}

}  // namespace

std::vector<std::string_view> SplitDocumentLines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c != '\r' && c != '\n')
            continue;
        lines.push_back(text.substr(start, i - start));
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        lines.push_back(text.substr(start));
    return lines;
}

std::string WriteScheduleText(const AmortSheet& sheet) {
    std::string text;
    for (const std::vector<std::string>& row : sheet.grdAmortization) {
        bool blank = true;
        for (const std::string& cell : row)
            blank = blank && AllBlank(cell);
        if (blank)
            continue;
        for (size_t i = 0; i < row.size(); ++i) {
            if (i > 0)
                text += ' ';
            text += row[i];
        }
        text += LineEnd;
    }
    return text;
}

std::string DocumentText(const CalculatorState& state) {
    // The table binds to mutable values; writing only reads them.
    const auto lines = DocumentLines(const_cast<CalculatorState&>(state));
    std::string text;
    for (const DocumentLine& line : lines) {
        text += ValueText(line);
        text += LineEnd;
    }
    return text + WriteScheduleText(state.amort) + NamedLinesText(state);
}

std::string WriteDocument(CalculatorState& state) {
    // A schedule that could not be made keeps its prepayment list for the next one.
    if (HasSchedule(state.amort))
        CreatePrepaymentList(state.amort);
    return DocumentText(state);
}

std::vector<std::string> ReadScheduleRow(std::string_view line) {
    std::string_view rest = line;
    // A word runs up to and including the next blank; without a blank there is no word.
    auto word = [&rest]() -> std::string {
        size_t blank = rest.find(' ');
        if (blank == std::string_view::npos)
            return {};
        std::string_view w = TrimRight(rest.substr(0, blank + 1));
        rest.remove_prefix(blank + 1);
        return std::string(w);
    };
    std::vector<std::string> cells(8);
    cells[0] = word();
    std::string month = word();
    cells[1] = month + " " + word();
    for (size_t i = 2; i < 7; ++i)
        cells[i] = word();
    cells[7] = std::string(TrimRight(rest));
    return cells;
}

namespace {

bool IsScheduleYear(std::string_view text) {
    const FieldRange years = *RangeOf("edtYear");
    try {
        return years.contains(ParseInteger(text));
    } catch (const ConversionError&) {
        return false;
    }
}

}  // namespace

std::vector<std::vector<std::string>> ReadScheduleRows(const std::vector<std::string_view>& lines,
                                                       int firstLineNumber, std::vector<int>* lineNumbers) {
    std::vector<std::vector<std::string>> rows;
    int number = firstLineNumber;
    for (std::string_view line : lines) {
        if (!AllBlank(line)) {
            if (rows.size() == MaxScheduleRows)
                throw DocumentError("line " + std::to_string(number) + ": the schedule has more than " +
                                        std::to_string(MaxScheduleRows) + " rows",
                                    number);
            rows.push_back(ReadScheduleRow(line));
            if (lineNumbers)
                lineNumbers->push_back(number);
        }
        ++number;
    }
    return rows;
}

void ReadDocument(CalculatorState& state, std::string_view text) {
    const std::vector<std::string_view> lines = SplitDocumentLines(text);
    if (lines.empty())
        throw DocumentError("the document is empty", 1);
    // Everything happens on a copy that replaces the state only when all of it succeeded.
    CalculatorState next = state;
    const auto targets = DocumentLines(next);
    const int selected = next.ls.rgCalculate;
    for (int i = 0; i < DocumentValueLineCount; ++i) {
        const int number = i + 1;
        const DocumentLine& target = targets[static_cast<size_t>(i)];
        if (static_cast<size_t>(i) < lines.size()) {
            ReadValueLine(target, number, lines[static_cast<size_t>(i)]);
        } else if (target.form == DocumentLine::Form::Text) {
            *target.text = std::string();
        } else {
            throw DocumentError("line " + std::to_string(number) +
                                    " is missing: the document ends after line " +
                                    std::to_string(lines.size()),
                                number);
        }
    }

    // The schedule rows run up to the first named line.
    size_t named = std::max(lines.size(), size_t(DocumentValueLineCount));
    for (size_t k = DocumentValueLineCount; k < lines.size(); ++k) {
        if (IsNamedLine(lines[k])) {
            named = k;
            break;
        }
    }
    std::vector<std::string_view> scheduleLines;
    if (named > DocumentValueLineCount)
        scheduleLines.assign(lines.begin() + DocumentValueLineCount, lines.begin() + std::ptrdiff_t(named));
    std::vector<int> rowLines;
    AmortSheet& amort = next.amort;
    amort.grdAmortization = ReadScheduleRows(scheduleLines, DocumentValueLineCount + 1, &rowLines);
    // What later steps read from the rows must convert: the prepayments a refresh applies again,
    // every amount as one the engine can produce (so the annual sums cannot wrap; a short row
    // leaves the cells after its interest empty)...
    for (size_t k = 0; k < amort.grdAmortization.size(); ++k) {
        const std::vector<std::string>& row = amort.grdAmortization[k];
        const int number = rowLines[k];
        const std::string_view line = lines[static_cast<size_t>(number - 1)];
        try {
            ReadPrepaymentList(row[0] + " " + row[6]);
        } catch (const ConversionError&) {
            Fail(number, line, "is not a row of the amortization schedule");
        }
        // A schedule runs from year 1 to December 9999 at the latest, as Create makes it; the
        // annual view and the comparison read these years.
        if (!IsScheduleYear(ParseYear(row[1])))
            Fail(number, line, "holds the month " + Quoted(row[1]) + ", whose year is not from 1 to 9999");
        for (size_t column = 2; column < row.size(); ++column) {
            if (column > 3 && row[column].empty())
                continue;
            try {
                ScheduleCellCents(row[column]);
            } catch (const ConversionError&) {
                Fail(number, line,
                     "holds " + Quoted(row[column]) + ", which is not an amount of the schedule");
            }
        }
    }
    // ...and the months and amounts the annual view sums.
    try {
        FillGrdAnnualAmortization(amort);
    } catch (const std::exception& e) {
        throw DocumentError("the amortization schedule in lines " + std::to_string(rowLines.front()) +
                                " to " + std::to_string(rowLines.back()) + " cannot be summed by year (" +
                                e.what() + ")",
                            rowLines.front());
    }
    CreatePrepaymentList(amort);
    ReadNamedLines(next, lines, named);

    // A new selection of the loan spread calculation acts as the user's click, silently. When its
    // table cannot be filled it keeps its clean layout and the figures as the document holds them
    // (so it writes back as it was read); opening the document recalculates them.
    const int item = next.ls.rgCalculate;
    next.ls.rgCalculate = selected;
    const LsSheet asRead = next.ls;
    if (!SelectLoanSpreadCalculation(next.ls, item).computed()) {
        for (MaskedValue LsSheet::*figure :
             {&LsSheet::edtPayment, &LsSheet::edtLoan, &LsSheet::edtInterest, &LsSheet::edtTerm,
              &LsSheet::edtTotalPaid, &LsSheet::edtInterestPaid})
            next.ls.*figure = asRead.*figure;
    }
    next.ls.rgCalculate = item;

    state = next;
}

void OpenDocumentText(CalculatorState& state, std::string_view text) {
    ReadDocument(state, text);
    // No result of the document survives that its inputs do not give.
    RecalculateAll(state);
}
