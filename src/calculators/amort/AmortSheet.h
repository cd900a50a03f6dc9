#pragma once

#include <string>
#include <vector>

#include "calculators/NamedValue.h"
#include "calculators/StartDate.h"
#include "core/MaskedValue.h"
#include "core/MortLib.h"

// The loan amortization schedule with its annual view and prepayments.
struct AmortSheet {
    // Until a reset writes the start-up date, the first payment is that of the preferred
    // defaults (January 2000), so a schedule can be made from the first entry on.
    AmortSheet() { edtYear = 2000; }

    // Which payments "Apply Extra" adds the amount to; Yearly: the payments from edtFromPmt on
    // that fall in the month cbExtraMonth names.
    enum class PrepaymentMode { Single, Range, All, Yearly };

    MaskedValue edtMortAmt{"edtMortAmt", PictureMask::Money13};
    MaskedValue edtIRate{"edtIRate", PictureMask::Rate};
    MaskedValue edtNumPmts{"edtNumPmts", PictureMask::Count};
    MaskedValue edtAmortPayment{"edtAmortPayment", PictureMask::Money13};
    std::string cbMonth = "Jan";
    MaskedValue edtYear{"edtYear", PictureMask::Count};

    PrepaymentMode prepaymentMode = PrepaymentMode::Range;
    MaskedValue edtFromPmt{"edtFromPmt", PictureMask::Count};
    MaskedValue edtToPmt{"edtToPmt", PictureMask::Count};
    MaskedValue edtExtraAmount{"edtExtraAmount", PictureMask::Money13};
    std::string cbExtraMonth = "Dec";  // "Jan" ... "Dec"

    // Data rows of the monthly schedule, eight cells each ("PMT" ... "Balance"); no header row.
    std::vector<std::vector<std::string>> grdAmortization;
    // Data rows of the annual view, six cells each ("Year" ... "Year-End Balance"); no header row.
    std::vector<std::vector<std::string>> grdAnnualAmortization;
    // One line per schedule row: its "PMT" cell, a blank and its "Prepayment" cell.
    std::string memPrepayments;

    TMortgage engine;

    // View states the page shows; resets and documents may set them too.
    bool btnAddExtraEnabled = false;
    bool pnlAddExtraVisible = false;  // the prepayment panel; the loan controls are disabled while shown
    bool annualShown = false;         // grdAnnualAmortization instead of grdAmortization
    std::string lblFromPmt = "From Payment #";
};

// Writes the zero or the sample values of the amortization loan and the date's month and year.
void LoadAmortValues(AmortSheet& sheet, bool samples, const StartDate& date);
// What documents keep of the sheet as named lines: the prepayment mode and the month of the
// yearly extra payment.
std::vector<NamedValue> AmortNamedValues(AmortSheet& sheet);
