#pragma once

#include <initializer_list>
#include <stdexcept>
#include <string>

class MaskedValue;

// An input that cannot describe the calculation (a term below one month, payments made beyond
// the term). The rule that throws it has left its results blank; the window names the field in
// its message when the user's own act asked for the result, and says nothing otherwise.
class InputError : public std::runtime_error {
public:
    // `allowed` completes the field's caption: "must be from 1 to 600 months".
    InputError(std::string field, const std::string& allowed, bool outsideTable)
        : std::runtime_error(allowed), field_(std::move(field)), outsideTable_(outsideTable) {}

    const std::string& field() const { return field_; }
    std::string allowed() const { return what(); }
    // Outside the field's own range (a zero left by a reset), not only against another field.
    bool outsideTable() const { return outsideTable_; }

private:
    std::string field_;
    bool outsideTable_;
};

// Throws InputError for the first input outside its range in the table of ranges.
void RequireInRange(std::initializer_list<const MaskedValue*> inputs);
// Blanks fields whose results could not be computed.
void ClearResults(std::initializer_list<MaskedValue*> results);
