#include "calculators/FieldRanges.h"

#include <algorithm>
#include <array>

#include "calculators/CalculatorModule.h"
#include "core/NumberText.h"

namespace {

using namespace Ranges;

struct Entry {
    std::string_view name;
    FieldRange range;
};

// The preferences dialog and the preferences file keys; the calculators' fields are in their modules.
constexpr auto Table = std::to_array<Entry>({
    // Preferences dialog
    {"edtP_LoanAmount", Money13},
    {"edtP_InterestRate", LoanRate},
    {"edtP_MonthlyPayment", Money13},
    {"edtP_TermInMonths", TermMonths},
    {"edtP_FederalTaxRate", Percent},
    {"edtP_StateTaxRate", Percent},
    {"edtP_Downpayment", Money13},
    {"edtP_Housing", Ratio},
    {"edtP_Debt", Ratio},
    {"edtP_308085", Premium},
    {"edtP_308590", Premium},
    {"edtP_309095", Premium},
    {"edtP_309597", Premium},
    {"edtP_158085", Premium},
    {"edtP_158590", Premium},
    {"edtP_159095", Premium},
    {"edtP_159597", Premium},
    // Preferences file keys
    {"Loan", Money13},
    {"Interest", LoanRate},
    {"Term", TermMonths},
    {"Payment", Money13},
    {"Federal", Percent},
    {"State", Percent},
    {"Downpayment", Money13},
    {"Month", {1, 12, FieldUnit::MonthNumber}},
    {"Year", {1, 9999, FieldUnit::Year}},
    {"DefaultCalc", {0, CalculatorCount - 1, FieldUnit::Count}},
    {"DefaultValueSet", {0, 1, FieldUnit::Count}},
    {"HRatio", Ratio},
    {"DRatio", Ratio},
    {"Pmip308085", {0, 1, FieldUnit::PremiumFraction}},
    {"Pmip308590", {0, 1, FieldUnit::PremiumFraction}},
    {"Pmip309095", {0, 1, FieldUnit::PremiumFraction}},
    {"Pmip309597", {0, 1, FieldUnit::PremiumFraction}},
    {"Pmip158085", {0, 1, FieldUnit::PremiumFraction}},
    {"Pmip158590", {0, 1, FieldUnit::PremiumFraction}},
    {"Pmip159095", {0, 1, FieldUnit::PremiumFraction}},
    {"Pmip159597", {0, 1, FieldUnit::PremiumFraction}},
    {"AppraisalFee", Money11},
    {"CreditReport", Money11},
    {"TaxServiceFee", Money11},
    {"LendersInspectionFee", Money11},
    {"TitleInsurance", Money11},
    {"TitleSearch", Money11},
    {"EscrowClosingFee", Money11},
    {"RecordingFee", Money11},
    {"OtherFees", Money11},
    {"SellerPaid", Money11},
    {"InterimInterestDays", {0, 31, FieldUnit::Days}},
    {"PropertyTaxMonths", EscrowMonths},
    {"HomeownersFirstYear", EscrowMonths},
    {"HomeownersRenewalMonths", EscrowMonths},
});

std::string Plain(double v) {
    return GeneralText(v, 10);
}

}  // namespace

std::string FieldRange::unitText() const {
    switch (unit) {
        case FieldUnit::Dollars:
            return "dollars";
        case FieldUnit::PercentAYear:
            return "percent a year";
        case FieldUnit::GrowthPercent:
            return "percent a year, may be negative";
        case FieldUnit::Percent:
            return "percent";
        case FieldUnit::Points:
            return "points, percent of the loan amount";
        case FieldUnit::PremiumPercent:
            return "percent of the loan a year";
        case FieldUnit::PremiumFraction:
            return "fraction of the loan a year";
        case FieldUnit::Months:
            return "months";
        case FieldUnit::Years:
            return "years";
        case FieldUnit::Days:
            return "days";
        case FieldUnit::PaymentNumber:
            return "payment number";
        case FieldUnit::MonthNumber:
            return "month, 1 for January";
        case FieldUnit::Year:
            return "year";
        case FieldUnit::Count:
            return "number";
    }
    return {};
}

std::string FieldRange::rangeText() const {
    switch (unit) {
        case FieldUnit::Dollars:
            return LongMoneyText(min) + " to " + LongMoneyText(max);
        case FieldUnit::PercentAYear:
        case FieldUnit::GrowthPercent:
        case FieldUnit::Percent:
        case FieldUnit::PremiumPercent:
            return Plain(min) + " to " + Plain(max) + " %";
        case FieldUnit::Months:
        case FieldUnit::Years:
        case FieldUnit::Days:
            return Plain(min) + " to " + Plain(max) + " " + unitText();
        default:
            return Plain(min) + " to " + Plain(max);
    }
}

std::optional<FieldRange> RangeOf(std::string_view name) {
    for (const CalculatorModule& module : Modules()) {
        for (const FieldSpec& entry : module.fields) {
            if (entry.range && entry.name == name)
                return entry.range;
        }
    }
    auto it = std::find_if(Table.begin(), Table.end(), [name](const Entry& e) { return e.name == name; });
    if (it == Table.end())
        return std::nullopt;
    return it->range;
}

std::vector<std::string_view> RangedNames() {
    std::vector<std::string_view> names;
    for (const CalculatorModule& module : Modules()) {
        for (const FieldSpec& entry : module.fields) {
            if (entry.range)
                names.push_back(entry.name);
        }
    }
    for (const Entry& e : Table)
        names.push_back(e.name);
    return names;
}

std::string OutOfRangeMessage(std::string_view label, const FieldRange& range) {
    return std::string(label) + " must be from " + range.rangeText() + ".";
}
