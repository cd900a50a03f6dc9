#include "preferences/PreferencesFile.h"

#include <charconv>
#include <limits>
#include <optional>
#include <string_view>
#include <vector>

#include "calculators/CalculatorState.h"
#include "calculators/FieldRanges.h"
#include "calculators/ecc/EccCalculations.h"
#include "core/ConversionError.h"
#include "core/NumberText.h"
#include "preferences/ProfileFile.h"

namespace {

enum class Kind { Real, Integer };
enum class Group { General, Ratios, Mq, Pmi, ClosingCosts, Escrows };

// Where a key's value lives in memory.
struct Slot {
    double* real = nullptr;
    int* integer = nullptr;
    CalcId* calculator = nullptr;  // stored as its index
};
Slot R(double& value) {
    return {&value, nullptr};
}
Slot I(int& value) {
    return {nullptr, &value};
}
Slot C(CalcId& value) {
    return {nullptr, nullptr, &value};
}

struct PreferenceKey {
    Group group;
    const char* section;
    const char* key;
    Kind kind;
    double defaultValue;                 // a missing or unreadable key at start-up
    Slot (*slot)(PreferredValues&);      // null: written as 0 and never read
    MaskedValue* (*field)(PrefsSheet&);  // the dialog's field; null when the dialog does not show it
    const char* dialogDefault;           // the dialog's text for a missing key
    bool savedByDialog;
};

constexpr const char* GV = "GeneralValues";

// In the order the dialog writes them; the panels' sections follow.
const std::vector<PreferenceKey>& Keys() {
    using P = PreferredValues&;
    using D = PrefsSheet&;
    auto mq = [](const char* key, Kind kind) {
        return PreferenceKey{Group::Mq, "MQ", key, kind, 0, nullptr, nullptr, nullptr, true};
    };
    auto cost = [](const char* key, double value, Slot (*slot)(P)) {
        return PreferenceKey{
            Group::ClosingCosts, "ClosingCosts", key, Kind::Real, value, slot, nullptr, nullptr, false};
    };
    auto count = [](const char* key, double value, Slot (*slot)(P)) {
        return PreferenceKey{Group::Escrows, "Escrows", key,     Kind::Integer, value,
                             slot,           nullptr,   nullptr, false};
    };
    auto pmi = [](const char* key, double value, Slot (*slot)(P), MaskedValue* (*field)(D),
                  const char* text) {
        return PreferenceKey{Group::Pmi, "PmiValues", key, Kind::Real, value, slot, field, text, true};
    };
    static const std::vector<PreferenceKey> keys{
        {Group::General, GV, "Loan", Kind::Real, 100000, [](P p) { return R(p.Loan); },
         [](D d) { return &d.edtP_LoanAmount; }, "100000", true},
        {Group::General, GV, "Interest", Kind::Real, 8.75, [](P p) { return R(p.Interest); },
         [](D d) { return &d.edtP_InterestRate; }, "8.75", true},
        {Group::General, GV, "Term", Kind::Integer, 360, [](P p) { return I(p.Term); },
         [](D d) { return &d.edtP_TermInMonths; }, "360", true},
        {Group::General, GV, "Payment", Kind::Real, 786.7, [](P p) { return R(p.Payment); },
         [](D d) { return &d.edtP_MonthlyPayment; }, "786.7", true},
        {Group::General, GV, "Month", Kind::Integer, 1, [](P p) { return I(p.Month); }, nullptr, nullptr,
         true},
        // "Year" has always stood in a section of its own, spelt with a blank.
        {Group::General, "General Values", "Year", Kind::Integer, 2000, [](P p) { return I(p.Year); },
         nullptr, nullptr, true},
        {Group::General, GV, "Federal", Kind::Real, 22, [](P p) { return R(p.Federal); },
         [](D d) { return &d.edtP_FederalTaxRate; }, "22", true},
        {Group::General, GV, "State", Kind::Real, 2.5, [](P p) { return R(p.State); },
         [](D d) { return &d.edtP_StateTaxRate; }, "2.5", true},
        {Group::General, GV, "Downpayment", Kind::Real, 20000, [](P p) { return R(p.Downpayment); },
         [](D d) { return &d.edtP_Downpayment; }, "20000", true},
        {Group::General, GV, "DefaultCalc", Kind::Integer, 0, [](P p) { return C(p.DefaultCalc); }, nullptr,
         nullptr, true},
        {Group::General, GV, "DefaultValueSet", Kind::Integer, 1, [](P p) { return I(p.DefaultValueSet); },
         [](D d) { return &d.rgDefaultValueSet; }, "1", true},
        {Group::Ratios, "Ratios", "HRatio", Kind::Real, 28, [](P p) { return R(p.HRatio); },
         [](D d) { return &d.edtP_Housing; }, "28", true},
        {Group::Ratios, "Ratios", "DRatio", Kind::Real, 36, [](P p) { return R(p.DRatio); },
         [](D d) { return &d.edtP_Debt; }, "36", true},
        mq("Income1", Kind::Real),
        mq("OIncome1", Kind::Real),
        mq("Notes1", Kind::Real),
        mq("Auto1", Kind::Real),
        mq("Cards1", Kind::Real),
        mq("Income2", Kind::Real),
        mq("OIncome2", Kind::Real),
        mq("Notes2", Kind::Real),
        mq("Auto2", Kind::Real),
        mq("Cards2", Kind::Real),
        mq("mqInterest1", Kind::Real),
        mq("mqInterest2", Kind::Real),
        mq("mqInterest3", Kind::Real),
        mq("mqTerm1", Kind::Integer),
        mq("mqTerm2", Kind::Integer),
        mq("mqTerm3", Kind::Integer),
        pmi(
            PmiPremiumKeys[0], 0.0032, [](P p) { return R(p.PmiPremiums[0]); },
            [](D d) { return &d.edtP_308085; }, "0.0032"),
        pmi(
            PmiPremiumKeys[1], 0.0052, [](P p) { return R(p.PmiPremiums[1]); },
            [](D d) { return &d.edtP_308590; }, "0.0052"),
        pmi(
            PmiPremiumKeys[2], 0.0078, [](P p) { return R(p.PmiPremiums[2]); },
            [](D d) { return &d.edtP_309095; }, "0.0078"),
        pmi(
            PmiPremiumKeys[3], 0.009, [](P p) { return R(p.PmiPremiums[3]); },
            [](D d) { return &d.edtP_309597; }, "0.0090"),
        pmi(
            PmiPremiumKeys[4], 0.0019, [](P p) { return R(p.PmiPremiums[4]); },
            [](D d) { return &d.edtP_158085; }, "0.0019"),
        pmi(
            PmiPremiumKeys[5], 0.0023, [](P p) { return R(p.PmiPremiums[5]); },
            [](D d) { return &d.edtP_158590; }, "0.0023"),
        pmi(
            PmiPremiumKeys[6], 0.0056, [](P p) { return R(p.PmiPremiums[6]); },
            [](D d) { return &d.edtP_159095; }, "0.0056"),
        pmi(
            PmiPremiumKeys[7], 0.0079, [](P p) { return R(p.PmiPremiums[7]); },
            [](D d) { return &d.edtP_159597; }, "0.0079"),
        cost("AppraisalFee", 300, [](P p) { return R(p.ClosingCosts.AppraisalFee); }),
        cost("CreditReport", 42, [](P p) { return R(p.ClosingCosts.CreditReport); }),
        cost("TaxServiceFee", 85, [](P p) { return R(p.ClosingCosts.TaxServiceFee); }),
        cost("LendersInspectionFee", 0, [](P p) { return R(p.ClosingCosts.LendersInspectionFee); }),
        cost("TitleInsurance", 200, [](P p) { return R(p.ClosingCosts.TitleInsurance); }),
        cost("TitleSearch", 100, [](P p) { return R(p.ClosingCosts.TitleSearch); }),
        cost("EscrowClosingFee", 75, [](P p) { return R(p.ClosingCosts.EscrowClosingFee); }),
        cost("RecordingFee", 50, [](P p) { return R(p.ClosingCosts.RecordingFee); }),
        cost("OtherFees", 300, [](P p) { return R(p.ClosingCosts.OtherFees); }),
        cost("SellerPaid", 0, [](P p) { return R(p.ClosingCosts.SellerPaid); }),
        count("InterimInterestDays", 15, [](P p) { return I(p.Escrows.InterimInterestDays); }),
        count("PropertyTaxMonths", 3, [](P p) { return I(p.Escrows.PropertyTaxMonths); }),
        count("HomeownersFirstYear", 12, [](P p) { return I(p.Escrows.HomeownersFirstYear); }),
        count("HomeownersRenewalMonths", 2, [](P p) { return I(p.Escrows.HomeownersRenewalMonths); }),
    };
    return keys;
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

// Decimal digits, or hexadecimal ones after "0x"; nothing when the text is no integer.
std::optional<int> IntegerOf(std::string_view text) {
    try {
        return ParseInteger(text);
    } catch (const ConversionError&) {
    }
    std::string_view t = Trimmed(text);
    bool negative = !t.empty() && t.front() == '-';
    if (!t.empty() && (t.front() == '-' || t.front() == '+'))
        t.remove_prefix(1);
    if (t.size() < 3 || t[0] != '0' || (t[1] != 'x' && t[1] != 'X'))
        return std::nullopt;
    t.remove_prefix(2);
    long long value = 0;
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value, 16);
    if (ec != std::errc() || end != t.data() + t.size())
        return std::nullopt;
    value = negative ? -value : value;
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(value);
}

std::optional<double> RealOf(std::string_view text) {
    try {
        return ParseDecimal(text);
    } catch (const ConversionError&) {
        return std::nullopt;
    }
}

std::string TextOf(const PreferenceKey& k, PreferredValues& prefs) {
    if (!k.slot)
        return "0";
    Slot s = k.slot(prefs);
    if (s.calculator)
        return std::to_string(static_cast<int>(*s.calculator));
    return s.real ? GeneralText(*s.real, 15) : std::to_string(*s.integer);
}

std::string DefaultTextOf(const PreferenceKey& k) {
    return k.kind == Kind::Real ? GeneralText(k.defaultValue, 15)
                                : std::to_string(static_cast<int>(k.defaultValue));
}

// The key's value when its text converts and lies in the key's range; nothing otherwise, and the
// caller takes the default. A value a field could not hold never gets further than here.
std::optional<double> ValueOf(const PreferenceKey& k, const std::string& text) {
    std::optional<double> value;
    if (k.kind == Kind::Real)
        value = RealOf(text);
    else if (std::optional<int> integer = IntegerOf(text))
        value = *integer;
    const std::optional<FieldRange> range = RangeOf(k.key);
    if (value && range && !range->contains(*value))
        value.reset();
    return value;
}

void WriteGroup(Group group, PreferredValues& values, const std::string& path) {
    ProfileFile file(path);
    for (const PreferenceKey& k : Keys()) {
        if (k.group == group)
            file.writeString(k.section, k.key, TextOf(k, values));
    }
    file.flush();
}

}  // namespace

