#pragma once

#include "core/MaskedValue.h"

// The quick calculators: "Missing Loan Variables" and "Monthly Payment (P&I)".
struct QcSheet {
    // The variable the first tab computes; chosen with one of its four buttons.
    enum class Missing { None, LoanAmount, InterestRate, Payment, NumberOfPayments };

    // How one field of the first tab looks: the missing one is disabled and grey until it is
    // computed, then enabled and highlighted as the answer.
    enum class Look { Normal, Missing, Answer };

    MaskedValue edtLA{"edtLA", PictureMask::Money17};
    MaskedValue edtIR{"edtIR", PictureMask::Rate};
    MaskedValue edtPMT{"edtPMT", PictureMask::Money17};
    MaskedValue edtN{"edtN", PictureMask::Count};

    MaskedValue edtMPISalesPrice{"edtMPISalesPrice", PictureMask::Money17};
    MaskedValue edtMPIDownPaymentSum{"edtMPIDownPaymentSum", PictureMask::Money17};
    MaskedValue edtMPIDownPaymentPercent{"edtMPIDownPaymentPercent", PictureMask::Rate};
    MaskedValue edtMPILoanAmount{"edtMPILoanAmount", PictureMask::Money17};
    MaskedValue edtMPIInterestRate{"edtMPIInterestRate", PictureMask::Rate};
    MaskedValue edtMPITermInMonths{"edtMPITermInMonths", PictureMask::Count};
    MaskedValue edtMPIPayment{"edtMPIPayment", PictureMask::Money17};

    // Which of the two down payment fields the user left last: it wins, the other follows it.
    enum class DownPaymentTyped { Sum, Percent };

    Missing missing = Missing::None;
    bool calculateEnabled = false;  // btnCalcQuickCalc
    Look lookLA = Look::Normal, lookIR = Look::Normal, lookPMT = Look::Normal, lookN = Look::Normal;
    DownPaymentTyped downPaymentTyped = DownPaymentTyped::Sum;
};

// Writes the zero or the sample values of the quick calculators.
void LoadQcValues(QcSheet& sheet, bool samples);
