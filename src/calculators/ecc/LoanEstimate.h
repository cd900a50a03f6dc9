#pragma once

#include <optional>
#include <string>
#include <vector>

struct EccSheet;

// The figures a buyer compares offers by, worked out from the closing-cost sheet as it stands:
// the loan amount, rate and term, the purchase price, the monthly PMI and the line items. They
// are recomputed whenever the sheet is, never kept in documents.

// Why PMI stops: the scheduled balance reaches 78 % of the price, or the loan reaches the
// midpoint of its term first (the law ends it there at the latest).
enum class PmiEndRule { NoPmi, ShareOfPrice, Midpoint };

// One column of the projected payments: the years it covers and the monthly amounts in them.
struct ProjectedPayment {
    int firstYear = 0, lastYear = 0;
    double principalAndInterest = 0, mortgageInsurance = 0, escrow = 0;
    double total() const { return principalAndInterest + mortgageInsurance + escrow; }
};

struct LoanEstimate {
    // Annual percent; none when the prepaid finance charges take the whole loan.
    std::optional<double> apr;
    // The first payment after which PMI may be cancelled on request (80 % of the price), the
    // last payment that carries PMI, and the PMI paid until then; 0 without PMI. Cancelling
    // is never later than the end.
    int pmiCancelPmt = 0, pmiEndPmt = 0;
    PmiEndRule pmiRule = PmiEndRule::NoPmi;
    double pmiPaid = 0;
    // "In 5 Years": principal, interest, PMI and loan costs paid in the first 60 payments (the
    // whole term when it is shorter), and the principal paid off in them.
    double in5Paid = 0, in5Principal = 0;
    double totalInterestPercent = 0;          // interest over the whole term, percent of the loan
    std::vector<ProjectedPayment> projected;  // at most four ranges of years
};

// The estimate of the sheet's loan; none when there is no loan to pay (no amount or no term) or
// its schedule cannot be computed. Without PMI the APR is that of the level payment alone.
std::optional<LoanEstimate> EstimateLoan(const EccSheet& sheet);

// Writes an estimate into the sheet's result fields, sentence and projected-payments grid; none
// leaves every one of them blank, and so does a missing APR its field.
void ShowLoanEstimate(EccSheet& sheet, const std::optional<LoanEstimate>& estimate);

// The loan costs of "In 5 Years": the lender's and third parties' charges for the loan on the
// closing-cost panel, with the PMI paid at closing; not the recording fee, the other fees, the
// prepaids or the reserves.
double LoanCosts(const EccSheet& sheet);

// "Year 1", "Years 1-9".
std::string YearRangeText(const ProjectedPayment& range);

inline constexpr const char* NoPmiText = "No PMI is charged on this loan.";
