#pragma once

#include <array>
#include <functional>
#include <vector>

#include "calculators/CalculatorId.h"
#include "calculators/ChartData.h"
#include "calculators/FieldSpec.h"
#include "calculators/NamedValue.h"
#include "calculators/ValueSet.h"

struct CalculatorState;

// Everything the program knows of one calculator beyond its page: names and captions, help,
// its reset, the control its reset focuses, and its fields. Each calculator's model folder exports
// one (BwModule() in calculators/bw/BwModule.h); Modules() holds them in the order of CalcId, and
// the menus, shortcuts, ranges, document lines, resets, help topics and the command-line pages
// read them from there. The page itself comes from the app layer's factory table.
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

    // Its zero or sample values; nothing for the menu.
    void (*reset)(CalculatorState&, ValueSet) = nullptr;
    // Its part in "Reset ALL Calculators to Zero Values" after its fields took their
    // FieldSpec::zero (the closing-cost panels' defaults, the schedule made again, ...);
    // `showing` tells whether its page is the current one.
    void (*afterZeroAll)(CalculatorState&, bool showing) = nullptr;
    // Its part in "Use Sample Values for ALL Calculators" where that is not its own reset.
    void (*samplesInAll)(CalculatorState&) = nullptr;
    // What entering its page computes (the loan spread table, the closing-cost estimate); may
    // throw what the calculation meets.
    void (*recalculate)(CalculatorState&) = nullptr;
    // What is computed after a document was read that no document holds; `showing` tells
    // whether its page is the current one. Silent.
    void (*afterReading)(CalculatorState&, bool showing) = nullptr;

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
