#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "core/Money.h"
#include "core/PictureMask.h"

// Whether every comma of typed text separates thousands: none after the point, one to three digits
// before the first and exactly three after each ("$1,234.50"; not "1234,56" or "1,2").
bool CommasGroupThousands(std::string_view typed);

// The value an entry field holds. Writing rounds to the field's mask, reading returns the rounded
// value, so a calculation that reads a field back sees exactly what the user sees. Sheets hold
// their fields as MaskedValues named after the on-screen control.
class MaskedValue {
public:
    MaskedValue(const char* name, PictureMask mask) : name_(name), mask_(mask) {}

    const char* name() const { return name_; }
    PictureMask mask() const { return mask_; }
    const MaskSpec& maskSpec() const { return SpecOf(mask_); }
    bool isCount() const { return maskSpec().kind == ValueKind::Count; }

    double value() const { return value_; }
    operator double() const { return value_; }
    // The whole number a count field holds (other masks: the value rounded to a whole number).
    int toInt() const;

    // Rounds to the mask and stores. A non-finite value (or one beyond 1e300) throws MathError. A count field
    // rounds to a whole number; it refuses (returns false, keeping its value) a number outside -32768..32767,
    // and throws ConversionError for one beyond the range of an integer.
    bool set(double value);
    MaskedValue& operator=(double value) {
        set(value);
        return *this;
    }
    MaskedValue& operator=(Money amount) {
        set(amount.dollars());
        return *this;
    }
    // The amount a money field holds, in cents (MathError beyond Money's range).
    Money money() const { return Money::FromDollars(value_); }
    // Assigning one field to another copies the value (rounded to this field's mask), never the name.
    MaskedValue(const MaskedValue&) = default;
    MaskedValue& operator=(const MaskedValue& other) {
        set(other.value_);
        return *this;
    }

    // Blank: a result that could not be computed shows nothing and reads as 0 until set again.
    void clear() {
        value_ = 0;
        blank_ = true;
    }
    bool blank() const { return blank_; }

    // The text the field shows: "$1,234.56", "8.7500%", "28", "360", "94.19".
    std::string text() const;
    // Takes what the user typed: digits, one decimal point and a leading minus; "$", "%", blanks
    // and commas that separate thousands are ignored; empty text is 0. Throws ConversionError for
    // anything else, a comma anywhere else included.
    bool setText(std::string_view typed);

private:
    const char* name_;
    PictureMask mask_;
    double value_ = 0;
    bool blank_ = false;
};

// The sum of what the fields hold, in cents: a total is the sum of the amounts shown.
Money Sum(std::initializer_list<const MaskedValue*> fields);
