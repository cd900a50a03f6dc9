#pragma once

#include "calculators/StartDate.h"
#include "core/MaskedValue.h"

// Rent versus buy: the cost of renting against the gain of owning over the same years.
struct RvbSheet {
    MaskedValue edtRVBMonthlyRent{"edtRVBMonthlyRent", PictureMask::Money13};
    MaskedValue edtRVBRentIncrease{"edtRVBRentIncrease", PictureMask::Rate};
    MaskedValue edtRVBTerm{"edtRVBTerm", PictureMask::Count};  // years
    MaskedValue edtRVBRentSpent{"edtRVBRentSpent", PictureMask::Money13};
    MaskedValue edtRVBDownPayment{"edtRVBDownPayment", PictureMask::Money13};
    MaskedValue edtRVBEstimatedReturn{"edtRVBEstimatedReturn", PictureMask::Rate};
    MaskedValue edtRVBInvestmentValue{"edtRVBInvestmentValue", PictureMask::Money13};
    MaskedValue edtRVBInterestRate{"edtRVBInterestRate", PictureMask::Rate};
    MaskedValue edtRVBLoanTerm{"edtRVBLoanTerm", PictureMask::Count};  // years
    MaskedValue edtRVBHousePrice{"edtRVBHousePrice", PictureMask::Money13};
    MaskedValue edtRVBIncomeTax{"edtRVBIncomeTax", PictureMask::Rate};
    MaskedValue edtRVBPropertyTax{"edtRVBPropertyTax", PictureMask::Rate};
    MaskedValue edtRVBTaxDeductions{"edtRVBTaxDeductions", PictureMask::Money13};
    MaskedValue edtRVBPropertyAppreciation{"edtRVBPropertyAppreciation", PictureMask::Rate};
    MaskedValue edtRVBAppreciation{"edtRVBAppreciation", PictureMask::Money13};
    MaskedValue edtRVBAnnualMaintenance{"edtRVBAnnualMaintenance", PictureMask::Money13};
    MaskedValue edtRVBSellingCostPercent{"edtRVBSellingCostPercent", PictureMask::Rate};
    MaskedValue edtRVBValueOfPurchase{"edtRVBValueOfPurchase", PictureMask::Money13};
    MaskedValue edtRVBValueOfRenting{"edtRVBValueOfRenting", PictureMask::Money13};
    MaskedValue edtRVBGain{"edtRVBGain", PictureMask::Money13};
};

// Writes the zero or the sample values of rent versus buy.
void LoadRvbValues(RvbSheet& sheet, bool samples, const StartDate& date);
