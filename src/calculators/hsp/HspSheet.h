#pragma once

#include <string>

#include "calculators/StartDate.h"
#include "core/MaskedValue.h"

// The home seller's proceeds: the sales price less loans paid off and the costs of the sale.
struct HspSheet {
    MaskedValue edtHSPHouseSalesPrice{"edtHSPHouseSalesPrice", PictureMask::Money17};
    MaskedValue edtHSPFirstLoanBalance{"edtHSPFirstLoanBalance", PictureMask::Money17};
    MaskedValue edtHSPSecondLoanBalance{"edtHSPSecondLoanBalance", PictureMask::Money17};
    MaskedValue edtHSPOtherLoans{"edtHSPOtherLoans", PictureMask::Money17};
    // Editable combo text; the month number is its exact position in the long month names.
    std::string cbHSPClosingMonth = "July";
    MaskedValue edtHSPPropertyTaxes{"edtHSPPropertyTaxes", PictureMask::Money17};
    MaskedValue edtHSPPropertyTaxesPaid{"edtHSPPropertyTaxesPaid", PictureMask::Money17};
    MaskedValue edtHSPTransferTaxPercent{"edtHSPTransferTaxPercent", PictureMask::Rate};
    MaskedValue edtHSPTransferTaxesPaid{"edtHSPTransferTaxesPaid", PictureMask::Money17};
    MaskedValue edtHSPPrepaymentPenalty{"edtHSPPrepaymentPenalty", PictureMask::Money17};
    MaskedValue edtHSPSalesCommission{"edtHSPSalesCommission", PictureMask::Money17};
    MaskedValue edtHSPOtherSalesCommission{"edtHSPOtherSalesCommission", PictureMask::Money17};
    MaskedValue edtHSPOtherFees{"edtHSPOtherFees", PictureMask::Money17};
    MaskedValue edtHSPCosts{"edtHSPCosts", PictureMask::Money17};
    MaskedValue edtHSPNetGain{"edtHSPNetGain", PictureMask::Money17};
};

// Writes the zero or the sample values of the seller's proceeds and the date's closing month.
void LoadHspValues(HspSheet& sheet, bool samples, const StartDate& date);
