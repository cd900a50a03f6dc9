#include "pages/ppc/PpcPage.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "calculators/CalculatorState.h"
#include "calculators/ppc/PpcCalculations.h"
#include "widgets/MessageSink.h"
#include "widgets/ChartView.h"
#include "widgets/EventGuard.h"

namespace {

using Selection = PpcSheet::PrepaymentSelection;

}  // namespace

PpcPage::PpcPage(PageHost& host, QWidget* parent) : CalculatorPage(CalcId::PPC, host, parent) {
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(createLoanInformation(), 0, Qt::AlignTop);
    // The chart fills the room under the prepayment results.
    auto* right = new QVBoxLayout;
    right->addWidget(createPrepaymentResults());
    chtPPC_ = new ChartView(
        "chtPPC", [this] { return PpcChart(state().ppc); }, host.messages(), this);
    chtPPC_->setAccessibleName("Balance chart with and without the extra payment");
    right->addWidget(chtPPC_, 1);
    layout->addLayout(right, 1);
    createHiddenChoice(this);
}

QWidget* PpcPage::createLoanInformation() {
    PpcSheet& s = state().ppc;
    auto calc = [this] { recalculate(); };
    constexpr auto Result = MaskedEdit::Look::Result;
    auto* box = new QGroupBox("Loan Information", this);
    auto* grid = new QGridLayout(box);
    int row = 0;
    edtPPCAmountBorrowed_ = addField(grid, row++, 0, "Amount Borrowed", s.edtPPCAmountBorrowed, calc);
    addField(grid, row++, 0, "Interest Rate", s.edtPPCInterest, calc);
    addField(grid, row++, 0, "Term in Months", s.edtPPCTerm, calc);
    addField(grid, row++, 0, "Annual Property Taxes", s.edtPPCPropertyTaxes, calc);
    addField(grid, row++, 0, "Annual Insurance", s.edtPPCInsurance, calc);
    addField(grid, row++, 0, "Annual PMI Payments", s.edtPPCPMI, calc);
    addField(grid, row++, 0, "Monthly Payment ( P&&I )", s.edtPPCPayment, calc, Result);
    addField(grid, row++, 0, "Regular Payment Amount w/ Taxes and Insurance", s.edtPPCTotalPayment, calc,
             Result);
    addField(grid, row++, 0, "Total Interest Over Term", s.edtPPCTotalInterest, calc, Result);
    addField(grid, row++, 0, "Total Interest and Principal", s.edtPPCTotalPrincipalAndInterest, calc, Result);
    return box;
}

QWidget* PpcPage::createPrepaymentResults() {
    PpcSheet& s = state().ppc;
    auto calc = [this] { recalculate(); };
    constexpr auto Result = MaskedEdit::Look::Result;
    auto* column = new QWidget(this);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* extra = new QGridLayout;
    edtPPCExtraAmount_ = addField(extra, 0, 0, "Amount of Monthly Prepayment", s.edtPPCExtraAmount, calc);
    btnPPCClear_ = makeButton("btnPPCClear", "Clear", this, [this] { btnPPCClearClick(); });
    extra->addWidget(btnPPCClear_, 1, 1, Qt::AlignRight);
    extra->setColumnStretch(0, 1);
    layout->addLayout(extra);

    auto* box = new QGroupBox("Prepayment Results", this);
    auto* grid = new QGridLayout(box);
    int row = 0;
    addField(grid, row++, 0, "New Monthly Payment ( P&&I )", s.edtPPCNewPayment, calc, Result);
    addField(grid, row++, 0, "New Payment Amount w/ Taxes and Insurance", s.edtPPCNewTotalPayment, calc,
             Result);
    addField(grid, row++, 0, "New Interest Over Term", s.edtPPCTotalInterestWithPrepayments, calc, Result);
    addField(grid, row++, 0, "Total Interest and Principal", s.edtPPCTotalInterestAndPrincipalWithPrepayments,
             calc, Result);
    // The new term is computed from the schedule and sets off nothing when left.
    addField(grid, row++, 0, "New Term in Months", s.edtPPCNewTerm, {}, Result);
    addField(grid, row++, 0, "Amount Saved by Prepaying", s.edtPPCSavings, calc, Result);
    layout->addWidget(box);
    return column;
}

void PpcPage::createHiddenChoice(QWidget* parent) {
    // The extra amount always applies to all payments; the choice is kept for the report.
    PpcSheet& s = state().ppc;
    choice_ = new QButtonGroup(this);
    const std::pair<const char*, const char*> buttons[] = {{"rbtnOnePmt", "&Single Payment"},
                                                           {"rbtnRangePmts", "&Range of Payments"},
                                                           {"rbtnAllPmts", "&All Payments"}};
    const Selection selections[] = {Selection::Single, Selection::Range, Selection::All};
    for (int i = 0; i < 3; ++i) {
        auto* b = new QRadioButton(buttons[i].second, parent);
        b->setObjectName(buttons[i].first);
        b->hide();
        choice_->addButton(b, i);
        const Selection selection = selections[i];
        connect(b, &QRadioButton::clicked, this, [this, selection] { state().ppc.selection = selection; });
    }
    for (auto [value, caption] :
         {std::pair{&s.edtPPCFromPmt, "From Payment #"}, {&s.edtPPCToPmt, "To Payment #"}}) {
        auto* label = new QLabel(caption, parent);
        MaskedEdit* edit = makeField(*value, {});
        label->setBuddy(edit);
        label->hide();
        edit->hide();
    }
}

void PpcPage::refreshControls() {
    chtPPC_->follow();
    const PpcSheet& s = state().ppc;
    const int id = s.selection == Selection::Single ? 0 : s.selection == Selection::Range ? 1 : 2;
    choice_->button(id)->setChecked(true);
}

void PpcPage::enter() {
    edtPPCAmountBorrowed_->setFocus(Qt::OtherFocusReason);
}

Recalculation PpcPage::recalculateAndTell() {
    const Recalculation result = Recalculate(state().ppc, state().prefs);
    for (const std::string& notice : result.notices)
        host().messages().showInformation(notice);
    return result;
}

void PpcPage::recalculate() {
    host().AllowPrinting();
    recalculateAndTell().raise();
}

void PpcPage::btnPPCClearClick() {
    host().AllowPrinting();
    ClearPPC(state().ppc);
    // Clear names no field: what cannot be computed is told when the user computes.
    recalculateAndTell();
    refresh();
    edtPPCAmountBorrowed_->setFocus(Qt::OtherFocusReason);
}
