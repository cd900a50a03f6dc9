#pragma once

#include "calculators/StartDate.h"
#include "core/MaskedValue.h"

// Biweekly payments: the same loan paid monthly and every two weeks.
struct BwSheet {
    MaskedValue edtMortgageAmount{"edtMortgageAmount", PictureMask::Money17};
    MaskedValue edtMortgageInterest{"edtMortgageInterest", PictureMask::Rate};
    MaskedValue edtMortgagePeriods{"edtMortgagePeriods", PictureMask::Count};
    MaskedValue edtMortgagePayments{"edtMortgagePayments", PictureMask::Money17};
    MaskedValue edtMortgageTotalPaid{"edtMortgageTotalPaid", PictureMask::Money17};
    MaskedValue edtMortgageCostOfLoan{"edtMortgageCostOfLoan", PictureMask::Money17};
    MaskedValue edtMortgageHalfPayments{"edtMortgageHalfPayments", PictureMask::Money17};
    MaskedValue edtMortgageHalfTotalPaid{"edtMortgageHalfTotalPaid", PictureMask::Money17};
    MaskedValue edtMortgageHalfCostOfLoan{"edtMortgageHalfCostOfLoan", PictureMask::Money17};
    MaskedValue edtTimeSavedMonths{"edtTimeSavedMonths", PictureMask::Digits10};
    MaskedValue edtTimeSavedYears{"edtTimeSavedYears", PictureMask::Digits10};
    MaskedValue edtInterestSaved{"edtInterestSaved", PictureMask::Money17};
};

// Writes the zero or the sample values of the biweekly payments.
void LoadBwValues(BwSheet& sheet, bool samples, const StartDate& date);
