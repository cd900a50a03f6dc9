#include "core/MaskedValue.h"

#include <cmath>
#include <limits>

#include "core/ConversionError.h"
#include "core/MathError.h"
#include "core/NumberText.h"

int MaskedValue::toInt() const {
    return static_cast<int>(std::nearbyint(value_));
}

bool MaskedValue::set(double value) {
    // Beyond 1e300 the field's own text would no longer read back: count it as the overflow it is.
    if (!std::isfinite(value) || std::fabs(value) > 1e300)
        throw MathError();
    const MaskSpec& s = maskSpec();
    if (s.kind == ValueKind::Count) {
        double whole = std::nearbyint(value);
        if (whole < std::numeric_limits<int>::min() || whole > std::numeric_limits<int>::max())
            throw ConversionError("'" + GeneralText(value) + "' is not a valid integer value");
        if (whole < CountMin || whole > CountMax)
            return false;
        value_ = whole;
        blank_ = false;
        return true;
    }
    value_ = RoundToDecimals(value, s.decimals);
    if (value_ == 0)
        value_ = 0;  // no negative zero
    blank_ = false;
    return true;
}

std::string MaskedValue::text() const {
    if (blank_)
        return {};
    const MaskSpec& s = maskSpec();
    if (s.kind == ValueKind::Count)
        return std::to_string(toInt());
    const double shown = value_ * s.shownScale;
    const int decimals = s.typedDecimals();
    std::string t = s.grouping ? NumberForm(shown, decimals, 17) : FixedForm(shown, decimals, 17);
    if (s.currency) {
        bool negative = !t.empty() && t.front() == '-';
        t = (negative ? "-$" : "$") + t.substr(negative ? 1 : 0);
    }
    if (s.percent)
        t += '%';
    return t;
}

bool CommasGroupThousands(std::string_view typed) {
    // Only the digits before the point may carry commas: one to three digits, then groups of
    // exactly three ("1,234,567.89"). "250000,50" is a decimal comma, not a separator.
    const size_t point = typed.find('.');
    if (point != std::string_view::npos && typed.find(',', point) != std::string_view::npos)
        return false;
    const std::string_view whole = typed.substr(0, point);
    if (whole.find(',') == std::string_view::npos)
        return true;
    int digits = 0;
    bool first = true;
    for (char c : whole) {
        if (c == ',') {
            if (digits == 0 || digits > 3 || (!first && digits != 3))
                return false;
            first = false;
            digits = 0;
        } else if (c >= '0' && c <= '9') {
            ++digits;
        }
    }
    return digits == 3;
}

bool MaskedValue::setText(std::string_view typed) {
    if (!CommasGroupThousands(typed))
        throw ConversionError("'" + std::string(typed) +
                              "' has a comma where no thousands separator belongs");
    std::string plain;
    for (char c : typed) {
        if (c == '$' || c == ',' || c == '%' || c == ' ')
            continue;
        plain += c;
    }
    if (plain.empty() || plain == "-" || plain == "." || plain == "-.")
        return set(0);
    return set(ParseDecimal(plain) / maskSpec().shownScale);
}

Money Sum(std::initializer_list<const MaskedValue*> fields) {
    Money total;
    for (const MaskedValue* field : fields)
        total += field->money();
    return total;
}
