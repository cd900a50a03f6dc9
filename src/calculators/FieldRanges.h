#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What a typed value may be: one table for the fields, their tooltips, the refusals and the
// preferences reader. Values outside a range still load from a document; they are refused only
// when the user computes with them.
enum class FieldUnit {
    Dollars,
    PercentAYear,     // loan interest rates
    GrowthPercent,    // rates that may fall as well as rise
    Percent,          // tax, ratio, down-payment and cost percents
    Points,           // percent of the loan amount
    PremiumPercent,   // PMI premium as shown: percent of the loan a year
    PremiumFraction,  // PMI premium as the preferences file keeps it (0.0052 for 0.52 %)
    Months,
    Years,
    Days,
    PaymentNumber,
    MonthNumber,
    Year,
    Count,
};

struct FieldRange {
    double min;
    double max;
    FieldUnit unit;
    // "dollars", "percent a year", "months", ...
    std::string unitText() const;
    // "$0.00 to $9,999,999,999.99", "0 to 100 %", "1 to 600 months".
    std::string rangeText() const;
    bool contains(double value) const { return value >= min && value <= max; }
};

// The ranges the masks and rules give, by name, for the field tables.
namespace Ranges {

// The largest amount a money mask holds ("$#,###,###.##" holds 9,999,999.99).
constexpr double Capacity(int integerDigits) {
    double v = 1;
    for (int i = 0; i < integerDigits; ++i)
        v *= 10;
    return v - 0.01;
}

inline constexpr FieldRange Money17{0, Capacity(10), FieldUnit::Dollars};
inline constexpr FieldRange Money13{0, Capacity(7), FieldUnit::Dollars};
inline constexpr FieldRange Money11{0, Capacity(6), FieldUnit::Dollars};
inline constexpr FieldRange Money10{0, Capacity(5), FieldUnit::Dollars};
inline constexpr FieldRange LoanRate{0, 100, FieldUnit::PercentAYear};
inline constexpr FieldRange Growth{-100, 100, FieldUnit::GrowthPercent};
inline constexpr FieldRange Percent{0, 100, FieldUnit::Percent};
inline constexpr FieldRange Ratio{0, 99, FieldUnit::Percent};  // the two-digit ratio mask ends at 99
inline constexpr FieldRange PointsRange{0, 20, FieldUnit::Points};
inline constexpr FieldRange TermMonths{1, 600, FieldUnit::Months};
inline constexpr FieldRange TermYears{1, 50, FieldUnit::Years};
inline constexpr FieldRange PaymentNo{1, 600, FieldUnit::PaymentNumber};
inline constexpr FieldRange Premium{0, 100, FieldUnit::PremiumPercent};
inline constexpr FieldRange EscrowMonths{0, 24, FieldUnit::Months};

}  // namespace Ranges

// The range of a typed field by its name (the sheet member and objectName, "edtLA"), or of a
// preferences key of the "Defaults" and "Pmi" sections ("Interest", "Pmip308085"); none for a
// computed field.
std::optional<FieldRange> RangeOf(std::string_view name);

// Every name the table knows, in its order.
std::vector<std::string_view> RangedNames();

// "Term in Months must be from 1 to 600 months." for a field labelled `label`.
std::string OutOfRangeMessage(std::string_view label, const FieldRange& range);
