#include "calculators/amort/AdjustableRate.h"

#include <algorithm>
#include <cmath>

#include "calculators/FieldRanges.h"
#include "calculators/InputError.h"
#include "core/ConversionError.h"
#include "core/MathError.h"
#include "core/NumberText.h"

namespace {

std::int64_t Millionths(double percent) {
    return std::llround(percent * 10000);
}

double Percent(std::int64_t rate) {
    return static_cast<double>(rate) / 10000;
}

// The starting values of the panel: a 5/1 loan, index 5.25 %, margin 2.75 %, limits 2/2/5.
struct ArmDefault {
    MaskedValue AmortSheet::*field;
    double value;
};
constexpr ArmDefault ArmDefaults[] = {
    {&AmortSheet::edtArmFixedMonths, 60}, {&AmortSheet::edtArmAdjustMonths, 12},
    {&AmortSheet::edtArmIndex, 5.25},     {&AmortSheet::edtArmMargin, 2.75},
    {&AmortSheet::edtArmFirstCap, 2},     {&AmortSheet::edtArmPeriodicCap, 2},
    {&AmortSheet::edtArmLifetimeCap, 5},  {&AmortSheet::edtArmFloor, 0},
};

}  // namespace

ArmTerms ArmTermsOf(const AmortSheet& s) {
    ArmTerms t;
    t.initialRate = Millionths(s.edtIRate);
    t.fixedMonths = s.edtArmFixedMonths.toInt();
    t.adjustMonths = s.edtArmAdjustMonths.toInt();
    t.index = Millionths(s.edtArmIndex);
    t.margin = Millionths(s.edtArmMargin);
    t.firstCap = Millionths(s.edtArmFirstCap);
    t.periodicCap = Millionths(s.edtArmPeriodicCap);
    t.lifetimeCap = Millionths(s.edtArmLifetimeCap);
    t.floor = Millionths(s.edtArmFloor);
    return t;
}

RateSchedule ArmRateSchedule(const AmortSheet& s, ArmPath path, int payments) {
    if (path == ArmPath::Custom)
        return OrderedRateSchedule(s.grdArmRates, payments);
    return CappedRateSchedule(ArmTermsOf(s), path, payments);
}

void CheckArm(const AmortSheet& s) {
    if (!s.cbAdjustable)
        return;
    RequireInRange({&s.edtArmFixedMonths, &s.edtArmAdjustMonths, &s.edtArmIndex, &s.edtArmMargin,
                    &s.edtArmFirstCap, &s.edtArmPeriodicCap, &s.edtArmLifetimeCap, &s.edtArmFloor});
    const int term = s.edtNumPmts.toInt();
    if (s.edtArmFixedMonths.toInt() > term)
        throw InputError(s.edtArmFixedMonths.name(),
                         "must be from " + FieldRange{1, double(term), FieldUnit::Months}.rangeText(), false);
}

void ApplyAdjustableRate(AmortSheet& s) {
    if (s.cbAdjustable)
        s.engine.SetRateSchedule(ArmRateSchedule(s, s.cbArmPath, s.engine.NumberOfPayments()));
}

void ClearArmResults(AmortSheet& s) {
    ClearResults({&s.edtArmFirstChangePmt, &s.edtArmMaxPmt, &s.edtArmMaxPmtAt, &s.edtArmTotalInterest});
    s.lblArmSentence.clear();
    s.armWorstCase = TMortgage();
    s.armRowRates.clear();
    s.armYearRates.clear();
}

