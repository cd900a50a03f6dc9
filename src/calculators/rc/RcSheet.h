#pragma once

#include <string>

#include "calculators/StartDate.h"
#include "core/MaskedValue.h"

// The refinancing calculator: the current loan against a new one, with itemized closing costs.
struct RcSheet {
    MaskedValue edtOldLoan{"edtOldLoan", PictureMask::Money17};
    MaskedValue edtOldTerm{"edtOldTerm", PictureMask::Count};
    MaskedValue edtOldInterestRate{"edtOldInterestRate", PictureMask::Rate};
    MaskedValue edtOldPaymentsMade{"edtOldPaymentsMade", PictureMask::Count};
    MaskedValue edtOldPaymentsRemaining{"edtOldPaymentsRemaining", PictureMask::Count};
    MaskedValue edtOldPayment{"edtOldPayment", PictureMask::Money17};

    MaskedValue edtNewLoan{"edtNewLoan", PictureMask::Money17};
    MaskedValue edtNewTerm{"edtNewTerm", PictureMask::Count};
    MaskedValue edtNewInterestRate{"edtNewInterestRate", PictureMask::Rate};
    MaskedValue edtRefiClosingCosts{"edtRefiClosingCosts", PictureMask::Money17};
    MaskedValue edtMonthsUntilSell{"edtMonthsUntilSell", PictureMask::Count};
    MaskedValue edtNewPayment{"edtNewPayment", PictureMask::Money17};

    MaskedValue edtPaymentSaved{"edtPaymentSaved", PictureMask::Money17};
    MaskedValue edtTotalPaymentSaved{"edtTotalPaymentSaved", PictureMask::Money17};
    MaskedValue edtOldEquity{"edtOldEquity", PictureMask::Money17};
    MaskedValue edtNewEquity{"edtNewEquity", PictureMask::Money17};
    MaskedValue edtEquitySavings{"edtEquitySavings", PictureMask::Money17};
    MaskedValue edtTotalSaved{"edtTotalSaved", PictureMask::Money17};
    // Months until the monthly savings repay the closing costs; shown empty while refiBreakEvenNever.
    MaskedValue edtRefiBreakEven{"edtRefiBreakEven", PictureMask::Count};
    bool refiBreakEvenNever = false;
    std::string lblRefiBreakEven;

    // Itemized closing costs; the two fee fields hold amounts, not points.
    MaskedValue edtDiscountPoints{"edtDiscountPoints", PictureMask::Money13};
    MaskedValue edtOriginationPoints{"edtOriginationPoints", PictureMask::Money13};
    MaskedValue edtCreditCheck{"edtCreditCheck", PictureMask::Money13};
    MaskedValue edtAttyFeeY{"edtAttyFeeY", PictureMask::Money13};
    MaskedValue edtAttyFeeL{"edtAttyFeeL", PictureMask::Money13};
    MaskedValue edtTitleSearchFee{"edtTitleSearchFee", PictureMask::Money13};
    MaskedValue edtTitleInsuranceFee{"edtTitleInsuranceFee", PictureMask::Money13};
    MaskedValue edtAppraisalFee{"edtAppraisalFee", PictureMask::Money13};
    MaskedValue edtInspections{"edtInspections", PictureMask::Money13};
    MaskedValue edtLocalFees{"edtLocalFees", PictureMask::Money13};
    MaskedValue edtOtherFees{"edtOtherFees", PictureMask::Money13};
    MaskedValue edtPrepaymentPenalty{"edtPrepaymentPenalty", PictureMask::Money13};
    MaskedValue edtClosingFees{"edtClosingFees", PictureMask::Money10};

    // The itemized panel pnlClosingCosts is showing; btnCalcFees is enabled only while it is not.
    bool closingCostsVisible = false;
    // The months lblSell names: 240 until the first calculation, then the months until sale.
    int sellMonths = 240;
};

// Writes the zero or the sample values of the refinancing calculator.
void LoadRcValues(RcSheet& sheet, bool samples, const StartDate& date);
