#include "calculators/StateValues.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "calculators/CalculatorModule.h"

StateValue StateValue::Of(MaskedValue& v) {
    StateValue value{v.name(), v.isCount() ? Form::Integer : Form::Real};
    value.field = &v;
    return value;
}

StateValue StateValue::Real(const char* name, double& v) {
    StateValue value{name, Form::Real};
    value.real = &v;
    return value;
}

StateValue StateValue::Integer(const char* name, int& v) {
    StateValue value{name, Form::Integer};
    value.integer = &v;
    return value;
}

StateValue StateValue::Selection(const char* name, int& v) {
    StateValue value{name, Form::Selection};
    value.integer = &v;
    return value;
}

StateValue StateValue::Text(const char* name, std::string& v) {
    StateValue value{name, Form::Text};
    value.text = &v;
    return value;
}

StateValue StateValue::Calculator(const char* name, CalcId& v) {
    StateValue value{name, Form::Integer};
    value.calculator = &v;
    return value;
}

std::vector<StateValue> StateValues(CalculatorState& state) {
    std::vector<StateValue> lines(FixedLineCount);
    std::vector<bool> filled(FixedLineCount);
    for (const CalculatorModule& module : Modules()) {
        for (const FieldSpec& entry : module.fields) {
            if (entry.line == 0)
                continue;
            const auto at = static_cast<size_t>(entry.line - 1);
            if (entry.line < 0 || entry.line > FixedLineCount || filled[at])
                throw std::logic_error(std::string("document line taken twice or out of the layout: ") +
                                       entry.name);
            lines[at] = entry.value(state);
            filled[at] = true;
        }
    }
    if (auto gap = std::find(filled.begin(), filled.end(), false); gap != filled.end())
        throw std::logic_error("no value for line " + std::to_string(gap - filled.begin() + 1) +
                               " of the document's fixed layout");
    return lines;
}

std::vector<NamedValue> NamedValues(CalculatorState& s) {
    std::vector<NamedValue> values;
    for (const CalculatorModule& module : Modules())
        if (module.namedValues)
            for (NamedValue& v : module.namedValues(s))
                values.push_back(std::move(v));
    return values;
}
