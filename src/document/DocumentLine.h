#pragma once

#include "calculators/StateValues.h"

// A document stores the calculators' values one per line in the order of StateValues(), so the
// number of a value line is its place in that table.
using DocumentLine = StateValue;
inline constexpr int DocumentValueLineCount = FixedLineCount;

inline std::vector<DocumentLine> DocumentLines(CalculatorState& state) {
    return StateValues(state);
}
