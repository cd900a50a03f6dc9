#pragma once

#include <string>
#include <vector>

#include "calculators/CalculatorId.h"
#include "calculators/NamedValue.h"
#include "core/MaskedValue.h"

struct CalculatorState;

// A value the calculators keep, as documents read and write it.
struct StateValue {
    enum class Form {
        Real,       // general text with 15 significant digits
        Integer,    // decimal digits
        Text,       // a combo box's text as shown
        Selection,  // the index of the selected radio item
    };

    const char* name;
    Form form;
    // Exactly one of these is set.
    MaskedValue* field = nullptr;  // a masked field; its mask says Real or Integer
    double* real = nullptr;        // a preferred value
    int* integer = nullptr;        // a preferred value, or the selected item of a radio group
    std::string* text = nullptr;
    CalcId* calculator = nullptr;  // the default calculator, stored as its index

    static StateValue Of(MaskedValue& v);
    static StateValue Text(const char* name, std::string& v);  // a combo box's text
    static StateValue Real(const char* name, double& v);
    static StateValue Integer(const char* name, int& v);
    static StateValue Selection(const char* name, int& v);
    static StateValue Calculator(const char* name, CalcId& v);
};

// The document's fixed layout holds this many value lines, a file format: values added later
// are named lines, so the count never changes. The module table fills lines 1 to 188 exactly.
inline constexpr int FixedLineCount = 188;

// The values of the fixed layout in `state`, line 1 first: every module's fields that have a
// line, in the order of their lines.
std::vector<StateValue> StateValues(CalculatorState& state);

// The values kept beyond that fixed layout, by name: each module's own, in the order of the
// modules. A name is never used twice.
std::vector<NamedValue> NamedValues(CalculatorState& state);
