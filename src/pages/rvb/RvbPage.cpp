#include "pages/rvb/RvbPage.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "calculators/CalculatorState.h"
#include "calculators/rvb/RvbCalculations.h"
#include "widgets/ChartView.h"

namespace {
using Look = MaskedEdit::Look;
}

RvbPage::RvbPage(PageHost& host, QWidget* parent) : CalculatorPage(CalcId::RVB, host, parent) {
    RvbSheet& s = state().rvb;
    struct Row {
        const char* label;
        MaskedValue& value;
        Look look;
    };
    auto group = [this](const char* name, const char* title, std::initializer_list<Row> rows) {
        auto* box = new QGroupBox(title, this);
        box->setObjectName(name);
        auto* grid = new QGridLayout(box);
        int r = 0;
        for (const Row& row : rows) {
            MaskedEdit* edit = addField(
                grid, r++, 0, row.label, row.value, [this] { calcRVB(); }, row.look);
            if (!edtRVBMonthlyRent_)
                edtRVBMonthlyRent_ = edit;
        }
        grid->setColumnStretch(0, 1);
        grid->setRowStretch(r, 1);
        return box;
    };
    const Look in = Look::Entry, out = Look::Result;
    QGroupBox* renting = group("grpRenting", "Renting",
                               {{"Current Monthly Rent", s.edtRVBMonthlyRent, in},
                                {"Estimated Annual Rent Increase Percentage", s.edtRVBRentIncrease, in},
                                {"Years Before You Will Move", s.edtRVBTerm, in},
                                {"Total You Will Spend on Rent", s.edtRVBRentSpent, out},
                                {"Cash Available for Down Payment", s.edtRVBDownPayment, in},
                                {"Estimated Annual Return if Invested (%)", s.edtRVBEstimatedReturn, in},
                                {"Value of Investment ($)", s.edtRVBInvestmentValue, out}});
    QGroupBox* buying =
        group("grpBuying", "Buying",
              {{"Interest Rate of Home Loan (%)", s.edtRVBInterestRate, in},
               {"Term of Home Loan in Years", s.edtRVBLoanTerm, in},
               {"Price of Home You Can Afford at Your Rent Payment", s.edtRVBHousePrice, out},
               {"Personal Income Tax Rate (%) (Include Federal + State)", s.edtRVBIncomeTax, in},
               {"Annual Real Estate Tax Rate (%)", s.edtRVBPropertyTax, in},
               {"Total of Interest Tax Deductions ($)", s.edtRVBTaxDeductions, out},
               {"Property Appreciation Rate (%)", s.edtRVBPropertyAppreciation, in},
               {"Appreciation of Property ($)", s.edtRVBAppreciation, out},
               {"Estimated Annual Home Maintenance Expenses ($)", s.edtRVBAnnualMaintenance, in},
               {"Estimated Selling Costs as % of House Value", s.edtRVBSellingCostPercent, in}});
    QGroupBox* results = group("grpResults", "Results",
                               {{"Effective Gain of Owning", s.edtRVBValueOfPurchase, out},
                                {"Actual Cost of Renting", s.edtRVBValueOfRenting, out},
                                {"Effective Gain of Owning vs. Renting", s.edtRVBGain, out}});

    auto* layout = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    left->addWidget(renting);
    left->addWidget(results);
    left->addStretch();
    layout->addLayout(left);
    auto* right = new QVBoxLayout;
    right->addWidget(buying);
    chtRVB_ = new ChartView(
        "chtRVB", [this] { return RvbChart(state().rvb); }, host.messages(), this);
    chtRVB_->setAccessibleName("Rent versus buy chart by year");
    right->addWidget(chtRVB_, 1);
    layout->addLayout(right);
}

void RvbPage::refreshControls() {
    chtRVB_->follow();
}

void RvbPage::enter() {
    edtRVBMonthlyRent_->setFocus(Qt::OtherFocusReason);
}

void RvbPage::calcRVB() {
    // Printing comes first: a calculation that fails still leaves the page printable.
    host().AllowPrinting();
    Recalculate(state().rvb, state().prefs).raise();
}
