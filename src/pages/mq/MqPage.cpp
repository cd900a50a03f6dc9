#include "pages/mq/MqPage.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "calculators/CalculatorState.h"
#include "calculators/mq/MqCalculations.h"
#include "widgets/EventGuard.h"

namespace {
using Look = MaskedEdit::Look;
}

MqPage::MqPage(PageHost& host, QWidget* parent) : CalculatorPage(CalcId::MQ, host, parent) {
    MqSheet& s = state().mq;
    auto calc = [this] { this->calc(); };
    auto* layout = new QVBoxLayout(this);
    auto* purpose = new QLabel(
        "This calculator provides a 'starting point' to help you determine the maximum monthly payment and "
        "loan amounts for which you may qualify under the common underwriting guidelines.",
        this);
    purpose->setObjectName("lblMQPurpose");
    purpose->setWordWrap(true);
    layout->addWidget(purpose);

    // Income and debts: one row per borrower, in the tab order of the row.
    auto* debts = new QGridLayout;
    const char* columns[] = {"Monthly Income", "Other Monthly Income", "Monthly Minimum Due on Credit Cards",
                             "Monthly Auto Loan Payment(s)",
                             "Monthly Due on Student Loan && Other Notes Payable"};
    for (int c = 0; c < 5; ++c) {
        auto* heading = new QLabel(QString(columns[c]).replace("&&", "&"), this);
        heading->setWordWrap(true);
        heading->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        debts->addWidget(heading, 0, c + 1);
    }
    MaskedValue* rows[2][5] = {{&s.edtIncome1, &s.edtOIncome1, &s.edtCards1, &s.edtAuto1, &s.edtNotes1},
                               {&s.edtIncome2, &s.edtOIncome2, &s.edtCards2, &s.edtAuto2, &s.edtNotes2}};
    const char* who[] = {"Borrower", "Co-Borrower"};
    for (int r = 0; r < 2; ++r) {
        debts->addWidget(new QLabel(who[r], this), r + 1, 0);
        for (int c = 0; c < 5; ++c) {
            MaskedEdit* edit = makeField(*rows[r][c], calc);
            if (!edtIncome1_)
                edtIncome1_ = edit;
            debts->addWidget(edit, r + 1, c + 1);
        }
    }
    layout->addLayout(debts);

    auto* middle = new QHBoxLayout;
    auto* ratioBox = new QGroupBox("Qualifying Ratios (%)", this);
    auto* ratios = new QGridLayout(ratioBox);
    addField(ratios, 0, 0, "Housing", s.edtHousingRatio, calc);
    addField(ratios, 1, 0, "Debt", s.edtDebtRatio, calc);
    middle->addWidget(ratioBox);
    auto* costs = new QGridLayout;
    addField(costs, 0, 0, "Monthly Property Taxes", s.edtMQPropertyTaxes, calc);
    addField(costs, 1, 0, "Monthly Homeowners Insurance", s.edtMQHomeownersInsurance, calc);
    addField(costs, 2, 0, "Cash You have Available for Down Payment", s.edtMQDownPayment, calc);
    middle->addLayout(costs);
    middle->addStretch();
    layout->addLayout(middle);

    // Scenarios: rate and term typed, the rest computed; results follow all inputs in the tab order.
    auto* scenarios = new QGridLayout;
    const char* headings[] = {"Interest Rate", "Term (Years)", "Monthly Payment (P&&I)", "Loan Amount",
                              "Purchase Price"};
    for (int c = 0; c < 5; ++c) {
        auto* heading = new QLabel(QString(headings[c]).replace("&&", "&"), this);
        heading->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        scenarios->addWidget(heading, 0, c + 1);
    }
    MaskedValue* inputs[3][2] = {
        {&s.edtMQir1, &s.edtMQTerm1}, {&s.edtMQir2, &s.edtMQTerm2}, {&s.edtMQir3, &s.edtMQTerm3}};
    MaskedValue* results[3][3] = {{&s.edtMQPayment1, &s.edtMQLoan1, &s.edtMQPurchasePrice1},
                                  {&s.edtMQPayment2, &s.edtMQLoan2, &s.edtMQPurchasePrice2},
                                  {&s.edtMQPayment3, &s.edtMQLoan3, &s.edtMQPurchasePrice3}};
    MaskedEdit* firstRate = nullptr;
    for (int k = 0; k < 3; ++k) {
        scenarios->addWidget(new QLabel(QString("Scenario %1").arg(k + 1), this), k + 1, 0);
        for (int c = 0; c < 2; ++c) {
            MaskedEdit* edit = makeField(*inputs[k][c], calc);
            if (!firstRate)
                firstRate = edit;
            scenarios->addWidget(edit, k + 1, c + 1);
        }
    }
    for (int k = 0; k < 3; ++k) {
        for (int c = 0; c < 3; ++c)
            scenarios->addWidget(makeField(*results[k][c], calc, Look::Result), k + 1, c + 3);
    }
    layout->addLayout(scenarios);

    auto* yours = new QGridLayout;
    yours->addWidget(new QLabel("Your Ratios (%)", this), 0, 0);
    addField(yours, 0, 1, "Housing", s.edtCalculatedHousingRatio, calc, Look::Result);
    addField(yours, 0, 3, "Debt", s.edtCalculatedDebtRatio, calc, Look::Result);
    yours->setColumnStretch(5, 1);
    layout->addLayout(yours);
    layout->addStretch();

    // textEdited: the user's typing only, never text set by a reset or a document.
    connect(firstRate, &QLineEdit::textEdited, this,
            [this](const QString& text) { RunGuarded([&] { edtMQir1Change(text); }); });
}

void MqPage::calc() {
    host().AllowPrinting();
    KeepQualifyingRatios(state().mq, state().prefs);
    Recalculate(state().mq, state().prefs).raise();
}

void MqPage::enter() {
    edtIncome1_->setFocus(Qt::OtherFocusReason);
}

void MqPage::edtMQir1Change(const QString& text) {
    MaskedValue typed = state().mq.edtMQir1;
    typed.setText(text.toStdString());
    ::edtMQir1Change(state().mq, typed);
    refresh();
}
