#include "core/NumberText.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "core/ConversionError.h"

const std::array<std::string_view, 12> ShortMonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
const std::array<std::string_view, 12> LongMonthNames = {"January",   "February", "March",    "April",
                                                         "May",       "June",     "July",     "August",
                                                         "September", "October",  "November", "December"};

namespace {

// A finite value as decimal digits: value = 0.d1 d2 d3 ... x 10^point, sign apart.
// Starting from 15 significant digits removes the binary noise of the last bits.
struct Decimal {
    bool negative = false;
    std::string digits;  // no leading zeros unless the value is zero ("0")
    int point = 0;       // number of digits before the decimal point

    static Decimal of(double value) {
        Decimal d;
        d.negative = std::signbit(value);
        double magnitude = std::fabs(value);
        if (magnitude == 0) {
            d.digits = "0";
            d.point = 1;
            d.negative = false;
            return d;
        }
        char buf[64];
        auto res = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific, 14);
        std::string_view text(buf, res.ptr - buf);
        auto e = text.find('e');
        std::string_view mantissa = text.substr(0, e);
        int exponent = 0;
        std::from_chars(text.data() + e + 1 + (text[e + 1] == '+'), text.data() + text.size(), exponent);
        for (char c : mantissa) {
            if (c != '.')
                d.digits += c;
        }
        d.point = exponent + 1;
        return d;
    }

    bool isZero() const { return digits.find_first_not_of('0') == std::string::npos; }

    // Keeps `count` leading digits, rounding the rest half away from zero.
    void keepDigits(int count) {
        if (count >= static_cast<int>(digits.size()))
            return;
        if (count < 0) {
            digits = "0";
            point = 1;
            negative = false;
            return;
        }
        bool up = digits[count] >= '5';
        digits.resize(count);
        if (up) {
            int i = count - 1;
            while (i >= 0 && digits[i] == '9')
                digits[i--] = '0';
            if (i >= 0) {
                ++digits[i];
            } else {
                digits.insert(digits.begin(), '1');
                ++point;
            }
        }
        if (digits.empty() || isZero()) {
            digits = "0";
            point = 1;
            negative = false;
        }
    }

    void roundToSignificant(int sig) { keepDigits(sig); }
    void roundToDecimals(int decimals) { keepDigits(point + decimals); }

    // Integer part digits (at least "0").
    std::string integerPart() const {
        if (point <= 0)
            return "0";
        std::string s = digits.substr(0, std::min<size_t>(point, digits.size()));
        if (static_cast<int>(s.size()) < point)
            s.append(point - s.size(), '0');
        return s;
    }

    std::string fractionPart(int decimals) const {
        std::string s;
        for (int i = 0; i < decimals; ++i) {
            int idx = point + i;
            s += (idx >= 0 && idx < static_cast<int>(digits.size())) ? digits[idx] : '0';
        }
        return s;
    }

    // Mantissa and exponent text without trailing zeros: "1.5E20", "5E-5".
    std::string scientific() const {
        std::string m = digits;
        while (m.size() > 1 && m.back() == '0')
            m.pop_back();
        std::string s(1, m[0]);
        if (m.size() > 1)
            s += "." + m.substr(1);
        int exponent = point - 1;
        s += 'E';
        if (exponent < 0)
            s += '-';
        s += std::to_string(std::abs(exponent));
        return s;
    }

    double toDouble() const {
        std::string s = negative ? "-0." : "0.";
        s += digits;
        s += "e" + std::to_string(point);
        double v = 0;
        std::from_chars(s.data(), s.data() + s.size(), v);
        return v;
    }
};

std::string grouped(const std::string& integerDigits) {
    std::string out;
    int n = static_cast<int>(integerDigits.size());
    for (int i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            out += ',';
        out += integerDigits[i];
    }
    return out;
}

std::string body(const Decimal& d, int decimals, bool grouping) {
    std::string s = grouping ? grouped(d.integerPart()) : d.integerPart();
    if (decimals > 0)
        s += "." + d.fractionPart(decimals);
    return s;
}

void requireFinite(double value) {
    if (!std::isfinite(value))
        throw ConversionError("The value is not a finite number");
}

std::string_view trimBlanks(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

}  // namespace