void FillArmResults(AmortSheet& s) {
    ClearArmResults(s);
    const TMortgage& m = s.engine;
    const auto& rows = m.Payments();
    if (!s.cbAdjustable || rows.empty())
        return;
    // The first change of the chosen path: the panel's, or the first row of one's own table. A
    // loan repaid before it has none.
    if (!m.RateChanges().empty()) {
        const TPayment& first = rows[size_t(m.RateChanges().front().fromPayment - 1)];
        if (first.Principal != 0 || first.Balance != 0)
            s.edtArmFirstChangePmt = DuePayment(first);
    }

    if (const auto highest = WorstCaseHighestPayment(s, m, &s.armWorstCase)) {
        s.edtArmMaxPmt = highest->amount;
        s.edtArmMaxPmtAt = highest->payment;
    }

    const Money interest = m.Totals().interest;
    s.edtArmTotalInterest = interest;
    // The same loan with the prepayments it holds at the initial rate throughout.
    TMortgage fixed = m;
    fixed.SetRateSchedule({});
    const Money fixedInterest = fixed.Totals().interest;
    const std::string initial = ArmRateText(Millionths(s.edtIRate));
    const Money difference = interest - fixedInterest;
    const std::string fixedText = " fixed (" + MoneyText(fixedInterest.dollars()) + ").";
    if (difference == Money()) {
        s.lblArmSentence = "On this path the loan costs the same interest as at " + initial + fixedText;
    } else {
        const bool more = difference > Money();
        s.lblArmSentence = "On this path the loan costs " +
                           MoneyText((more ? difference : -difference).dollars()) +
                           (more ? " more" : " less") + " in interest than at " + initial + fixedText;
    }

    // The rows the grid shows, and the loan years they make (each ends in December or with the
    // last row shown).
    const size_t shown = s.grdAmortization.size() == 1 && s.grdAmortization.front().front() == " "
                             ? 0
                             : std::min(s.grdAmortization.size(), rows.size());
    s.armRowRates.reserve(shown);
    for (size_t k = 0; k < shown; ++k) {
        const std::string rate = ArmRateText(Millionths(m.RateOf(int(k) + 1) * 100));
        s.armRowRates.push_back(rate);
        if (rows[k].Month == 12 || k + 1 == shown)
            s.armYearRates.push_back(rate);
    }
}

std::optional<HighestPayment> WorstCaseHighestPayment(const AmortSheet& s, const TMortgage& m,
                                                      TMortgage* worstCase) {
    const int n = m.NumberOfPayments();
    TMortgage worst(n, m.Principal(), m.AnnualRate(), m.PeriodsPerYear(), m.StartMonth(), m.StartYear());
    worst.SetRateSchedule(CappedRateSchedule(ArmTermsOf(s), ArmPath::WorstCase, n));
    std::optional<HighestPayment> highest;
    for (const TPayment& row : worst.Payments()) {
        if (row.Balance == 0 && highest)
            break;
        const double due = DuePayment(row);
        if (due > 0 && (!highest || due > highest->amount))
            highest = HighestPayment{row.PaymentNumber, due};
    }
    if (worstCase != nullptr)
        *worstCase = std::move(worst);
    return highest;
}

std::string ArmRateText(std::int64_t rate) {
    // Three decimals, a fourth when it is not 0.
    std::string text = FixedForm(Percent(rate), 4, 15);
    if (!text.empty() && text.back() == '0')
        text.pop_back();
    return text + "%";
}

std::int64_t ArmRateOfText(std::string_view text) {
    const std::string must = "must be a percent with at most four decimals";
    std::int64_t whole = 0, fraction = 0;
    int decimals = -1;
    bool digits = false;
    for (char c : text) {
        if (c == '.' && decimals < 0) {
            decimals = 0;
        } else if (c >= '0' && c <= '9' && decimals < 4) {
            digits = true;
            if (decimals < 0) {
                whole = whole * 10 + (c - '0');
                if (whole > 1000)
                    throw ConversionError(must);
            } else {
                fraction = fraction * 10 + (c - '0');
                ++decimals;
            }
        } else {
            throw ConversionError(must);
        }
    }
    if (!digits)
        throw ConversionError(must);
    for (int d = std::max(decimals, 0); d < 4; ++d)
        fraction *= 10;
    return whole * 10000 + fraction;
}

std::string ArmRatesLine(const RateSchedule& changes) {
    std::string line;
    for (const RateChange& c : changes) {
        if (!line.empty())
            line += ';';
        line += std::to_string(c.fromPayment) + ":" + GeneralText(Percent(c.rate));
    }
    return line;
}

