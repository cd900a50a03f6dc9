// The one-page reports of the closing costs, rent versus buy, prepayment and seller's proceeds
// calculators: captions with the fields' values as text.

#include <QStringList>

#include "calculators/ecc/EccCalculations.h"
#include "calculators/ecc/EccSheet.h"
#include "calculators/hsp/HspSheet.h"
#include "calculators/ppc/PpcSheet.h"
#include "calculators/rvb/RvbSheet.h"
#include "reports/ReportLayouts.h"
#include "reports/ReportText.h"

using namespace ReportText;

namespace {

Report OnePage(const char* title, const char* previewTitle, const char* progressTitle) {
    Report r;
    r.title = title;
    r.previewTitle = previewTitle;
    r.progressTitle = progressTitle;
    return r;
}

const char* const EstimateNotes[] = {"These results reflect an estimate of the costs ",
                                     "you are likely to incur at or prior to the closing ",
                                     "of your loan.  This is only an estimate.  The ",
                                     "specific estimated fees listed may include ",
                                     "items you will not be required to pay.  Also, ",
                                     "you may be required to pay items which are ",
                                     "not listed in this generic estimate.",
                                     "",
                                     "In other words, expect your actual charges to ",
                                     "vary.",
                                     "",
                                     "The REAL ESTATE SETTLEMENT ",
                                     "PROCEDURES ACT contains detailed ",
                                     "guidelines regarding the information you must ",
                                     "receive when you purchase real estate.",
                                     "",
                                     "Also, specific information about your rights is ",
                                     "provided in the HUD Special Information ",
                                     "Booklet which you must receive at closing."};

// The projected payments under the estimate: a heading, then one line for each range of years.
void AddProjectedPayments(Report& r, const std::vector<std::vector<std::string>>& ranges) {
    if (ranges.empty())
        return;
    r.body.push_back(Gap(6));
    r.body.push_back(Line({Cell("PROJECTED PAYMENTS", 0, 1, ReportAlign::Left, true)}, 8));
    const char* const headings[] = {"", "Principal & Interest", "Mortgage Insurance", "Estimated Escrow",
                                    "Estimated Total Monthly Payment"};
    // The range of years, then the amounts under headings as wide as their bold text.
    constexpr double Left[] = {0, 0.12, 0.32, 0.52, 0.71}, Right = 1;
    auto line = [&](auto text, bool bold) {
        std::vector<ReportCell> cells;
        for (size_t c = 0; c < 5; ++c) {
            const double end = c + 1 < 5 ? Left[c + 1] : Right;
            cells.push_back(Cell(text(c), Left[c], end - Left[c] - 0.01,
                                 c == 0 ? ReportAlign::Left : ReportAlign::Right, bold));
        }
        r.body.push_back(Line(cells, 8));
    };
    line([&](size_t c) { return QString(headings[c]); }, true);
    for (const std::vector<std::string>& range : ranges)
        line([&](size_t c) { return QString::fromStdString(range.at(c)); }, false);
}

}  // namespace

