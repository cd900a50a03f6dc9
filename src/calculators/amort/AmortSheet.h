#pragma once

#include <string>
#include <vector>

#include "calculators/NamedValue.h"
#include "calculators/StartDate.h"
#include "core/MaskedValue.h"
#include "core/MortLib.h"
#include "core/RateSchedule.h"

struct AmortSheet;
// The adjustable-rate panel's starting values (a 5/1 loan with 2/2/5 limits), the box unchecked.
void LoadArmValues(AmortSheet& sheet);

// The loan amortization schedule with its annual view and prepayments.
struct AmortSheet {
    // Until a reset writes the start-up date, the first payment is that of the preferred
    // defaults (January 2000), so a schedule can be made from the first entry on.
    AmortSheet() {
        edtYear = 2000;
        LoadArmValues(*this);
    }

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

    // An adjustable rate, when cbAdjustable is checked: the rate of edtIRate for the first
    // edtArmFixedMonths payments, then the rates of the path cbArmPath names.
    bool cbAdjustable = false;
    MaskedValue edtArmFixedMonths{"edtArmFixedMonths", PictureMask::Count};
    MaskedValue edtArmAdjustMonths{"edtArmAdjustMonths", PictureMask::Count};
    MaskedValue edtArmIndex{"edtArmIndex", PictureMask::Rate};
    MaskedValue edtArmMargin{"edtArmMargin", PictureMask::Rate};
    MaskedValue edtArmFirstCap{"edtArmFirstCap", PictureMask::Rate};
    MaskedValue edtArmPeriodicCap{"edtArmPeriodicCap", PictureMask::Rate};
    MaskedValue edtArmLifetimeCap{"edtArmLifetimeCap", PictureMask::Rate};
    MaskedValue edtArmFloor{"edtArmFloor", PictureMask::Rate};
    ArmPath cbArmPath = ArmPath::IndexAsTyped;
    // "My own rate changes": from which payment on which rate (millionths), in payment order.
    RateSchedule grdArmRates;
    // Results of the adjustable rate; blank with a fixed rate.
    MaskedValue edtArmFirstChangePmt{"edtArmFirstChangePmt", PictureMask::Money13};
    MaskedValue edtArmMaxPmt{"edtArmMaxPmt", PictureMask::Money13};
    MaskedValue edtArmMaxPmtAt{"edtArmMaxPmtAt", PictureMask::Count};
    MaskedValue edtArmTotalInterest{"edtArmTotalInterest", PictureMask::Money13};
    std::string lblArmSentence;
    // The worst case without prepayments, for the highest payment and the chart.
    TMortgage armWorstCase;
    // The rate of each row of grdAmortization and of each loan year of grdAnnualAmortization (its
    // last payment's), shown as a column of their own; empty with a fixed rate. Documents keep
    // the eight cells of a row only.
    std::vector<std::string> armRowRates, armYearRates;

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
