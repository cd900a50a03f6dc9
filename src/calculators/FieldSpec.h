#pragma once

#include <optional>

#include "calculators/FieldRanges.h"
#include "calculators/StateValues.h"

struct CalculatorState;

// What "Reset ALL Calculators to Zero Values" writes into a value.
enum class ZeroValue {
    Zero,
    Kept,             // keeps its value (the qualifier's taxes, the prepayment entries, ...)
    Preferred,        // a general preferred value: zeroed or kept as the command says
    StartShortMonth,  // the start-up month, "Jan"
    StartLongMonth,   // the start-up month, "January"
    StartYear,
    TwoMonths,  // the hidden PMI reserve months
};

// One value of a calculator: its name (the sheet member and the control's objectName), what may
// be typed into it, where documents keep it and what a reset of all calculators does with it.
// The mask is the sheet value's own; the field's tooltip is built from its unit and range.
struct FieldSpec {
    const char* name;
    std::optional<FieldRange> range;  // none for a computed field
    // Its line in the document's fixed layout, 1 to FixedLineCount; 0 when no fixed line holds it.
    int line;
    ZeroValue zero;
    // The value in a state.
    StateValue (*value)(CalculatorState&);
};

inline constexpr std::optional<FieldRange> Calculated = std::nullopt;

// The accessor of a sheet member, for FieldSpec::value: BoundValue<&CalculatorState::bw,
// &BwSheet::edtMortgageAmount>.
template <auto Sheet, auto Member>
StateValue BoundValue(CalculatorState& state) {
    return StateValue::Of((state.*Sheet).*Member);
}
