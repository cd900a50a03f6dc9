#include "calculators/menu/MenuModule.h"

#include "calculators/CalculatorState.h"

const CalculatorModule& MenuModule() {
    using namespace Ranges;
    static const CalculatorModule module{
        .id = CalcId::Menu,
        .pageName = "Menu",
        .title = "Main Menu",
        .buttonName = "",
        .buttonCaption = "",
        .buttonHint = "",
        .menuCaption = "Main Menu",
        .menuSuffix = "Main",
        .menuBarName = "mnuCalculatorsMain",
        .prefItemName = "mnuPrefMM",
        .prefItemCaption = "Main Men&u",
        .shortcut = "",
        .helpContext = 5,
        .helpTopic = "main-window.html",
        .focusField = "",
        .printed = false,
        .fields =
            {
                {"DefaultValueSet", Calculated, 1, ZeroValue::Preferred,
                 [](CalculatorState& s) {
                     return StateValue::Integer("DefaultValueSet", s.prefs.DefaultValueSet);
                 }},
                {"Loan", Calculated, 2, ZeroValue::Preferred,
                 [](CalculatorState& s) { return StateValue::Real("Loan", s.prefs.Loan); }},
                {"Interest", Calculated, 3, ZeroValue::Preferred,
                 [](CalculatorState& s) { return StateValue::Real("Interest", s.prefs.Interest); }},
                {"Term", Calculated, 4, ZeroValue::Preferred,
                 [](CalculatorState& s) { return StateValue::Integer("Term", s.prefs.Term); }},
                {"Payment", Calculated, 5, ZeroValue::Preferred,
                 [](CalculatorState& s) { return StateValue::Real("Payment", s.prefs.Payment); }},
                {"Federal", Calculated, 6, ZeroValue::Preferred,
                 [](CalculatorState& s) { return StateValue::Real("Federal", s.prefs.Federal); }},
                {"State", Calculated, 7, ZeroValue::Preferred,
                 [](CalculatorState& s) { return StateValue::Real("State", s.prefs.State); }},
                {"Downpayment", Calculated, 8, ZeroValue::Preferred,
                 [](CalculatorState& s) { return StateValue::Real("Downpayment", s.prefs.Downpayment); }},
                {"DefaultCalc", Calculated, 9, ZeroValue::Preferred,
                 [](CalculatorState& s) {
                     return StateValue::Calculator("DefaultCalc", s.prefs.DefaultCalc);
                 }},
            },
    };
    return module;
}
