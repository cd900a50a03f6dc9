#pragma once

#include <vector>

#include "calculators/NamedValue.h"
#include "calculators/StartDate.h"
#include "core/MaskedValue.h"
#include "core/MortLib.h"

// The prepayment calculator: a loan with and without an extra amount on every payment.
struct PpcSheet {
    // rbtnOnePmt, rbtnRangePmts, rbtnAllPmts; only All is ever selected, the report reads it.
    enum class PrepaymentSelection { Single, Range, All };

    MaskedValue edtPPCAmountBorrowed{"edtPPCAmountBorrowed", PictureMask::Money17};
    MaskedValue edtPPCInterest{"edtPPCInterest", PictureMask::Rate};
    MaskedValue edtPPCTerm{"edtPPCTerm", PictureMask::Count};
    MaskedValue edtPPCPropertyTaxes{"edtPPCPropertyTaxes", PictureMask::Money17};
    MaskedValue edtPPCInsurance{"edtPPCInsurance", PictureMask::Money17};
    MaskedValue edtPPCPMI{"edtPPCPMI", PictureMask::Money17};
    MaskedValue edtPPCPayment{"edtPPCPayment", PictureMask::Money17};
    MaskedValue edtPPCTotalPayment{"edtPPCTotalPayment", PictureMask::Money17};
    MaskedValue edtPPCTotalInterest{"edtPPCTotalInterest", PictureMask::Money17};
    MaskedValue edtPPCTotalPrincipalAndInterest{"edtPPCTotalPrincipalAndInterest", PictureMask::Money17};
    MaskedValue edtPPCExtraAmount{"edtPPCExtraAmount", PictureMask::Money17};
    MaskedValue edtPPCNewPayment{"edtPPCNewPayment", PictureMask::Money17};
    MaskedValue edtPPCNewTotalPayment{"edtPPCNewTotalPayment", PictureMask::Money17};
    MaskedValue edtPPCTotalInterestWithPrepayments{"edtPPCTotalInterestWithPrepayments",
                                                   PictureMask::Money17};
    MaskedValue edtPPCTotalInterestAndPrincipalWithPrepayments{
        "edtPPCTotalInterestAndPrincipalWithPrepayments", PictureMask::Money17};
    MaskedValue edtPPCNewTerm{"edtPPCNewTerm", PictureMask::Count};
    MaskedValue edtPPCSavings{"edtPPCSavings", PictureMask::Money17};

    // Hidden payment numbers of the single and range choices.
    MaskedValue edtPPCFromPmt{"edtPPCFromPmt", PictureMask::Count};
    MaskedValue edtPPCToPmt{"edtPPCToPmt", PictureMask::Count};
    PrepaymentSelection selection = PrepaymentSelection::All;

    TMortgage engine;
};

// Writes the zero or the sample values of the prepayment calculator.
void LoadPpcValues(PpcSheet& sheet, bool samples, const StartDate& date);
// What documents keep of the sheet as named lines: the extra amount, which no fixed line holds.
// A document without the line means the extra amount its figures were computed with, the new
// payment less the payment (0 when either is blank), so its figures open as it was saved.
std::vector<NamedValue> PpcNamedValues(PpcSheet& sheet);
