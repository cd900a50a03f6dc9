#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

class MaskedValue;

// A value the fixed document layout has no line for. A document keeps it as a named line
// `name=value` after the schedule rows, and only when it differs from `meaning`: what a document
// without the line has always meant. So a document that uses nothing new stays what older
// programs wrote, and older documents read as they always did.
struct NamedValue {
    enum class Form {
        Boolean,  // 0 or 1
        Index,    // a whole number from 0 to the count of choices less one
        Choice,   // one of a fixed list of texts, as a combo box shows it
        Number,   // a masked field, in the fixed layout's real or integer form
        List,     // the entries of a small table, "61:7.5;73:8.25"
    };

    const char* name;
    Form form;
    std::string meaning;
    // The value as its line writes it.
    std::function<std::string()> text;
    // Takes the text after "="; throws ConversionError saying what the value must be, and then
    // leaves the value as it was.
    std::function<void(std::string_view)> read;
};

NamedValue BooleanValue(const char* name, bool& value, bool meaning);
NamedValue IndexValue(const char* name, int count, int meaning, std::function<int()> get,
                      std::function<void(int)> set);
// An enum whose values run 0 to count - 1, stored as its index.
template <class Enum>
NamedValue IndexValue(const char* name, int count, Enum meaning, Enum& value) {
    return IndexValue(
        name, count, static_cast<int>(meaning), [&value] { return static_cast<int>(value); },
        [&value](int index) { value = static_cast<Enum>(index); });
}
NamedValue ChoiceValue(const char* name, std::span<const std::string_view> choices, std::string_view meaning,
                       std::string& value);
// Named after the field, 0 when absent.
NamedValue NumberValue(MaskedValue& field);