PreferredValues ReadPreferredValues(const std::string& path) {
    PreferredValues prefs;
    ProfileFile file(path);
    for (const PreferenceKey& k : Keys()) {
        if (!k.slot)
            continue;
        std::string text = file.readString(k.section, k.key, DefaultTextOf(k));
        Slot s = k.slot(prefs);
        const double value = ValueOf(k, text).value_or(k.defaultValue);
        if (s.real)
            *s.real = value;
        else if (s.calculator)
            *s.calculator = CalcIdOfIndex(static_cast<int>(value)).value_or(CalcId::Menu);
        else
            *s.integer = static_cast<int>(value);
    }
    return prefs;
}

void ReadPreferences(CalculatorState& state, const std::string& path) {
    state.ls.LoanSpreadMode = 0;
    state.prefs = ReadPreferredValues(path);
    LockAll(state.ecc);
}

PrefsSheet ShowPreferences(const std::string& path, std::vector<std::string>* replaced) {
    PrefsSheet dialog;
    ProfileFile file(path);
    for (const PreferenceKey& k : Keys()) {
        if (!k.field)
            continue;
        MaskedValue& field = *k.field(dialog);
        std::string text = file.readString(k.section, k.key, k.dialogDefault);
        // What start-up took in place of an unreadable value is what the dialog shows.
        std::optional<double> value = ValueOf(k, text);
        if (!value) {
            value = k.defaultValue;
            if (replaced)
                replaced->push_back(k.key);
        }
        field = *value;
    }
    // Any value set but zero means the sample values.
    dialog.rgDefaultValueSet = dialog.rgDefaultValueSet.toInt() != 0 ? 1 : 0;
    return dialog;
}

