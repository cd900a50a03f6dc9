// The one-page summaries of the mortgage qualifier, the biweekly payments and the refinancing
// calculator. Values are printed as the fields hold them; nothing is recomputed.

#include "calculators/bw/BwSheet.h"
#include "calculators/mq/MqSheet.h"
#include "calculators/rc/RcSheet.h"
#include "reports/ReportLayouts.h"
#include "reports/ReportText.h"

using namespace ReportText;

namespace {

ReportElement Heading(const QString& text) {
    return Line({Cell(text, 0, 1, ReportAlign::Left, true)}, 10.5);
}

// A table: a caption column, then columns of equal width whose headings may span several lines.
struct Table {
    double captionWidth;
    std::vector<std::vector<QString>> headings;  // per column, top to bottom

    double left(size_t column) const {
        return captionWidth + (1 - captionWidth) * static_cast<double>(column) / columns();
    }
    double width() const { return (1 - captionWidth) / columns() - 0.01; }
    double columns() const { return static_cast<double>(headings.size()); }

    void addHeadings(Report& r) const {
        size_t lines = 0;
        for (const auto& h : headings)
            lines = std::max(lines, h.size());
        for (size_t line = 0; line < lines; ++line) {
            std::vector<ReportCell> cells;
            for (size_t c = 0; c < headings.size(); ++c) {
                // Shorter headings sit on the lowest lines, over their values.
                const size_t offset = lines - headings[c].size();
                if (line >= offset)
                    cells.push_back(
                        Cell(headings[c][line - offset], left(c), width(), ReportAlign::Center, true));
            }
            r.body.push_back(Line(cells, 8.5));
        }
    }
    void addRow(Report& r, const QString& caption, const std::vector<QString>& values) const {
        std::vector<ReportCell> cells{Cell(caption, 0, captionWidth - 0.01, ReportAlign::Right, true)};
        for (size_t c = 0; c < values.size(); ++c)
            cells.push_back(Cell(values[c], left(c), width(), ReportAlign::Center));
        r.body.push_back(Line(cells));
    }
};

Report Summary(const char* title) {
    Report r;
    r.title = title;
    r.previewTitle = QString("Preview of ") + title;
    r.progressTitle = r.previewTitle;
    return r;
}

}  // namespace

Report MortgageQualifierReport(const MqSheet& s) {
    Report r = Summary("Mortgage Qualifier");
    r.body.push_back(Heading("Your Personal Financial Variables"));
    const Table incomes{0.16,
                        {{"Monthly", "Income"},
                         {"Other", "Monthly", "Income"},
                         {"Monthly", "Minimum Due", "On Credit Cards"},
                         {"Monthly", "Auto", "Payment(s)"},
                         {"Monthly Student", "Loans / Other", "Notes Payable"}}};
    incomes.addHeadings(r);
    incomes.addRow(r, "Borrower",
                   {Currency(s.edtIncome1), Currency(s.edtOIncome1), Currency(s.edtCards1),
                    Currency(s.edtAuto1), Currency(s.edtNotes1)});
    incomes.addRow(r, "Co-Borrower",
                   {Currency(s.edtIncome2), Currency(s.edtOIncome2), Currency(s.edtCards2),
                    Currency(s.edtAuto2), Currency(s.edtNotes2)});
    r.body.push_back(Gap(8));
    r.body.push_back(CaptionLine("Estimated Monthly Property Taxes:", LongCurrency(s.edtMQPropertyTaxes)));
    r.body.push_back(
        CaptionLine("Estimated Monthly Homeowners Insurance:", LongCurrency(s.edtMQHomeownersInsurance)));
    r.body.push_back(CaptionLine("Cash Available for Down Payment:", Currency(s.edtMQDownPayment)));
    r.body.push_back(Gap(10));
    for (const char* line :
         {"Based upon your personal financial variables and the",
          "mortgage variables you have entered, you meet the",
          "criteria to qualify for monthly payments and/or loan amounts", "as indicated below."})
        r.body.push_back(Line({Cell(line, 0, 1, ReportAlign::Center, true)}, 10));
    r.body.push_back(Gap(10));
    const Table ratios{0.45, {{"Housing"}, {"Debt"}}};
    ratios.addHeadings(r);
    ratios.addRow(r, "Qualifying Ratios:", {Number(s.edtHousingRatio), Number(s.edtDebtRatio)});
    ratios.addRow(r, "Your Ratios:", {Number(s.edtCalculatedHousingRatio), Number(s.edtCalculatedDebtRatio)});
    r.body.push_back(Gap(10));
    const Table scenarios{
        0,
        {{"Interest Rate"}, {"Term in Years"}, {"Monthly", "Payment"}, {"Loan Amount"}, {"Purchase Price"}}};
    scenarios.addHeadings(r);
    const MaskedValue* rows[3][5] = {
        {&s.edtMQir1, &s.edtMQTerm1, &s.edtMQPayment1, &s.edtMQLoan1, &s.edtMQPurchasePrice1},
        {&s.edtMQir2, &s.edtMQTerm2, &s.edtMQPayment2, &s.edtMQLoan2, &s.edtMQPurchasePrice2},
        {&s.edtMQir3, &s.edtMQTerm3, &s.edtMQPayment3, &s.edtMQLoan3, &s.edtMQPurchasePrice3}};
    for (const auto& k : rows)
        scenarios.addRow(
            r, "", {Number(*k[0]) + "%", Whole(*k[1]), Currency(*k[2]), Currency(*k[3]), Currency(*k[4])});
    return r;
}

