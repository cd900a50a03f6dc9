#include "pages/rc/RcPage.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "calculators/CalculatorState.h"
#include "calculators/rc/RcCalculations.h"
#include "widgets/ChartView.h"
#include "widgets/EventGuard.h"

namespace {
using Look = MaskedEdit::Look;
}

RcPage::RcPage(PageHost& host, QWidget* parent) : CalculatorPage(CalcId::RC, host, parent) {
    auto* layout = new QVBoxLayout(this);
    auto* heading = new QHBoxLayout;
    lblSell_ = new QLabel(this);
    lblSell_->setObjectName("lblSell");
    auto* follow = new QLabel(SellFollowText, this);
    follow->setObjectName("lblSellFollows");
    for (QLabel* l : {lblSell_, follow}) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    heading->addWidget(lblSell_);
    heading->addWidget(follow);
    heading->addStretch();
    layout->addLayout(heading);

    // The panel takes the place of the columns while it is open, as a sheet over the page.
    body_ = new QStackedWidget(this);
    columns_ = createColumns();
    pnlClosingCosts_ = createClosingCostPanel();
    body_->addWidget(columns_);
    body_->addWidget(pnlClosingCosts_);
    layout->addWidget(body_);
    layout->addStretch();
    refreshControls();
}

QWidget* RcPage::createColumns() {
    auto* box = new QWidget(this);
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    RcSheet& s = state().rc;
    auto calc = [this] { calcRefi(); };

    auto* current = new QGroupBox("Current Loan", box);
    current->setObjectName("grpCurrentLoan");
    auto* g1 = new QGridLayout(current);
    edtOldLoan_ = addField(g1, 0, 0, "Current Balance", s.edtOldLoan, calc);
    MaskedEdit* oldTerm = addField(g1, 1, 0, "Term in Months", s.edtOldTerm, calc);
    MaskedEdit* oldRate = addField(g1, 2, 0, "Interest Rate", s.edtOldInterestRate, calc);
    MaskedEdit* made = addField(g1, 3, 0, "Payments Made", s.edtOldPaymentsMade, calc);
    addField(g1, 4, 0, "Payments Remaining", s.edtOldPaymentsRemaining, calc, Look::Result);
    addField(g1, 5, 0, "Payment", s.edtOldPayment, calc, Look::Result);
    g1->setRowStretch(6, 1);

    auto* fresh = new QGroupBox("New Loan", box);
    fresh->setObjectName("grpNewLoan");
    auto* g2 = new QGridLayout(fresh);
    MaskedEdit* newLoan = addField(g2, 0, 0, "New Balance", s.edtNewLoan, calc);
    MaskedEdit* newTerm = addField(g2, 1, 0, "Term in Months", s.edtNewTerm, calc);
    edtNewInterestRate_ = addField(g2, 2, 0, "Interest Rate", s.edtNewInterestRate, calc);
    edtRefiClosingCosts_ = addField(g2, 3, 0, "Closing Costs", s.edtRefiClosingCosts, calc);
    btnCalcFees_ = makeButton("btnCalcFees", "...", fresh, [this] { btnCalcFeesClick(); });
    btnCalcFees_->setFixedWidth(btnCalcFees_->fontMetrics().horizontalAdvance("....") + 12);
    SetHint(btnCalcFees_, "Itemize closing costs");
    g2->addWidget(btnCalcFees_, 3, 2);
    edtMonthsUntilSell_ = addField(g2, 4, 0, "Months Until You Will Sell", s.edtMonthsUntilSell, calc);
    // The break-even sits under the months until sale it is measured against; beside them the
    // panel would not fit a small screen.
    edtRefiBreakEven_ = addField(g2, 5, 0, "Break-Even Month", s.edtRefiBreakEven, calc, Look::Result);
    addField(g2, 6, 0, "Payment", s.edtNewPayment, calc, Look::Result);
    g2->setRowStretch(7, 1);

    // The savings run under both loans: the payments on the left, the equity on the right.
    auto* savings = new QGroupBox("Savings", box);
    savings->setObjectName("grpSavings");
    auto* g3 = new QGridLayout(savings);
    addField(g3, 0, 0, "Monthly Payment Savings", s.edtPaymentSaved, calc, Look::Result);
    addField(g3, 1, 0, "Total Monthly Payment Savings", s.edtTotalPaymentSaved, calc, Look::Result);
    addField(g3, 0, 2, "Equity in Old Loan", s.edtOldEquity, calc, Look::Result);
    addField(g3, 1, 2, "Equity in New Loan", s.edtNewEquity, calc, Look::Result);
    addField(g3, 2, 2, "Total Equity Savings", s.edtEquitySavings, calc, Look::Result);
    addField(g3, 3, 2, "Total Saved", s.edtTotalSaved, calc, Look::Result);
    g3->setHorizontalSpacing(12);

    grid->addWidget(current, 0, 0);
    grid->addWidget(fresh, 0, 1);
    grid->addWidget(savings, 1, 0, 1, 2);
    chtRC_ = new ChartView(
        "chtRC", [this] { return RcChart(state().rc); }, host().messages(), box);
    chtRC_->setAccessibleName("Savings chart: savings less closing costs by month, the break-even marked");
    grid->addWidget(chtRC_, 0, 2, 3, 1);
    grid->setColumnStretch(2, 1);
    lblRefiBreakEven_ = new QLabel(box);
    lblRefiBreakEven_->setObjectName("lblRefiBreakEven");
    lblRefiBreakEven_->setWordWrap(true);
    grid->addWidget(lblRefiBreakEven_, 2, 0, 1, 2);

    // The fee button comes between the new rate and the closing costs.
    QWidget* order[] = {edtOldLoan_,
                        oldTerm,
                        oldRate,
                        made,
                        newLoan,
                        newTerm,
                        edtNewInterestRate_,
                        btnCalcFees_,
                        edtRefiClosingCosts_,
                        edtMonthsUntilSell_};
    for (size_t i = 0; i + 1 < std::size(order); ++i)
        setTabOrder(order[i], order[i + 1]);
    return box;
}