Report ClosingCostsReport(const EccSheet& s) {
    Report r = OnePage("Estimated Closing Costs", "Preview of Estimated Closing Costs",
                       "Preparing Estimated Closing Costs");
    // Columns: the explanatory text, the caption, the value and the ratio notes.
    constexpr double Caption = 0.40, Value = 0.68, Ratio = 0.83;
    struct Row {
        Row(QString c, QString v, bool b = false, QString note = {}, bool rule = false)
            : caption(std::move(c)), value(std::move(v)), bold(b), ratio(std::move(note)), ruleBefore(rule) {}
        QString caption, value;
        bool bold;
        QString ratio;
        bool ruleBefore;
    };
    const QString housing = Percent(s.edtEccCHousingRatio), debt = Percent(s.edtEccCDebtRatio);
    // Sums of the values as the fields hold them, so they agree with the rounded amounts shown.
    const double funds = FundsToClose(s);
    const std::vector<Row> rows{
        {"Monthly Income", Currency(s.edtECCIncome)},
        {"PURCHASE PRICE", Currency(s.edtEccCPurchasePrice), true, "", true},
        {"Down Payment  " + Percent(s.edtEccDownPaymentPercent), Currency(s.edtEccCDownPayment)},
        {"LOAN AMOUNT", Currency(s.edtEccCLoanAmount), true},
        {"Interest Rate", Number(s.edtEccInterest, 5) + "%", false, "", true},
        {"Term", Whole(s.edtEccTerm)},
        {"Annual Percentage Rate (APR)", QString::fromStdString(s.edtEccCAPR.text())},
        {"Total Interest Percentage (TIP)", QString::fromStdString(s.edtEccCTip.text())},
        {"Principal & Interest", Currency(s.edtEccCPandI)},
        {"Real Estate Taxes", Currency(s.edtEccCMonthlyTax)},
        {"Homeowner's Insurance", Currency(s.edtEccCMonthlyInsurance)},
        {"PMI (Private Mortgage Insurance)", Currency(s.edtEccCpmi)},
        {"Association Fee", Currency(s.edtECCAssociationFee)},
        {"MONTHLY PAYMENT", Currency(s.edtEccCMonthlyPayment), true, housing + "  Your Calculated", true},
        {"Other Monthly Debt", Currency(s.edtECCDebt), false, "Housing Ratio"},
        {"TOTAL MONTHLY DEBT", Currency(s.edtEccCMonthlyPayment + s.edtECCDebt), false,
         debt + "  Your Calculated"},
        {"Origination Fee  " + Percent(s.edtEccOriginationPoints), Currency(s.edtOriginationFee), false,
         "Debt Ratio", true},
        {"Discount Points  " + Percent(s.edtEccDiscountPoints), Currency(s.edtLOF)},
        {"Appraisal Fee", Currency(s.edtAF)},
        {"Credit Report Fee", Currency(s.edtCR)},
        {"Tax-related Service Fee", Currency(s.edtTSF)},
        {"Lender's Inspection Fee", Currency(s.edtLPF)},
        {"Title Insurance", Currency(s.edtTIF)},
        {"Title Search", Currency(s.edtTS)},
        {"Escrow / Closing Fee", Currency(s.edtSTT)},
        {"Recording Fee", Currency(s.edtRF)},
        {"PMI", Currency(s.edtEccCpmi)},
        {"Other Fees", Currency(s.edtOF)},
        {"ESTIMATED CLOSING COSTS", Currency(s.edtEccCClosingCosts), true},
        {"Prepaid Interest", Currency(s.edtII), false, "", true},
        {"Real Estate Taxes", Currency(s.edtPTI)},
        {"Homeowner's Insurance (First Year)", Currency(s.edtHOIP)},
        {"Homeowner's Insurance (Renewal)", Currency(s.edtHOII)},
        {"PMI", Currency(s.edtPMII)},
        {"ESTIMATED ESCROWS", Currency(s.edtEccCEscrows), true},
        {"Estimated Down Payment", Currency(s.edtEccCDownPayment), false, "", true},
        {"Estimated Closing Costs", Currency(s.edtEccCClosingCosts)},
        {"Estimated Escrows", Currency(s.edtEccCEscrows)},
        {"TOTAL FUNDS TO CLOSE", Currency(funds), true},
        {"(Minus) Seller Paid Costs", Currency(s.edtSellerPaid), false, "", true},
        {"TOTAL BUYER PAID FUNDS TO CLOSE", Currency(funds - s.edtSellerPaid), true},
        {"PMI Can Be Cancelled at Payment", Whole(s.edtEccCPmiCancelPmt), false, "", true},
        {"PMI Ends at Payment", Whole(s.edtEccCPmiEndPmt)},
        {"PMI Paid Until It Ends", Currency(s.edtEccCPmiPaid)},
        {"In 5 Years: Total Paid", Currency(s.edtEccCIn5Paid), false, "", true},
        {"In 5 Years: Principal Paid Off", Currency(s.edtEccCIn5Principal)},
    };
    constexpr size_t NoteCount = std::size(EstimateNotes);
    for (size_t i = 0; i < rows.size(); ++i) {
        const Row& row = rows[i];
        if (row.ruleBefore)
            r.body.push_back(Rule(Caption, 1 - Caption));
        // Below the notes a caption has the room at its left as well.
        const double captionLeft = i < NoteCount ? Caption : 0;
        std::vector<ReportCell> cells{
            Cell(row.caption, captionLeft, Value - captionLeft - 0.01, ReportAlign::Right, row.bold),
            Cell(row.value, Value, Ratio - Value - 0.01, ReportAlign::Right, row.bold),
            Cell(row.ratio, Ratio, 1 - Ratio)};
        if (i < NoteCount)
            cells.push_back(Cell(EstimateNotes[i], 0, Caption - 0.02));
        r.body.push_back(Line(cells, 8));
    }
    r.body.push_back(Line({Cell(QString::fromStdString(s.lblEccPmiEnd), 0, 1)}, 8));
    AddProjectedPayments(r, s.grdEccProjected);
    return r;
}

