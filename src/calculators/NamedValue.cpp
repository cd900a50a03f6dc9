#include "calculators/NamedValue.h"

#include "core/ConversionError.h"
#include "core/MaskedValue.h"
#include "core/MathError.h"
#include "core/NumberText.h"
#include "core/PictureMask.h"

namespace {

// A whole number as the fixed lines take one.
int WholeNumber(std::string_view text, const std::string& must) {
    try {
        return ParseInteger(text);
    } catch (const ConversionError&) {
        throw ConversionError(must);
    }
}

}  // namespace

NamedValue BooleanValue(const char* name, bool& value, bool meaning) {
    return {name, NamedValue::Form::Boolean, meaning ? "1" : "0",
            [&value] { return std::string(value ? "1" : "0"); },
            [&value](std::string_view text) {
                if (text != "0" && text != "1")
                    throw ConversionError("must be 0 or 1");
                value = text == "1";
            }};
}

NamedValue IndexValue(const char* name, int count, int meaning, std::function<int()> get,
                      std::function<void(int)> set) {
    return {name, NamedValue::Form::Index, std::to_string(meaning), [get] { return std::to_string(get()); },
            [count, set](std::string_view text) {
                const std::string must = "must be a whole number from 0 to " + std::to_string(count - 1);
                const int index = WholeNumber(text, must);
                if (index < 0 || index >= count)
                    throw ConversionError(must);
                set(index);
            }};
}

NamedValue ChoiceValue(const char* name, std::span<const std::string_view> choices, std::string_view meaning,
                       std::string& value) {
    return {name, NamedValue::Form::Choice, std::string(meaning), [&value] { return value; },
            [choices, &value](std::string_view text) {
                for (std::string_view choice : choices) {
                    if (text == choice) {
                        value = std::string(text);
                        return;
                    }
                }
                std::string must = "must be one of";
                for (std::string_view choice : choices)
                    must += (choice == choices.front() ? " " : ", ") + std::string(choice);
                throw ConversionError(must);
            }};
}

NamedValue NumberValue(MaskedValue& field) {
    const bool count = field.isCount();
    return {field.name(), NamedValue::Form::Number, "0",
            [&field, count] { return count ? std::to_string(field.toInt()) : GeneralText(field.value()); },
            [&field, count](std::string_view text) {
                if (count) {
                    const int value = WholeNumber(text, "must be a whole number");
                    if (value < CountMin || value > CountMax)
                        throw ConversionError("must be a whole number from -32768 to 32767");
                    field.set(value);
                    return;
                }
                double value = 0;
                try {
                    value = ParseDecimal(text);
                } catch (const ConversionError&) {
                    throw ConversionError("must be a number");
                }
                // The field refuses what it cannot hold, as the fixed lines do.
                bool kept = false;
                try {
                    kept = field.set(value);
                } catch (const MathError&) {
                }
                if (!kept)
                    throw ConversionError("is too large");
            }};
}