void SavePreferences(const PrefsSheet& dialog, PreferredValues& prefs, const std::string& path) {
    PrefsSheet shown = dialog;
    for (const PreferenceKey& k : Keys()) {
        if (!k.field || !k.slot)
            continue;
        const MaskedValue& field = *k.field(shown);
        Slot s = k.slot(prefs);
        if (s.real)
            *s.real = field.value();
        else
            *s.integer = field.toInt();
    }
    ProfileFile file(path);
    for (const PreferenceKey& k : Keys()) {
        if (k.savedByDialog)
            file.writeString(k.section, k.key, TextOf(k, prefs));
    }
    file.flush();
}

ClosingCostDefaults ReadClosingCosts(const std::string& path) {
    PreferredValues read;
    ProfileFile file(path);
    for (const PreferenceKey& k : Keys()) {
        if (k.group == Group::ClosingCosts)
            *k.slot(read).real =
                ValueOf(k, file.readString(k.section, k.key, DefaultTextOf(k))).value_or(k.defaultValue);
    }
    return read.ClosingCosts;
}

void WriteClosingCosts(const ClosingCostDefaults& costs, const std::string& path) {
    PreferredValues values;
    values.ClosingCosts = costs;
    WriteGroup(Group::ClosingCosts, values, path);
}

void WriteDefaultCalc(CalcId calculator, const std::string& path) {
    ProfileFile file(path);
    file.writeString(GV, "DefaultCalc", std::to_string(static_cast<int>(calculator)));
    file.flush();
}

void WriteEscrows(const EscrowCounts& counts, const std::string& path) {
    PreferredValues values;
    values.Escrows = counts;
    WriteGroup(Group::Escrows, values, path);
}
