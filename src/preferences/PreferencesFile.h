#pragma once

#include <string>
#include <vector>

#include "calculators/PreferredValues.h"
#include "calculators/PrefsSheet.h"

struct CalculatorState;

// The preferences file "QLMR.INI". One table of section, key, type and default (in the .cpp)
// drives reading at start-up, the dialog, saving and the two line-item panels. Reals are written
// as general text with 15 significant digits, integers as decimal digits. Every function takes the
// file's path; finding the file is the caller's business.

inline constexpr const char* PreferencesFileName = "QLMR.INI";

// Lenient: a missing file, section or key, or a value that does not convert or lies outside its
// key's range, takes the table's default (DefaultValueSet 1). Integers may be written in
// hexadecimal with a "0x" prefix.
PreferredValues ReadPreferredValues(const std::string& path);

// Start-up: the loan spread mode back to 0, the preferred values from the file, every lock of
// the closing-cost page locked.
void ReadPreferences(CalculatorState& state, const std::string& path);

// The dialog's values from the file. A value start-up would not take shows start-up's default
// (Term 360, the value set "Application Defaults") and its key is added to `replaced`.
PrefsSheet ShowPreferences(const std::string& path, std::vector<std::string>* replaced = nullptr);

// Takes the dialog's values into `prefs` and writes the dialog's sections in their fixed order
// (Month, Year and DefaultCalc from memory, the "MQ" keys as 0). Throws PreferencesWriteError.
void SavePreferences(const PrefsSheet& dialog, PreferredValues& prefs, const std::string& path);

// The closing-cost panel's defaults, section "ClosingCosts"; a missing or unreadable key takes
// its default.
ClosingCostDefaults ReadClosingCosts(const std::string& path);
void WriteClosingCosts(const ClosingCostDefaults& costs, const std::string& path);
// The default calculator's index alone, when the user chooses it.
void WriteDefaultCalc(CalcId calculator, const std::string& path);
// The escrow panel's counts, section "Escrows".
void WriteEscrows(const EscrowCounts& counts, const std::string& path);
