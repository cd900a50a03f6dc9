#pragma once

#include <optional>

struct EccSheet;

// The figures a buyer compares offers by, worked out from the closing-cost sheet as it stands:
// the loan amount, rate and term, the purchase price, the monthly PMI and the line items. They
// are recomputed whenever the sheet is, never kept in documents.

// Why PMI stops: the scheduled balance reaches 78 % of the price, or the loan reaches the
// midpoint of its term first (the law ends it there at the latest).
enum class PmiEndRule { NoPmi, ShareOfPrice, Midpoint };

struct LoanEstimate {
    // Annual percent; none when the prepaid finance charges take the whole loan.
    std::optional<double> apr;
    // The first payment after which PMI may be cancelled on request (80 % of the price), the
    // last payment that carries PMI, and the PMI paid until then; 0 without PMI. Cancelling
    // is never later than the end.
    int pmiCancelPmt = 0, pmiEndPmt = 0;
    PmiEndRule pmiRule = PmiEndRule::NoPmi;
    double pmiPaid = 0;
};

// The estimate of the sheet's loan; none when there is no loan to pay (no amount or no term) or
// its schedule cannot be computed. Without PMI the APR is that of the level payment alone.
std::optional<LoanEstimate> EstimateLoan(const EccSheet& sheet);

// Writes an estimate into the sheet's result fields and sentence; none
// leaves every one of them blank, and so does a missing APR its field.
void ShowLoanEstimate(EccSheet& sheet, const std::optional<LoanEstimate>& estimate);
// The two together, for a sheet as a document left it: documents do not keep the estimate.
void RecalculateLoanEstimate(EccSheet& sheet);

inline constexpr const char* NoPmiText = "No PMI is charged on this loan.";
