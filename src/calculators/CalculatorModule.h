#pragma once

#include <array>
#include <functional>
#include <vector>

#include "calculators/CalculatorId.h"
#include "calculators/ChartData.h"
#include "calculators/FieldSpec.h"
#include "calculators/NamedValue.h"
#include "calculators/Recalculation.h"
#include "calculators/ValueSet.h"

struct CalculatorState;

// Everything the program knows of one calculator beyond its page: names and captions, help,
// its reset, the control its reset focuses, and its fields. Each calculator's model folder exports
// one (BwModule() in calculators/bw/BwModule.h); Modules() holds them in the order of CalcId, and
// the menus, shortcuts, ranges, document lines, resets, help topics, printing and the
// command-line pages read them from there. The page itself comes from the app layer's factory
// table.
struct CalculatorModule {
    CalcId id;
    const char* pageName;       // "Menu", "QC", ... names the calculator everywhere
    const char* title;          // shown in the vertical title label
    const char* buttonName;     // main-menu button (none for "Menu")
    const char* buttonCaption;  // with its two leading blanks
    const char* buttonHint;
    const char* menuCaption;   // the same in the three calculator menus
    const char* menuSuffix;    // mnuCalculators<suffix>, mnuPop<suffix>, mnuPopCalcs<suffix>
    const char* menuBarName;   // the menu bar's own spelling of the item name
    const char* prefItemName;  // "Set Default Calculator" item
    const char* prefItemCaption;
    const char* shortcut;  // "Ctrl+1"; empty for none
    int helpContext;
    const char* helpTopic;   // its page in the compiled help
    const char* focusField;  // the objectName its reset focuses; empty for the menu
    // Whether it prints a report (print, preview, PDF export, --pdf) and exports a CSV of its grid.
    bool printed = true;
    bool exportsCsv = false;

    // Its zero or sample values; nothing for the menu. The recalculation follows.
    void (*reset)(CalculatorState&, ValueSet) = nullptr;
    // Its part in "Reset ALL Calculators to Zero Values" after its fields took their
    // FieldSpec::zero (the closing-cost panels' defaults, a new schedule, ...); the recalculation
    // follows.
    void (*afterZeroAll)(CalculatorState&) = nullptr;
    // Its part in "Use Sample Values for ALL Calculators" where that is not its own reset.
    void (*samplesInAll)(CalculatorState&) = nullptr;
    // Its one silent recalculation, the calculator's Recalculate(sheet, preferences) with what the
    // page takes from the preferred values: every result, sentence, highlight and chart series
    // from its inputs and choices, what cannot be computed blank. It is how the window recomputes
    // the calculator on entering its page, after a reset, after a document was read and after
    // the preferences were saved, and how --pdf does; what it hands back is raised only on the
    // user's own act. None for the menu.
    Recalculation (*recalculate)(CalculatorState&) = nullptr;

    std::vector<FieldSpec> fields;
    // Its values beyond the fixed layout, which documents keep as named lines.
    std::vector<NamedValue> (*namedValues)(CalculatorState&) = nullptr;
    // Its chart, for those that draw one: the name of the view and of the report's picture it
    // fills, and its series from the sheet as it stands.
    const char* chartName = "";
    ChartData (*chart)(const CalculatorState&) = nullptr;
};

// One module per CalcId, in its order.
const std::array<std::reference_wrapper<const CalculatorModule>, CalculatorCount>& Modules();
const CalculatorModule& ModuleOf(CalcId id);

// The calculator's recalculation (nothing for the menu), silently; the caller decides whether to
// raise what it hands back.
Recalculation RecalculateCalculator(CalculatorState& state, CalcId id);
// Every calculator's recalculation, silently: what a document read or saved preferences leave.
void RecalculateAll(CalculatorState& state);
