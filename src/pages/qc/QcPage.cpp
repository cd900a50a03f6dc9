#include "pages/qc/QcPage.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "calculators/CalculatorState.h"
#include "calculators/qc/QcCalculations.h"
#include "widgets/EventGuard.h"

QcPage::QcPage(PageHost& host, QWidget* parent) : CalculatorPage(CalcId::QC, host, parent) {
    auto* layout = new QVBoxLayout(this);
    nbkQuickCalc_ = new QTabWidget(this);
    nbkQuickCalc_->setObjectName("nbkQuickCalc");
    nbkQuickCalc_->addTab(createMissingTab(), "Missing Loan Variables");
    nbkQuickCalc_->addTab(createPaymentTab(), "Monthly Payment (P&&I)");
    connect(nbkQuickCalc_, &QTabWidget::tabBarClicked, this,
            [this](int index) { RunGuarded([&] { nbkQuickCalcTabClick(index); }); });
    layout->addWidget(nbkQuickCalc_);
}

QWidget* QcPage::createMissingTab() {
    auto* tab = new QWidget;
    auto* grid = new QGridLayout(tab);
    QcSheet& s = state().qc;
    auto* intro = new QLabel("Click the variable you wish to calculate", tab);
    grid->addWidget(intro, 0, 0, 1, 2);

    struct Choice {
        const char* name;
        const char* caption;
        const char* hint;
        QcSheet::Missing missing;
    };
    const Choice choices[] = {
        {"btnCalcLA", "&Loan Amount", "Click to calculate loan amount", QcSheet::Missing::LoanAmount},
        {"btnCalcIR", "&Interest Rate ", "Click to calculate interest rate", QcSheet::Missing::InterestRate},
        {"btnCalcPMT", "&Payment (P&&I)", "Click to calculate payment amount", QcSheet::Missing::Payment},
        {"btnCalcN", "&Number Payments", "Click to calculate number of payments",
         QcSheet::Missing::NumberOfPayments},
    };
    int row = 1;
    for (const Choice& c : choices) {
        QcSheet::Missing missing = c.missing;
        QPushButton* b = makeButton(c.name, c.caption, tab, [this, missing] { chooseMissing(missing); });
        SetHint(b, c.hint);
        grid->addWidget(b, row++, 0);
        if (!btnCalcLA_)
            btnCalcLA_ = b;
    }
    // Fields come after the buttons in the tab order. Only a field the user typed into recalculates
    // on leaving: an answer shown then follows the known values, or is no longer marked as one.
    row = 1;
    // The buttons beside them name the fields.
    const std::tuple<MaskedEdit**, MaskedValue*, const char*, QcSheet::Missing> fields[] = {
        {&edtLA_, &s.edtLA, "Loan Amount", QcSheet::Missing::LoanAmount},
        {&edtIR_, &s.edtIR, "Interest Rate", QcSheet::Missing::InterestRate},
        {&edtPMT_, &s.edtPMT, "Payment (P&I)", QcSheet::Missing::Payment},
        {&edtN_, &s.edtN, "Number of Payments", QcSheet::Missing::NumberOfPayments}};
    for (auto [edit, value, name, which] : fields) {
        MaskedEdit** self = edit;
        *edit = makeField(*value, [this, self, which = which] {
            if (!(*self)->userEdited())
                return;
            MissingTabFieldEdited(state().qc, which);
            const bool answer = AnswerShown(state().qc);
            const Recalculation result = Recalculate(state().qc, state().prefs);
            // Only an answer this edit spoiled is its to tell, as for Calculate.
            if (answer && !AnswerShown(state().qc))
                result.raise();
        });
        (*edit)->setAccessibleName(name);
        grid->addWidget(*edit, row++, 1);
    }
    grid->addWidget(new QLabel("Enter 3 known values, using the Tab key to move among fields.", tab), row++,
                    0, 1, 2);
    btnCalcQuickCalc_ = makeButton("btnCalcQuickCalc", "Calculate", tab, [this] { btnCalcQuickCalcClick(); });
    MaskedEdit::SetEnterButton(tab, btnCalcQuickCalc_);
    SetHint(btnCalcQuickCalc_, "Click to calculate results ...");
    grid->addWidget(btnCalcQuickCalc_, row, 1);
    grid->addWidget(new QLabel("Click 'Calculate'", tab), row++, 0);
    grid->setRowStretch(row, 1);
    grid->setColumnStretch(2, 1);
    return tab;
}

