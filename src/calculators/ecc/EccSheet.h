#pragma once

#include <string>
#include <vector>

#include "calculators/NamedValue.h"
#include "calculators/StartDate.h"
#include "core/MaskedValue.h"

// The estimated closing costs with their closing-cost and escrow line items.
struct EccSheet {
    MaskedValue edtECCIncome{"edtECCIncome", PictureMask::Money17};
    MaskedValue edtECCDebt{"edtECCDebt", PictureMask::Money17};
    MaskedValue edtEccInterest{"edtEccInterest", PictureMask::Rate};
    MaskedValue edtEccOriginationPoints{"edtEccOriginationPoints", PictureMask::Points};
    MaskedValue edtEccDiscountPoints{"edtEccDiscountPoints", PictureMask::Points};
    MaskedValue edtEccTerm{"edtEccTerm", PictureMask::Count};  // years
    MaskedValue edtEccDownPaymentPercent{"edtEccDownPaymentPercent", PictureMask::Rate};
    MaskedValue edtECCTax{"edtECCTax", PictureMask::Money17};
    MaskedValue edtECCInsurance{"edtECCInsurance", PictureMask::Money17};
    MaskedValue edtECCAssociationFee{"edtECCAssociationFee", PictureMask::Money17};
    MaskedValue edtEccHousingRatio{"edtEccHousingRatio", PictureMask::Ratio};
    MaskedValue edtEccDebtRatio{"edtEccDebtRatio", PictureMask::Ratio};

    MaskedValue edtEccCPurchasePrice{"edtEccCPurchasePrice", PictureMask::Money17};
    MaskedValue edtEccCDownPayment{"edtEccCDownPayment", PictureMask::Money17};
    MaskedValue edtEccCLoanAmount{"edtEccCLoanAmount", PictureMask::Money17};
    MaskedValue edtEccCPandI{"edtEccCPandI", PictureMask::Money17};
    MaskedValue edtEccCMonthlyTax{"edtEccCMonthlyTax", PictureMask::Money17};
    MaskedValue edtEccCMonthlyInsurance{"edtEccCMonthlyInsurance", PictureMask::Money17};
    MaskedValue edtEccCpmi{"edtEccCpmi", PictureMask::Money17};
    MaskedValue edtEccCMonthlyPayment{"edtEccCMonthlyPayment", PictureMask::Money17};
    MaskedValue edtEccCClosingCosts{"edtEccCClosingCosts", PictureMask::Money17};
    MaskedValue edtEccCEscrows{"edtEccCEscrows", PictureMask::Money17};
    MaskedValue edtEccCCashRequiredToClose{"edtEccCCashRequiredToClose", PictureMask::Money17};
    MaskedValue edtEccCHousingRatio{"edtEccCHousingRatio", PictureMask::Ratio};
    MaskedValue edtEccCDebtRatio{"edtEccCDebtRatio", PictureMask::Ratio};

    // What buyers compare offers by (LoanEstimate.h), recomputed, never stored: the annual
    // percentage rate, when PMI may be cancelled and the last payment that carries it (0 without
    // PMI) with the PMI paid until then, "In 5 Years", the total interest percentage and the
    // projected payments (a range of years, principal and interest, mortgage insurance,
    // escrow, total).
    MaskedValue edtEccCAPR{"edtEccCAPR", PictureMask::Rate3};
    MaskedValue edtEccCPmiCancelPmt{"edtEccCPmiCancelPmt", PictureMask::Count};
    MaskedValue edtEccCPmiEndPmt{"edtEccCPmiEndPmt", PictureMask::Count};
    MaskedValue edtEccCPmiPaid{"edtEccCPmiPaid", PictureMask::Money17};
    std::string lblEccPmiEnd;
    MaskedValue edtEccCIn5Paid{"edtEccCIn5Paid", PictureMask::Money17};
    MaskedValue edtEccCIn5Principal{"edtEccCIn5Principal", PictureMask::Money17};
    MaskedValue edtEccCTip{"edtEccCTip", PictureMask::Rate3};
    std::vector<std::vector<std::string>> grdEccProjected;

    // Closing-cost panel: computed items "$##,###.##", typed items "$###,###.##".
    MaskedValue edtOriginationFee{"edtOriginationFee", PictureMask::Money10};
    MaskedValue edtLOF{"edtLOF", PictureMask::Money10};  // discount points amount
    MaskedValue edtAF{"edtAF", PictureMask::Money11};
    MaskedValue edtCR{"edtCR", PictureMask::Money11};
    MaskedValue edtTSF{"edtTSF", PictureMask::Money11};
    MaskedValue edtLPF{"edtLPF", PictureMask::Money11};
    MaskedValue edtTIF{"edtTIF", PictureMask::Money11};
    MaskedValue edtTS{"edtTS", PictureMask::Money11};
    MaskedValue edtSTT{"edtSTT", PictureMask::Money11};
    MaskedValue edtRF{"edtRF", PictureMask::Money11};
    MaskedValue edtClosingPMI{"edtClosingPMI", PictureMask::Money10};
    MaskedValue edtOF{"edtOF", PictureMask::Money11};
    MaskedValue edtSellerPaid{"edtSellerPaid", PictureMask::Money11};

    // Escrow panel: computed amounts and the typed counts beside them.
    MaskedValue edtII{"edtII", PictureMask::Money10};
    MaskedValue edtIIDays{"edtIIDays", PictureMask::Count};
    MaskedValue edtPTI{"edtPTI", PictureMask::Money10};
    MaskedValue edtPTIMonths{"edtPTIMonths", PictureMask::Count};
    MaskedValue edtHOIP{"edtHOIP", PictureMask::Money10};
    MaskedValue edtHOIPMonths{"edtHOIPMonths", PictureMask::Count};
    MaskedValue edtHOII{"edtHOII", PictureMask::Money10};
    MaskedValue edtHOIIMonths{"edtHOIIMonths", PictureMask::Count};
    MaskedValue edtPMII{"edtPMII", PictureMask::Money10};
    MaskedValue edtPMIIMonths{"edtPMIIMonths", PictureMask::Count};  // hidden, never typed
    MaskedValue edtPMIPercent{"edtPMIPercent", PictureMask::Premium};

    // Locked: the value is computed; unlocked: the user types it. The price and the loan amount
    // are never both unlocked.
    bool PurchasePriceLocked = true;
    bool DownPaymentLocked = true;
    bool LoanAmountLocked = true;

    // The line-item panel lying over the input column; at most one is open, and while one is
    // the page buttons btnCalcClosing and btnCalcEscrows are disabled.
    enum class Panel { None, ClosingCosts, Escrows };
    Panel openPanel = Panel::None;
};

// Writes the zero or the sample values of the closing costs and their line items.
void LoadEccValues(EccSheet& sheet, bool samples, const StartDate& date);
// What documents keep of the sheet as named lines: the three padlocks, locked when absent.
std::vector<NamedValue> EccNamedValues(EccSheet& sheet);
