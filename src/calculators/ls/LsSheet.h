#pragma once

#include <string>
#include <vector>

#include "calculators/StartDate.h"
#include "core/MaskedValue.h"

// The loan spread calculator: one loan and a table of neighbouring loans around it.
struct LsSheet {
    MaskedValue edtLoan{"edtLoan", PictureMask::Money17};
    MaskedValue edtInterest{"edtInterest", PictureMask::Rate};
    MaskedValue edtTerm{"edtTerm", PictureMask::Count};
    MaskedValue edtPayment{"edtPayment", PictureMask::Money13};
    MaskedValue edtTotalPaid{"edtTotalPaid", PictureMask::Money13};
    MaskedValue edtInterestPaid{"edtInterestPaid", PictureMask::Money13};

    // Selected item of "Calculate:": 0 payment, 1 loan amount, 2 rate, 3 term; -1 none.
    int rgCalculate = 0;
    // Selected step of each increment group, by item index.
    int rgLoan = 3;      // "$1000"
    int rgInterest = 3;  // " .5"
    int rgPayments = 3;  // "$75"

    // The calculation the table was last filled for (as rgCalculate; -1 none).
    int LoanSpreadMode = 0;
    // The steps of the last table, kept for its report.
    std::string LoanIncrementText = "$1000";
    std::string RateIncrementText = "1/2%";
    std::string PaymentIncrementText = "$75";

    // The calculation the page was last switched to (calculated field, increment slots, captions,
    // hints); -1 before the first switch, when the page keeps its start-up look.
    int layoutCalculation = -1;
    // Whether the table has had its clean layout once (its column widths change then).
    bool gridCleaned = false;

    // grdLS cell texts [row][column], 12 rows by 8 columns, the header row and column included.
    std::vector<std::vector<std::string>> grdLS =
        std::vector<std::vector<std::string>>(12, std::vector<std::string>(8));
};

// Writes the zero or the sample values of the loan spread calculator.
void LoadLsValues(LsSheet& sheet, bool samples, const StartDate& date);