QWidget* QcPage::createPaymentTab() {
    auto* tab = new QWidget;
    auto* grid = new QGridLayout(tab);
    QcSheet& s = state().qc;
    // The sum wins unless the percent was typed: every other field left, the percent left
    // without typing included, keeps the sum (recomputing it from the percent as shown would move
    // it by the percent's rounding).
    using Typed = QcSheet::DownPaymentTyped;
    auto calc = [this](Typed typed, const MaskedValue& field) {
        return [this, typed, &field] {
            const MaskedEdit* edit = binder().editOf(field);
            state().qc.downPaymentTyped =
                typed == Typed::Percent && edit && edit->userEdited() ? Typed::Percent : Typed::Sum;
            Recalculate(state().qc, state().prefs).raise();
        };
    };
    struct Row {
        const char* label;
        MaskedValue& value;
        Typed typed;
        MaskedEdit::Look look;
    };
    const Row rows[] = {
        {"Sales Price", s.edtMPISalesPrice, Typed::Sum, MaskedEdit::Look::Entry},
        {"Down Payment  $", s.edtMPIDownPaymentSum, Typed::Sum, MaskedEdit::Look::Entry},
        {"or  %", s.edtMPIDownPaymentPercent, Typed::Percent, MaskedEdit::Look::Entry},
        {"Loan Amount", s.edtMPILoanAmount, Typed::Sum, MaskedEdit::Look::Result},
        {"Interest Rate", s.edtMPIInterestRate, Typed::Sum, MaskedEdit::Look::Entry},
        {"Term in Months", s.edtMPITermInMonths, Typed::Sum, MaskedEdit::Look::Entry},
        {"Monthly Payment (P&&I)", s.edtMPIPayment, Typed::Sum, MaskedEdit::Look::Result},
    };
    int r = 0;
    for (const Row& row : rows) {
        MaskedEdit* edit = addField(grid, r++, 0, row.label, row.value, calc(row.typed, row.value), row.look);
        if (!edtMPISalesPrice_)
            edtMPISalesPrice_ = edit;
    }
    grid->setRowStretch(r, 1);
    grid->setColumnStretch(2, 1);
    return tab;
}

void QcPage::chooseMissing(QcSheet::Missing missing) {
    ChooseMissingVariable(state().qc, missing);
    Recalculate(state().qc, state().prefs);
    refresh();
    (missing == QcSheet::Missing::LoanAmount ? edtIR_ : edtLA_)->setFocus(Qt::OtherFocusReason);
}

void QcPage::btnCalcQuickCalcClick() {
    AskForMissingVariable(state().qc);
    const Recalculation result = Recalculate(state().qc, state().prefs);
    refresh();
    nbkQuickCalc_->setFocus(Qt::OtherFocusReason);
    // Only the first tab's failure is this act's to tell.
    if (!AnswerShown(state().qc))
        result.raise();
}

void QcPage::nbkQuickCalcTabClick(int index) {
    if (index == 0)
        btnCalcLA_->setFocus(Qt::TabFocusReason);
    else if (index == 1)
        edtMPISalesPrice_->setFocus(Qt::TabFocusReason);
}

void QcPage::refreshControls() {
    const QcSheet& s = state().qc;
    btnCalcQuickCalc_->setEnabled(s.calculateEnabled);
    auto show = [](MaskedEdit* edit, QcSheet::Look look) {
        edit->setEnabled(look != QcSheet::Look::Missing);
        edit->setLook(look == QcSheet::Look::Answer    ? MaskedEdit::Look::Answer
                      : look == QcSheet::Look::Missing ? MaskedEdit::Look::Greyed
                                                       : MaskedEdit::Look::Entry);
    };
    show(edtLA_, s.lookLA);
    show(edtIR_, s.lookIR);
    show(edtPMT_, s.lookPMT);
    show(edtN_, s.lookN);
}