double RoundToDecimals(double value, int decimals) {
    // From 2^52 up every double is a whole number: nothing to round (and the decimal detour
    // would overflow at the top of the range).
    if (!std::isfinite(value) || (decimals >= 0 && std::fabs(value) >= 4503599627370496.0))
        return value;
    Decimal d = Decimal::of(value);
    d.roundToDecimals(decimals);
    return d.toDouble();
}

namespace {

enum class Style { Currency, Fixed, Number };

// The value rounded to its significant digits, then written with its decimals; scientific when
// the integer part has more digits than the significant digits.
std::string Form(double value, int decimals, int significantDigits, Style style) {
    requireFinite(value);
    Decimal d = Decimal::of(value);
    d.roundToSignificant(significantDigits);
    std::string s;
    if (d.point > significantDigits) {
        s = d.scientific();
    } else {
        d.roundToDecimals(decimals);
        s = body(d, decimals, style != Style::Fixed);
    }
    if (style == Style::Currency) {
        s = "$" + s;
        return d.negative ? "(" + s + ")" : s;
    }
    return d.negative ? "-" + s : s;
}

}  // namespace

std::string CurrencyForm(double value, int decimals, int significantDigits) {
    return Form(value, decimals, significantDigits, Style::Currency);
}

std::string FixedForm(double value, int decimals, int significantDigits) {
    return Form(value, decimals, significantDigits, Style::Fixed);
}

std::string NumberForm(double value, int decimals, int significantDigits) {
    return Form(value, decimals, significantDigits, Style::Number);
}

std::string MoneyText(double value) {
    return CurrencyForm(value, 2, 10);
}
std::string LongMoneyText(double value) {
    return CurrencyForm(value, 2, 15);
}
std::string WholeDollarText(double value) {
    return CurrencyForm(value, 0, 10);
}
std::string ShortMoneyText(double value) {
    return CurrencyForm(value, 2, 5);
}
std::string RateText(double value) {
    return FixedForm(value, 3, 5);
}
std::string TermText(double value) {
    return FixedForm(value, 2, 5);
}
std::string GroupedText(double value) {
    return NumberForm(value, 3, 10);
}

std::string GeneralText(double value, int significantDigits) {
    requireFinite(value);
    Decimal d = Decimal::of(value);
    d.roundToSignificant(significantDigits);
    if (d.isZero())
        return "0";
    std::string s;
    int exponent = d.point - 1;
    if (exponent < -4 || exponent >= significantDigits) {
        s = d.scientific();
    } else {
        std::string digits = d.digits;
        while (digits.size() > 1 && digits.back() == '0' && static_cast<int>(digits.size()) > d.point)
            digits.pop_back();
        Decimal trimmed = d;
        trimmed.digits = digits;
        int decimals = std::max(0, static_cast<int>(digits.size()) - d.point);
        s = body(trimmed, decimals, false);
    }
    return d.negative ? "-" + s : s;
}

double ParseDecimal(std::string_view text) {
    std::string_view t = trimBlanks(text);
    std::string_view number = t;
    auto fail = [&] { return ConversionError("\"" + std::string(text) + "\" is not a number"); };
    size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-'))
        ++i;
    size_t mantissaDigits = 0;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9')
        ++i, ++mantissaDigits;
    if (i < t.size() && t[i] == '.') {
        ++i;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9')
            ++i, ++mantissaDigits;
    }
    if (mantissaDigits == 0)
        throw fail();
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-'))
            ++i;
        size_t exponentDigits = 0;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9')
            ++i, ++exponentDigits;
        if (exponentDigits == 0)
            throw fail();
    }
    if (i != t.size())
        throw fail();
    if (number.front() == '+')
        number.remove_prefix(1);
    double value = 0;
    auto res = std::from_chars(number.data(), number.data() + number.size(), value);
    if (res.ec != std::errc() || !std::isfinite(value))
        throw fail();
    return value;
}

int ParseInteger(std::string_view text) {
    std::string_view t = trimBlanks(text);
    auto fail = [&] { return ConversionError("\"" + std::string(text) + "\" is not an integer"); };
    if (!t.empty() && t.front() == '+')
        t.remove_prefix(1);
    if (t.empty() || t == "-")
        throw fail();
    int value = 0;
    auto res = std::from_chars(t.data(), t.data() + t.size(), value, 10);
    if (res.ec != std::errc() || res.ptr != t.data() + t.size())
        throw fail();
    return value;
}