Report RentVersusBuyReport(const RvbSheet& s) {
    Report r = OnePage("Rent vs. Buy Comparison", "Preview of Rent vs. Buy Worksheet",
                       "Preview of Rent vs. Buy Worksheet");
    const std::pair<const char*, QString> lines[] = {
        {"Current Monthly Rent:", Currency(s.edtRVBMonthlyRent)},
        {"Estimated Annual Rent Increase Percentage:", Percent(s.edtRVBRentIncrease)},
        {"Years Before You Will Move:", Whole(s.edtRVBTerm)},
        {"Total You Will Spend on Rent:", Currency(s.edtRVBRentSpent)},
        {"Cash Available for Downpayment:", Currency(s.edtRVBDownPayment)},
        {"Estimated Annual Return if Invested:", Percent(s.edtRVBEstimatedReturn)},
        {"Value of Investment:", Currency(s.edtRVBInvestmentValue)},
        {"Interest Rate of Home Loan:", Percent(s.edtRVBInterestRate)},
        {"Term of Home Loan in Years:", Whole(s.edtRVBLoanTerm)},
        {"Price of Home You Can Afford at Your Current Rent Payment:", Currency(s.edtRVBHousePrice)},
        {"Personal Income Tax Rate % (Include Federal + State):", Percent(s.edtRVBIncomeTax)},
        {"Annual Real Estate Tax Rate:", Percent(s.edtRVBPropertyTax)},
        {"Total of Interest Tax Deductions:", Currency(s.edtRVBTaxDeductions)},
        {"Property Appreciation Rate:", Percent(s.edtRVBPropertyAppreciation)},
        {"Appreciation of Property:", Currency(s.edtRVBAppreciation)},
        {"Estimated Annual Home Maintenance Expenses:", Currency(s.edtRVBAnnualMaintenance)},
        {"Estimated Selling Costs as a Percentage of House Value:", Percent(s.edtRVBSellingCostPercent)},
        {"Effective Gain of Owning:", Currency(s.edtRVBValueOfPurchase)},
        {"Actual Cost of Renting:", Currency(s.edtRVBValueOfRenting)},
        {"Effective Gain of Owning vs. Renting:", Currency(s.edtRVBGain)},
    };
    for (const auto& [caption, value] : lines)
        r.body.push_back(CaptionLine(caption, value, 0.66, 0.22, true, 9.5));
    r.body.push_back(Gap(10));
    r.body.push_back(Picture(ReportPictureName::RentVersusBuy, 220));
    return r;
}

QString PrepaymentDescription(const PpcSheet& s) {
    const QString extra = Currency(s.edtPPCExtraAmount);
    switch (s.selection) {
        case PpcSheet::PrepaymentSelection::All:
            return extra + ", applied to all payments,";
        case PpcSheet::PrepaymentSelection::Single:
            return extra + ", applied to payment " + Number(s.edtPPCFromPmt) + ",";
        case PpcSheet::PrepaymentSelection::Range:
            return extra + ", applied to payments " + Number(s.edtPPCFromPmt) + " through " +
                   Number(s.edtPPCToPmt) + ",";
    }
    return {};
}

