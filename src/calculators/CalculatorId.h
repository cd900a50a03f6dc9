#pragma once

#include <optional>

#include <array>

// The pages of the main window. The enumerator's value is the default-calculator index kept in
// the preferences and documents.
enum class CalcId { Menu, QC, MQ, LS, Amort, ECC, RC, RVB, BW, PPC, HSP };

constexpr int CalculatorCount = 11;

// The calculator of a stored index 0 to 10 (the order of CalcId); nullopt for any other number.
constexpr std::optional<CalcId> CalcIdOfIndex(int index) {
    if (index < 0 || index >= CalculatorCount)
        return std::nullopt;
    return static_cast<CalcId>(index);
}

struct CalculatorInfo {
    CalcId id;
    const char* pageName;       // "Menu", "QC", ... names the calculator everywhere
    const char* title;          // shown in the vertical title label
    const char* buttonName;     // main-menu button (none for "Menu")
    const char* buttonCaption;  // with its two leading blanks
    const char* buttonHint;
    int helpContext;
    const char* menuCaption;   // the same in the three calculator menus
    const char* menuSuffix;    // mnuCalculators<suffix>, mnuPop<suffix>, mnuPopCalcs<suffix>
    const char* menuBarName;   // the menu bar's own spelling of the item name
    const char* prefItemName;  // "Set Default Calculator" item
    const char* prefItemCaption;
};

const std::array<CalculatorInfo, CalculatorCount>& Calculators();
const CalculatorInfo& InfoOf(CalcId id);