std::int64_t TextToCurrency(std::string_view text) {
    auto isSeparator = [](char c) { return c == '.' || c == ','; };
    auto isAccepted = [&](char c, bool separators) {
        return c == '$' || c == '+' || c == '-' || (c >= '0' && c <= '9') || (separators && isSeparator(c));
    };
    size_t start = 0;
    while (start < text.size() && !isAccepted(text[start], true))
        ++start;
    if (start == text.size())
        throw ConversionError(std::string(text) + " is not a valid currency value!");
    std::string taken;
    bool separators = true;
    for (size_t i = start; i < text.size() && isAccepted(text[i], separators); ++i) {
        if (text[i] == ',')
            continue;
        if (text[i] == '.')
            separators = false;
        taken += text[i];
    }
    auto invalid = [&] { return ConversionError("'" + taken + "' is not a valid currency value"); };
    // What is left must be an optional sign, digits and an optional fraction.
    size_t i = 0;
    bool negative = false;
    if (i < taken.size() && (taken[i] == '+' || taken[i] == '-'))
        negative = taken[i++] == '-';
    std::string whole, fraction;
    while (i < taken.size() && taken[i] >= '0' && taken[i] <= '9')
        whole += taken[i++];
    if (i < taken.size() && taken[i] == '.') {
        ++i;
        while (i < taken.size() && taken[i] >= '0' && taken[i] <= '9')
            fraction += taken[i++];
    }
    if (i != taken.size() || (whole.empty() && fraction.empty()))
        throw invalid();
    if (whole.size() > 14)
        throw invalid();
    std::int64_t count = 0;
    for (char c : whole)
        count = count * 10 + (c - '0');
    for (int k = 0; k < 4; ++k)
        count = count * 10 + (k < static_cast<int>(fraction.size()) ? fraction[k] - '0' : 0);
    if (fraction.size() > 4 && fraction[4] >= '5')
        ++count;
    return negative ? -count : count;
}

std::string PlainNumberText(std::string_view cell) {
    std::string_view t = cell;
    while (!t.empty() && t.front() == ' ')
        t.remove_prefix(1);
    while (!t.empty() && t.back() == ' ')
        t.remove_suffix(1);
    bool negative = false;
    if (t.size() > 2 && t.front() == '(' && t.back() == ')') {
        negative = true;
        t = t.substr(1, t.size() - 2);
    } else if (!t.empty() && t.front() == '-') {
        negative = true;
        t.remove_prefix(1);
    }
    if (!t.empty() && t.front() == '$')
        t.remove_prefix(1);
    if (!t.empty() && t.back() == '%')
        t.remove_suffix(1);
    std::string digits;
    bool point = false, any = false;
    for (char c : t) {
        if (c >= '0' && c <= '9') {
            digits += c;
            any = true;
        } else if (c == ',' && !point && any) {
            continue;
        } else if (c == '.' && !point) {
            point = true;
            digits += c;
        } else {
            return std::string(cell);
        }
    }
    if (!any)
        return std::string(cell);
    return negative ? "-" + digits : digits;
}

double ChangeCurrencyStringToFloat(std::string_view text) {
    // Longer text is refused rather than cut: its first characters would be another amount.
    if (text.size() > LongestCurrencyString)
        throw ConversionError("\"" + std::string(text.substr(0, 40)) + (text.size() > 40 ? "...\"" : "\"") +
                              " is longer than a money amount can be");
    std::string_view rest = text.empty() ? text : text.substr(1);
    std::string plain;
    for (char c : rest) {
        if (c != ',')
            plain += c;
    }
    try {
        return ParseDecimal(plain);
    } catch (const ConversionError&) {
        throw ConversionError("\"" + std::string(text) + "\" is not a valid money amount");
    }
}

std::string ParseMonth(std::string_view text) {
    // A year of five digits (a long schedule from a late start) still leaves the month alone.
    if (text.size() > 3 && text[3] == ' ')
        return std::string(text.substr(0, 3));
    std::string s(text);
    if (s.size() > 3)
        s.erase(3, 5);
    return s;
}

std::string ParseYear(std::string_view text) {
    return text.size() > 4 ? std::string(text.substr(4)) : std::string();
}

int ShortMonthNumber(std::string_view name) {
    for (int i = 0; i < 12; ++i) {
        if (ShortMonthNames[i] == name)
            return i + 1;
    }
    return 0;
}

int LongMonthNumber(std::string_view name) {
    for (int i = 0; i < 12; ++i) {
        if (LongMonthNames[i] == name)
            return i + 1;
    }
    return 0;
}