Report PrepaymentReport(const PpcSheet& s) {
    Report r = OnePage("Mortgage Prepayment Results", "Preview of Mortgage Prepayment Results",
                       "Preparing Mortgage Prepayment Results");
    r.body.push_back(Line(
        {Cell("Based upon your prepayment amount of " + PrepaymentDescription(s), 0, 1, ReportAlign::Center)},
        10));
    r.body.push_back(Line(
        {Cell("your mortgage details will be changed as indicated below.", 0, 1, ReportAlign::Center)}, 10));
    r.body.push_back(Gap(14));
    struct Item {
        QString caption, value;
        QString second;  // a caption's second line, if any
    };
    const std::vector<Item> left{
        {"Amount Borrowed", Currency(s.edtPPCAmountBorrowed), ""},
        {"Interest Rate", Q(GroupedText(s.edtPPCInterest)) + "%", ""},
        {"Term in Months", Whole(s.edtPPCTerm), ""},
        {"Annual Property Taxes", Currency(s.edtPPCPropertyTaxes), ""},
        {"Annual Insurance", Currency(s.edtPPCInsurance), ""},
        {"Annual PMI Premiums", Currency(s.edtPPCPMI), ""},
        {"Monthly Payment (P&I)", Currency(s.edtPPCPayment), ""},
        {"Regular Payment Amount", Currency(s.edtPPCTotalPayment), "with Taxes and Insurance"},
        {"Total Interest Paid Over Term", Currency(s.edtPPCTotalInterest), ""},
        {"Total Interest and Principal", Currency(s.edtPPCTotalPrincipalAndInterest), ""},
    };
    const std::vector<Item> right{
        {"New Monthly Payment", Currency(s.edtPPCNewPayment), ""},
        {"New Payment Amount", Currency(s.edtPPCNewTotalPayment), "with Taxes and Insurance"},
        {"New Interest Over Term", Currency(s.edtPPCTotalInterestWithPrepayments), ""},
        {"Total Interest and Principal", Currency(s.edtPPCTotalInterestAndPrincipalWithPrepayments), ""},
        {"New Term in Months", Whole(s.edtPPCNewTerm), ""},
        {"Amount Saved by Prepaying", Currency(s.edtPPCSavings), ""},
    };
    // Two columns side by side; a two-line caption takes a second line in its column only.
    auto lines = [](const std::vector<Item>& items) {
        std::vector<std::pair<QString, QString>> out;
        for (const Item& i : items) {
            out.push_back({i.caption, i.value});
            if (!i.second.isEmpty())
                out.push_back({i.second, ""});
        }
        return out;
    };
    const auto l = lines(left), rr = lines(right);
    r.body.push_back(Line({Cell("Loan Information", 0, 0.48, ReportAlign::Center, true),
                           Cell("Prepayment Results", 0.52, 0.48, ReportAlign::Center, true)},
                          10));
    r.body.push_back(Gap(4));
    for (size_t i = 0; i < std::max(l.size(), rr.size()); ++i) {
        std::vector<ReportCell> cells;
        if (i < l.size()) {
            cells.push_back(Cell(l[i].first, 0, 0.3, ReportAlign::Left, true));
            cells.push_back(Cell(l[i].second, 0.3, 0.17, ReportAlign::Right));
        }
        if (i < rr.size()) {
            cells.push_back(Cell(rr[i].first, 0.52, 0.3, ReportAlign::Left, true));
            cells.push_back(Cell(rr[i].second, 0.82, 0.17, ReportAlign::Right));
        }
        r.body.push_back(Line(cells));
    }
    r.body.push_back(Gap(10));
    r.body.push_back(Picture(ReportPictureName::Prepayment, 220));
    return r;
}

Report SellersProceedsReport(const HspSheet& s) {
    Report r = OnePage("Home Seller's Proceeds", "Preview of Home Seller Proceeds",
                       "Preparing Home Seller Proceeds");
    r.body.push_back(
        Line({Cell("Before selling a home, the primary question for the seller is, \"What will I "
                   "have when the deal is complete?\"",
                   0, 1)}));
    r.body.push_back(Gap(9 * 1.3));
    r.body.push_back(
        Line({Cell("This is an estimate of the Net Gain after the costs of selling a home have been "
                   "subtracted from the Sales Price.",
                   0, 1)}));
    r.body.push_back(Gap(14));
    r.body.push_back(
        Line({Cell("What's the Net Gain After the Sale?", 0, 1, ReportAlign::Center, true)}, 11));
    r.body.push_back(Gap(6));
    const std::pair<const char*, QString> lines[] = {
        {"House Sales Price:", Currency(s.edtHSPHouseSalesPrice)},
        {"First Loan Balance:", Currency(s.edtHSPFirstLoanBalance)},
        {"Second Loan Balance:", Currency(s.edtHSPSecondLoanBalance)},
        {"Other Loans:", Currency(s.edtHSPOtherLoans)},
        {"Estimated Closing Month:", Q(s.cbHSPClosingMonth)},
        {"Annual Property Taxes:", Currency(s.edtHSPPropertyTaxes)},
        {"Property Taxes Paid:", Currency(s.edtHSPPropertyTaxesPaid)},
        {"Transfer Taxes:", Number(s.edtHSPTransferTaxPercent, 10) + "%"},
        {"Transfer Taxes Paid:", Currency(s.edtHSPTransferTaxesPaid)},
        {"Prepayment Penalty:", Currency(s.edtHSPPrepaymentPenalty)},
        {"Sales Commission:", Currency(s.edtHSPSalesCommission)},
        {"Other Sales Commission:", Currency(s.edtHSPOtherSalesCommission)},
        {"Other Fees:", Currency(s.edtHSPOtherFees)},
        {"COSTS:", Currency(s.edtHSPCosts)},
        {"NET GAIN:", Currency(s.edtHSPNetGain)},
    };
    for (const auto& [caption, value] : lines)
        r.body.push_back(CaptionLine(caption, value, 0.55, 0.25, true, 10));
    return r;
}
