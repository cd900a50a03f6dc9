#pragma once

#include <optional>

// The pages of the main window. The enumerator's value is the default-calculator index kept in
// the preferences and documents.
enum class CalcId { Menu, QC, MQ, LS, Amort, ECC, RC, RVB, BW, PPC, HSP };

constexpr int CalculatorCount = 11;  // one module each in Modules()

// The calculator of a stored index 0 to 10 (the order of CalcId); nullopt for any other number.
constexpr std::optional<CalcId> CalcIdOfIndex(int index) {
    if (index < 0 || index >= CalculatorCount)
        return std::nullopt;
    return static_cast<CalcId>(index);
}
