#include "pages/bw/BwPage.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "calculators/CalculatorState.h"
#include "calculators/bw/BwCalculations.h"

namespace {

constexpr const char* Explanation =
    "Bi-weekly mortgage payments let you build equity more quickly than with monthly payments.  "
    "Making 26 bi-weekly payments each year, each of which is 1/2 of the 'monthly' payment retires "
    "your debt sooner and reduces the total interest you pay.";

}  // namespace

BwPage::BwPage(PageHost& host, QWidget* parent) : CalculatorPage(CalcId::BW, host, parent) {
    BwSheet& s = state().bw;
    auto calc = [this] { recalculate(); };

    auto* layout = new QVBoxLayout(this);
    auto* explanation = new QLabel(Explanation, this);
    explanation->setObjectName("lblBWExplanation");
    explanation->setTextFormat(Qt::PlainText);
    explanation->setWordWrap(true);
    layout->addWidget(explanation);

    auto* loan = new QGridLayout;
    edtMortgageAmount_ = addField(loan, 0, 0, "Loan Amount", s.edtMortgageAmount, calc);
    MaskedEdit* rate = addField(loan, 1, 0, "Interest Rate", s.edtMortgageInterest, calc);
    MaskedEdit* term = addField(loan, 2, 0, "Term in Months", s.edtMortgagePeriods, calc);
    loan->setColumnStretch(2, 1);
    layout->addLayout(loan);
    setTabOrder(edtMortgageAmount_, rate);
    setTabOrder(rate, term);

    // One row per way of paying, headed at the left, with captions above the fields.
    auto* results = new QGridLayout;
    layout->addLayout(results);
    auto heading = [this, results](int row, const char* text) {
        auto* label = new QLabel(text, this);
        QFont bold = label->font();
        bold.setBold(true);
        label->setFont(bold);
        results->addWidget(label, row + 1, 0);
    };
    auto field = [this, results](int row, int col, const char* caption, MaskedValue& value,
                                 FieldBinder::Handler onLeft) {
        MaskedEdit* edit = makeField(value, std::move(onLeft), MaskedEdit::Look::Result);
        auto* label = new QLabel(caption, this);
        label->setBuddy(edit);
        results->addWidget(label, row, col);
        results->addWidget(edit, row + 1, col);
        return edit;
    };

    heading(0, "Standard Payments");
    field(0, 1, "Monthly Payment", s.edtMortgagePayments, calc);
    field(0, 3, "Total Paid", s.edtMortgageTotalPaid, calc);
    field(0, 4, "Interest Paid", s.edtMortgageCostOfLoan, calc);

    heading(2, "Biweekly Payments");
    field(2, 1, "Biweekly Payment", s.edtMortgageHalfPayments, calc);
    field(2, 3, "Total Paid", s.edtMortgageHalfTotalPaid, calc);
    field(2, 4, "Interest Paid", s.edtMortgageHalfCostOfLoan, calc);

    heading(4, "Time and Money Saved");
    // The two time fields do not recalculate when left.
    field(4, 1, "Months Saved", s.edtTimeSavedMonths, {});
    results->addWidget(new QLabel(" .. or ..", this), 5, 2);
    field(4, 3, "Years Saved", s.edtTimeSavedYears, {});
    field(4, 4, "Interest Saved", s.edtInterestSaved, calc);
    results->setColumnStretch(5, 1);
    results->setHorizontalSpacing(12);
    for (int row : {2, 4})
        results->setRowMinimumHeight(row, 28);

    layout->addStretch(1);
}

void BwPage::enter() {
    edtMortgageAmount_->setFocus(Qt::OtherFocusReason);
}

void BwPage::recalculate() {
    host().AllowPrinting();
    Recalculate(state().bw, state().prefs).raise();
}