RateSchedule ReadArmRatesLine(std::string_view text) {
    const std::string must =
        "must be pairs of payment number and percent, as 61:7.5;73:8.25, payments "
        "from 1 to 600 and percents from 0 to 100";
    RateSchedule changes;
    while (!text.empty()) {
        const size_t end = text.find(';');
        const std::string_view pair = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        const size_t colon = pair.find(':');
        if (colon == std::string_view::npos)
            throw ConversionError(must);
        RateChange change;
        try {
            change.fromPayment = ParseInteger(pair.substr(0, colon));
            change.rate = ArmRateOfText(pair.substr(colon + 1));
        } catch (const ConversionError&) {
            throw ConversionError(must);
        }
        if (!Ranges::PaymentNo.contains(change.fromPayment) ||
            !Ranges::LoanRate.contains(Percent(change.rate)))
            throw ConversionError(must);
        changes.push_back(change);
    }
    return OrderedRateSchedule(std::move(changes), int(Ranges::PaymentNo.max));
}

std::vector<NamedValue> ArmNamedValues(AmortSheet& s) {
    std::vector<NamedValue> values{BooleanValue("cbAdjustable", s.cbAdjustable, false)};
    // The rest is written only while the box is checked.
    auto whileChecked = [&s](NamedValue v) {
        v.text = [&s, text = std::move(v.text), meaning = v.meaning] {
            return s.cbAdjustable ? text() : meaning;
        };
        return v;
    };
    for (const ArmDefault& d : ArmDefaults) {
        NamedValue v = NumberValue(s.*d.field);
        MaskedValue meaning = s.*d.field;
        meaning = d.value;
        v.meaning = meaning.isCount() ? std::to_string(meaning.toInt()) : GeneralText(meaning.value());
        values.push_back(whileChecked(std::move(v)));
    }
    values.push_back(whileChecked(IndexValue("cbArmPath", ArmPathCount, ArmPath::IndexAsTyped, s.cbArmPath)));
    values.push_back(whileChecked(
        NamedValue{"grdArmRates", NamedValue::Form::List, "", [&s] { return ArmRatesLine(s.grdArmRates); },
                   [&s](std::string_view text) { s.grdArmRates = ReadArmRatesLine(text); }}));
    return values;
}

void LoadArmValues(AmortSheet& s) {
    s.cbAdjustable = false;
    for (const ArmDefault& d : ArmDefaults)
        s.*d.field = d.value;
    s.cbArmPath = ArmPath::IndexAsTyped;
    s.grdArmRates.clear();
}

std::vector<AirTableLine> AirTable(const AmortSheet& s) {
    const ArmTerms t = ArmTermsOf(s);
    const auto percent = [](std::int64_t rate) { return ArmRateText(rate); };
    const auto months = [](int count) { return std::to_string(count) + (count == 1 ? " month" : " months"); };
    const std::vector<int> changes = ChangePayments(t, s.edtNumPmts.toInt());
    std::string first = "No change within the term";
    if (!changes.empty())
        first = "Beginning of payment " + std::to_string(changes.front());
    return {
        {"Index + Margin", "Expected index " + percent(t.index) + " + " + percent(t.margin)},
        {"Initial Interest Rate", percent(t.initialRate)},
        {"Minimum/Maximum Interest Rate", percent(LowestRate(t)) + "/" + percent(HighestRate(t))},
        {"Change Frequency", ""},
        {"First Change", first},
        {"Subsequent Changes", "Every " + months(t.adjustMonths) + " after the first change"},
        {"Limits on Interest Rate Changes", ""},
        {"First Change", percent(t.firstCap)},
        {"Subsequent Changes", percent(t.periodicCap)},
        {"Lifetime Limit", percent(t.lifetimeCap) + " over the initial rate"},
    };
}

std::vector<std::vector<std::string>> WithRates(const std::vector<std::vector<std::string>>& rows,
                                                const std::vector<std::string>& rates) {
    if (rates.empty() || rates.size() != rows.size())
        return rows;
    std::vector<std::vector<std::string>> with = rows;
    for (size_t i = 0; i < with.size(); ++i)
        with[i].push_back(rates[i]);
    return with;
}