QWidget* RcPage::createClosingCostPanel() {
    auto* panel = new QFrame(this);
    panel->setObjectName("pnlClosingCosts");
    panel->setFrameShape(QFrame::StyledPanel);
    auto* layout = new QVBoxLayout(panel);
    QLabel* title = makePanelTitle("Itemized Closing Costs", panel);
    title->setObjectName("lblClosingCostsTitle");
    title->setAlignment(Qt::AlignCenter);
    layout->addWidget(title);

    auto* row = new QHBoxLayout;
    auto* fees = new QGridLayout;
    RcSheet& s = state().rc;
    struct Fee {
        const char* label;
        MaskedValue& value;
    };
    const Fee list[] = {
        {"Discount Fee", s.edtDiscountPoints},
        {"Origination Fee", s.edtOriginationPoints},
        {"Credit Check", s.edtCreditCheck},
        {"Attorney Fee (yours)", s.edtAttyFeeY},
        {"Attorney Fee (lender's)", s.edtAttyFeeL},
        {"Title Search Fee", s.edtTitleSearchFee},
        {"Title Insurance Fee", s.edtTitleInsuranceFee},
        {"Appraisal Fee", s.edtAppraisalFee},
        {"Inspections (Insects, etc.)", s.edtInspections},
        {"Local Fees (Taxes, etc.)", s.edtLocalFees},
        {"Other Fees", s.edtOtherFees},
        {"Prepayment Penalty", s.edtPrepaymentPenalty},
    };
    // Two columns of six, read down the first column and then the second.
    const int perColumn = 6;
    for (int i = 0; i < int(std::size(list)); ++i) {
        const bool last = i + 1 == int(std::size(list));
        MaskedEdit* edit = addField(fees, i % perColumn, 2 * (i / perColumn), list[i].label, list[i].value,
                                    [this, last] { calcClosingCosts(last); });
        if (i == 0)
            edtDiscountPoints_ = edit;
    }
    row->addLayout(fees);

    auto* side = new QVBoxLayout;
    auto* heading = new QLabel("Closing Costs", panel);
    heading->setObjectName("lblClosingCostsTotal");
    heading->setFont(title->font());
    side->addWidget(heading);
    MaskedEdit* total = makeField(
        s.edtClosingFees, [this] { calcRefi(); }, Look::Result);
    heading->setBuddy(total);
    side->addWidget(total);
    btnCloseClosingCosts_ =
        makeButton("btnCloseClosingCosts", "&OK", panel, [this] { btnCloseClosingCostsClick(); });
    SetHint(btnCloseClosingCosts_, "Click to close Itemized Closing Costs");
    btnClearClosingCosts_ =
        makeButton("btnClearClosingCosts", "C&lear", panel, [this] { btnClearClosingCostsClick(); });
    SetHint(btnClearClosingCosts_, "Zero all Closing Costs");
    side->addWidget(btnCloseClosingCosts_);
    side->addWidget(btnClearClosingCosts_);
    side->addStretch();
    row->addSpacing(12);
    row->addLayout(side);
    row->addStretch();
    layout->addLayout(row);
    layout->addStretch();
    return panel;
}

void RcPage::enter() {
    edtOldLoan_->setFocus(Qt::OtherFocusReason);
}

void RcPage::calcRefi() {
    host().AllowPrinting();
    Recalculate(state().rc, state().prefs).raise();
}

void RcPage::calcClosingCosts(bool lastFee) {
    CalcClosingCosts(state().rc);
    // A fee names no other field: what the loans cannot compute is told when the user computes.
    Recalculate(state().rc, state().prefs);
    if (lastFee) {
        // The focus is still moving away from the field; move it on once that is done.
        QTimer::singleShot(0, btnCloseClosingCosts_, [this] {
            if (state().rc.closingCostsVisible)
                btnCloseClosingCosts_->setFocus(Qt::OtherFocusReason);
        });
    }
}

void RcPage::btnCalcFeesClick() {
    OpenClosingCosts(state().rc);
    refresh();
    edtDiscountPoints_->setFocus(Qt::OtherFocusReason);
}

void RcPage::btnCloseClosingCostsClick() {
    CloseClosingCosts(state().rc);
    Recalculate(state().rc, state().prefs);
    host().AllowPrinting();
    refresh();
    edtMonthsUntilSell_->setFocus(Qt::OtherFocusReason);
}

void RcPage::btnClearClosingCostsClick() {
    ClearClosingCosts(state().rc);
    Recalculate(state().rc, state().prefs);
    refresh();
    edtDiscountPoints_->setFocus(Qt::OtherFocusReason);
}

void RcPage::refreshControls() {
    const RcSheet& s = state().rc;
    lblSell_->setText(QString::fromStdString(SellText(s)));
    lblRefiBreakEven_->setText(QString::fromStdString(s.lblRefiBreakEven));
    chtRC_->follow();
    // Savings that never repay the costs have no month to show.
    if (s.refiBreakEvenNever)
        edtRefiBreakEven_->showValueText(QString());
    body_->setCurrentWidget(s.closingCostsVisible ? pnlClosingCosts_ : columns_);
    btnCalcFees_->setEnabled(!s.closingCostsVisible);
}
