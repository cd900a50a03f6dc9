#include "calculators/FieldRanges.h"

#include <algorithm>
#include <array>

#include "core/NumberText.h"

namespace {

struct Entry {
    std::string_view name;
    FieldRange range;
};

// The largest amount a money mask holds ("$#,###,###.##" holds 9,999,999.99).
constexpr double Capacity(int integerDigits) {
    double v = 1;
    for (int i = 0; i < integerDigits; ++i)
        v *= 10;
    return v - 0.01;
}

constexpr FieldRange Money17{0, Capacity(10), FieldUnit::Dollars};
constexpr FieldRange Money13{0, Capacity(7), FieldUnit::Dollars};
constexpr FieldRange Money11{0, Capacity(6), FieldUnit::Dollars};
constexpr FieldRange Money10{0, Capacity(5), FieldUnit::Dollars};
constexpr FieldRange LoanRate{0, 100, FieldUnit::PercentAYear};
constexpr FieldRange Growth{-100, 100, FieldUnit::GrowthPercent};
constexpr FieldRange Percent{0, 100, FieldUnit::Percent};
constexpr FieldRange Ratio{0, 99, FieldUnit::Percent};  // the two-digit ratio mask ends at 99
constexpr FieldRange PointsRange{0, 20, FieldUnit::Points};
constexpr FieldRange TermMonths{1, 600, FieldUnit::Months};
constexpr FieldRange TermYears{1, 50, FieldUnit::Years};
constexpr FieldRange PaymentNo{1, 600, FieldUnit::PaymentNumber};
constexpr FieldRange Premium{0, 100, FieldUnit::PremiumPercent};
constexpr FieldRange EscrowMonths{0, 24, FieldUnit::Months};

constexpr auto Table = std::to_array<Entry>({
    // Quick calculators
    {"edtLA", Money17},
    {"edtIR", LoanRate},
    {"edtPMT", Money17},
    {"edtN", {1, 600, FieldUnit::Count}},
    {"edtMPISalesPrice", Money17},
    {"edtMPIDownPaymentSum", Money17},
    {"edtMPIDownPaymentPercent", Percent},
    {"edtMPIInterestRate", LoanRate},
    {"edtMPITermInMonths", TermMonths},
    // Mortgage qualifier
    {"edtIncome1", Money13},
    {"edtOIncome1", Money13},
    {"edtCards1", Money13},
    {"edtAuto1", Money13},
    {"edtNotes1", Money13},
    {"edtIncome2", Money13},
    {"edtOIncome2", Money13},
    {"edtCards2", Money13},
    {"edtAuto2", Money13},
    {"edtNotes2", Money13},
    {"edtHousingRatio", Ratio},
    {"edtDebtRatio", Ratio},
    {"edtMQPropertyTaxes", Money13},
    {"edtMQHomeownersInsurance", Money13},
    {"edtMQDownPayment", Money13},
    {"edtMQir1", LoanRate},
    {"edtMQir2", LoanRate},
    {"edtMQir3", LoanRate},
    {"edtMQTerm1", TermYears},
    {"edtMQTerm2", TermYears},
    {"edtMQTerm3", TermYears},
    // Loan spread: whichever three are typed
    {"edtLoan", Money17},
    {"edtInterest", LoanRate},
    {"edtTerm", TermMonths},
    {"edtPayment", Money13},
    // Amortization
    {"edtMortAmt", Money13},
    {"edtIRate", LoanRate},
    {"edtNumPmts", TermMonths},
    {"edtAmortPayment", Money13},
    {"cbMonth", {1, 12, FieldUnit::MonthNumber}},
    {"edtYear", {1, 9999, FieldUnit::Year}},
    {"edtFromPmt", PaymentNo},
    {"edtToPmt", PaymentNo},
    {"edtExtraAmount", Money13},
    // Estimated closing costs; the price, down payment and loan amount when unlocked
    {"edtECCIncome", Money17},
    {"edtECCDebt", Money17},
    {"edtEccInterest", LoanRate},
    {"edtEccOriginationPoints", PointsRange},
    {"edtEccDiscountPoints", PointsRange},
    {"edtEccTerm", TermYears},
    {"edtEccDownPaymentPercent", Percent},
    {"edtECCTax", Money17},
    {"edtECCInsurance", Money17},
    {"edtECCAssociationFee", Money17},
    {"edtEccHousingRatio", Ratio},
    {"edtEccDebtRatio", Ratio},
    {"edtEccCPurchasePrice", Money17},
    {"edtEccCDownPayment", Money17},
    {"edtEccCLoanAmount", Money17},
    {"edtAF", Money11},
    {"edtCR", Money11},
    {"edtTSF", Money11},
    {"edtLPF", Money11},
    {"edtTIF", Money11},
    {"edtTS", Money11},
    {"edtSTT", Money11},
    {"edtRF", Money11},
    {"edtOF", Money11},
    {"edtSellerPaid", Money11},
    {"edtIIDays", {0, 31, FieldUnit::Days}},
    {"edtPTIMonths", EscrowMonths},
    {"edtHOIPMonths", EscrowMonths},
    {"edtHOIIMonths", EscrowMonths},
    // Refinancing; the payments made are further bounded by the current term
    {"edtOldLoan", Money17},
    {"edtOldTerm", TermMonths},
    {"edtOldInterestRate", LoanRate},
    {"edtOldPaymentsMade", {0, 600, FieldUnit::Count}},
    {"edtNewLoan", Money17},
    {"edtNewTerm", TermMonths},
    {"edtNewInterestRate", LoanRate},
    {"edtMonthsUntilSell", TermMonths},
    {"edtDiscountPoints", Money13},
    {"edtOriginationPoints", Money13},
    {"edtCreditCheck", Money13},
    {"edtAttyFeeY", Money13},
    {"edtAttyFeeL", Money13},
    {"edtTitleSearchFee", Money13},
    {"edtTitleInsuranceFee", Money13},
    {"edtAppraisalFee", Money13},
    {"edtInspections", Money13},
    {"edtLocalFees", Money13},
    {"edtOtherFees", Money13},
    {"edtPrepaymentPenalty", Money13},
    // Rent versus buy
    {"edtRVBMonthlyRent", Money13},
    {"edtRVBRentIncrease", Growth},
    {"edtRVBTerm", TermYears},
    {"edtRVBDownPayment", Money13},
    {"edtRVBEstimatedReturn", Growth},
    {"edtRVBInterestRate", LoanRate},
    {"edtRVBLoanTerm", TermYears},
    {"edtRVBHousePrice", Money13},
    {"edtRVBIncomeTax", Percent},
    {"edtRVBPropertyTax", Percent},
    {"edtRVBPropertyAppreciation", Growth},
    {"edtRVBAnnualMaintenance", Money13},
    {"edtRVBSellingCostPercent", Percent},
    // Biweekly
    {"edtMortgageAmount", Money17},
    {"edtMortgageInterest", LoanRate},
    {"edtMortgagePeriods", {1, 600, FieldUnit::Count}},
    // Prepayment
    {"edtPPCAmountBorrowed", Money17},
    {"edtPPCInterest", LoanRate},
    {"edtPPCTerm", TermMonths},
    {"edtPPCPropertyTaxes", Money17},
    {"edtPPCInsurance", Money17},
    {"edtPPCPMI", Money17},
    {"edtPPCExtraAmount", Money17},
    // Seller's proceeds
    {"edtHSPHouseSalesPrice", Money17},
    {"edtHSPFirstLoanBalance", Money17},
    {"edtHSPSecondLoanBalance", Money17},
    {"edtHSPOtherLoans", Money17},
    {"edtHSPPropertyTaxes", Money17},
    {"edtHSPTransferTaxPercent", Percent},
    {"edtHSPPrepaymentPenalty", Money17},
    {"edtHSPSalesCommission", Money17},
    {"edtHSPOtherSalesCommission", Money17},
    {"edtHSPOtherFees", Money17},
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
    {"DefaultCalc", {0, 10, FieldUnit::Count}},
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
    auto it = std::find_if(Table.begin(), Table.end(), [name](const Entry& e) { return e.name == name; });
    if (it == Table.end())
        return std::nullopt;
    return it->range;
}

std::vector<std::string_view> RangedNames() {
    std::vector<std::string_view> names;
    for (const Entry& e : Table)
        names.push_back(e.name);
    return names;
}

std::string OutOfRangeMessage(std::string_view label, const FieldRange& range) {
    return std::string(label) + " must be from " + range.rangeText() + ".";
}