Report BiweeklyReport(const BwSheet& s) {
    Report r = Summary("Biweekly Mortgage Payments");
    auto block = [&r](const char* heading, const Table& table, const std::vector<QString>& values) {
        r.body.push_back(Heading(heading));
        table.addHeadings(r);
        table.addRow(r, "", values);
        r.body.push_back(Gap(12));
    };
    block("Your Mortgage Variables", {0, {{"Loan Amount"}, {"Interest Rate"}, {"Number of", "Payments"}}},
          {Currency(s.edtMortgageAmount), Number(s.edtMortgageInterest), Number(s.edtMortgagePeriods)});
    block("Your Monthly Payment Information",
          {0, {{"Monthly Payment"}, {"Total Paid"}, {"Interest", "Paid"}}},
          {Currency(s.edtMortgagePayments), Currency(s.edtMortgageTotalPaid),
           Currency(s.edtMortgageCostOfLoan)});
    block("Your Biweekly Payment Information",
          {0, {{"Biweekly", "Payment Amount"}, {"Total Paid"}, {"Interest", "Paid"}}},
          {Currency(s.edtMortgageHalfPayments), Currency(s.edtMortgageHalfTotalPaid),
           Currency(s.edtMortgageHalfCostOfLoan)});
    block("Your Savings in Time and Interest by Making Biweekly Payments",
          {0, {{"Months Saved"}, {"Years Saved"}, {"Interest", "Saved"}}},
          {Number(s.edtTimeSavedMonths, 4), Number(s.edtTimeSavedYears, 4), Currency(s.edtInterestSaved)});
    return r;
}

Report RefinancingReport(const RcSheet& s) {
    Report r = Summary("Refinancing");
    auto loan = [&r](const char* heading, const std::vector<std::vector<QString>>& captions,
                     const std::vector<QString>& values) {
        r.body.push_back(Heading(heading));
        const Table table{0, captions};
        table.addHeadings(r);
        table.addRow(r, "", values);
        r.body.push_back(Gap(12));
    };
    loan("Original Loan",
         {{"Current Balance"}, {"Term in Months"}, {"Interest Rate"}, {"Payments Made"}, {"Payment"}},
         {Currency(s.edtOldLoan), Whole(s.edtOldTerm), Number(s.edtOldInterestRate) + "%",
          Whole(s.edtOldPaymentsMade), Currency(s.edtOldPayment)});
    loan("New Loan", {{"New Balance"}, {"Term in Months"}, {"Interest Rate"}, {"Closing Costs"}, {"Payment"}},
         {Currency(s.edtNewLoan), Whole(s.edtNewTerm), Number(s.edtNewInterestRate) + "%",
          Currency(s.edtRefiClosingCosts), Currency(s.edtNewPayment)});
    r.body.push_back(Heading("Savings from Refinancing"));
    // The sentence follows the page's label: the months of the last calculation.
    r.body.push_back(Line({Cell(QString("If you sell in %1 months,").arg(s.sellMonths) +
                                    " your new loan will save you money as indicated below.",
                                0, 1, ReportAlign::Center)}));
    r.body.push_back(Gap(6));
    r.body.push_back(CaptionLine("Payments Remaining on Original Loan", Whole(s.edtOldPaymentsRemaining)));
    r.body.push_back(CaptionLine("Months Until You Plan To Sell", Whole(s.edtMonthsUntilSell)));
    const std::pair<const char*, const MaskedValue*> money[] = {
        {"Monthly Payment Savings", &s.edtPaymentSaved},
        {"Total Monthly Payment Savings", &s.edtTotalPaymentSaved},
        {"Equity in Old Loan", &s.edtOldEquity},
        {"Equity in New Loan", &s.edtNewEquity},
        {"Total Equity Savings", &s.edtEquitySavings},
        {"TOTAL SAVED", &s.edtTotalSaved}};
    for (const auto& [caption, value] : money)
        r.body.push_back(CaptionLine(caption, Currency(*value)));
    r.body.push_back(
        CaptionLine("Break-Even Month", s.refiBreakEvenNever ? QString() : Whole(s.edtRefiBreakEven)));
    r.body.push_back(Gap(4));
    r.body.push_back(Line({Cell(QString::fromStdString(s.lblRefiBreakEven), 0, 1, ReportAlign::Center)}));
    r.body.push_back(Gap(10));
    r.body.push_back(Picture(ReportPictureName::Refinancing, 220));
    return r;
}
