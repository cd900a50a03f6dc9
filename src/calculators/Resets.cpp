#include "calculators/Resets.h"

#include "calculators/CalculatorModule.h"
#include "calculators/CalculatorState.h"

namespace {

void WriteZeroValue(const FieldSpec& entry, CalculatorState& state) {
    const StateValue v = entry.value(state);
    switch (entry.zero) {
        case ZeroValue::Zero:
            if (v.field)
                v.field->set(0);
            return;
        case ZeroValue::TwoMonths:
            v.field->set(2);
            return;
        case ZeroValue::StartYear:
            v.field->set(state.date.year);
            return;
        case ZeroValue::StartShortMonth:
            *v.text = state.date.shortMonth;
            return;
        case ZeroValue::StartLongMonth:
            *v.text = state.date.longMonth;
            return;
        case ZeroValue::Kept:
        case ZeroValue::Preferred:
            return;
    }
}

}  // namespace

void ResetCalculator(CalculatorState& state, CalcId id, ValueSet set) {
    if (auto reset = ModuleOf(id).reset)
        reset(state, set);
    RecalculateCalculator(state, id);
}

void ResetAllToZero(CalculatorState& state, PreferredReset preferred) {
    PreferredValues& p = state.prefs;
    if (preferred == PreferredReset::ToZero) {
        p.DefaultValueSet = 0;
        p.Loan = p.Interest = p.Payment = p.Federal = p.State = p.Downpayment = 0;
        p.Term = 0;
        p.DefaultCalc = CalcId::Menu;
    }
    p.Month = 1;
    p.Year = state.date.year;

    for (const CalculatorModule& module : Modules()) {
        for (const FieldSpec& entry : module.fields)
            WriteZeroValue(entry, state);
    }
    for (const CalculatorModule& module : Modules()) {
        if (module.afterZeroAll)
            module.afterZeroAll(state);
    }
    RecalculateAll(state);
}

void ResetAllToSamples(CalculatorState& state) {
    for (const CalculatorModule& module : Modules()) {
        if (module.samplesInAll)
            module.samplesInAll(state);
        else if (module.reset)
            module.reset(state, ValueSet::Samples);
    }
    RecalculateAll(state);
}

void ResetToStartValues(CalculatorState& state) {
    const ValueSet set = PreferredValueSet(state.prefs);
    if (set == ValueSet::Samples)
        return ResetAllToSamples(state);
    // The two engines and their prepayment state are the schedules' own resets' to clear.
    for (CalcId id : {CalcId::Amort, CalcId::PPC}) {
        if (auto reset = ModuleOf(id).reset)
            reset(state, set);
    }
    ResetAllToZero(state, PreferredReset::Keep);
}

const char* ResetFocusName(CalcId id) {
    return ModuleOf(id).focusField;
}
