#pragma once

#include "core/MaskedValue.h"

// The fields of the Preferences dialog, named after its controls.
struct PrefsSheet {
    MaskedValue edtP_LoanAmount{"edtP_LoanAmount", PictureMask::Money13};
    MaskedValue edtP_InterestRate{"edtP_InterestRate", PictureMask::Rate};
    MaskedValue edtP_MonthlyPayment{"edtP_MonthlyPayment", PictureMask::Money13};
    MaskedValue edtP_TermInMonths{"edtP_TermInMonths", PictureMask::Count};
    MaskedValue edtP_FederalTaxRate{"edtP_FederalTaxRate", PictureMask::Rate};
    MaskedValue edtP_StateTaxRate{"edtP_StateTaxRate", PictureMask::Rate};
    MaskedValue edtP_Downpayment{"edtP_Downpayment", PictureMask::Money13};

    MaskedValue edtP_Housing{"edtP_Housing", PictureMask::Ratio};
    MaskedValue edtP_Debt{"edtP_Debt", PictureMask::Ratio};

    // PMI premiums: the 30-year column, then the 15-year column, bands 80-85 to 95-97.
    MaskedValue edtP_308085{"edtP_308085", PictureMask::Premium};
    MaskedValue edtP_308590{"edtP_308590", PictureMask::Premium};
    MaskedValue edtP_309095{"edtP_309095", PictureMask::Premium};
    MaskedValue edtP_309597{"edtP_309597", PictureMask::Premium};
    MaskedValue edtP_158085{"edtP_158085", PictureMask::Premium};
    MaskedValue edtP_158590{"edtP_158590", PictureMask::Premium};
    MaskedValue edtP_159095{"edtP_159095", PictureMask::Premium};
    MaskedValue edtP_159597{"edtP_159597", PictureMask::Premium};

    // The item chosen in rgDefaultValueSet: 0 "Zero Values", 1 "Application Defaults".
    MaskedValue rgDefaultValueSet{"rgDefaultValueSet", PictureMask::Count};
};
