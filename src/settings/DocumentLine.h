#pragma once

#include <array>
#include <string>

class MaskedValue;
struct CalculatorState;

// One value line of a calculator document: which value it holds and in which text form. The
// number of a line is its meaning, so the order of DocumentLines() is the file format.
struct DocumentLine {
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
};

inline constexpr int DocumentValueLineCount = 188;

// The value lines of a document, first to last, bound to the values of `state`.
std::array<DocumentLine, DocumentValueLineCount> DocumentLines(CalculatorState& state);
