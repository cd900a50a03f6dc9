#pragma once

#include <array>
#include <string>

#include "calculators/CalculatorId.h"

class MaskedValue;
struct CalculatorState;

// Every value the calculators keep, in one fixed order: the order in which documents store them
// (so the order is a file format) and in which the resets to zero values write them.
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
};

inline constexpr int StateValueCount = 188;

// The values of `state`, first to last.
std::array<StateValue, StateValueCount> StateValues(CalculatorState& state);
