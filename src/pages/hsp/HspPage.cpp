#include "pages/hsp/HspPage.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "calculators/CalculatorState.h"
#include "core/NumberText.h"
#include "widgets/EventGuard.h"

namespace {
using Look = MaskedEdit::Look;

QLabel* Note(const char* text, QWidget* parent) {
    auto* note = new QLabel(text, parent);
    QFont f = note->font();
    f.setItalic(true);
    note->setFont(f);
    return note;
}
}  // namespace

HspPage::HspPage(PageHost& host, QWidget* parent) : CalculatorPage(CalcId::HSP, host, parent) {
    HspSheet& s = state().hsp;
    auto calc = [this] { recalculate(); };

    auto* intro = new QLabel("How much will be left over after the costs of selling your home?", this);
    intro->setObjectName("lblHSPIntro");
    QFont bold = intro->font();
    bold.setBold(true);
    intro->setFont(bold);

    auto* sale = new QGroupBox("Sale", this);
    sale->setObjectName("grpHSPSale");
    auto* g = new QGridLayout(sale);
    int r = 0;
    edtHSPHouseSalesPrice_ = addField(g, r++, 0, "House Sales Price", s.edtHSPHouseSalesPrice, calc);
    addField(g, r++, 0, "First Loan Balance", s.edtHSPFirstLoanBalance, calc);
    addField(g, r++, 0, "Second Loan Balance", s.edtHSPSecondLoanBalance, calc);
    addField(g, r++, 0, "Other Loans", s.edtHSPOtherLoans, calc);

    cbHSPClosingMonth_ = new QComboBox(sale);
    cbHSPClosingMonth_->setObjectName("cbHSPClosingMonth");
    cbHSPClosingMonth_->setEditable(true);
    cbHSPClosingMonth_->setInsertPolicy(QComboBox::NoInsert);
    // Completion would fill in a name behind the user's back; the box checks each text as typed.
    cbHSPClosingMonth_->setCompleter(nullptr);
    for (std::string_view name : LongMonthNames)
        cbHSPClosingMonth_->addItem(QString::fromLatin1(name.data(), qsizetype(name.size())));
    auto* monthLabel = new QLabel("Estimated Closing Month", sale);
    monthLabel->setBuddy(cbHSPClosingMonth_);
    g->addWidget(monthLabel, r, 0);
    g->addWidget(cbHSPClosingMonth_, r++, 1);
    connect(cbHSPClosingMonth_->lineEdit(), &QLineEdit::textEdited, this,
            [this](const QString& text) { closingMonthChanged(text); });
    connect(cbHSPClosingMonth_, &QComboBox::activated, this,
            [this](int index) { closingMonthChanged(cbHSPClosingMonth_->itemText(index)); });
    cbHSPClosingMonth_->installEventFilter(this);

    addField(g, r, 0, "Annual Property Taxes", s.edtHSPPropertyTaxes, calc);
    g->addWidget(Note("Taxes Prorated on a Calendar\nYear Basis", sale), r++, 2);
    addField(g, r++, 0, "Property Taxes Paid", s.edtHSPPropertyTaxesPaid, calc, Look::Result);
    addField(g, r, 0, "Transfer Taxes (%)", s.edtHSPTransferTaxPercent, calc);
    g->addWidget(Note("Generally 1 or 2% of Sales Price", sale), r++, 2);
    addField(g, r, 0, "Transfer Taxes Paid", s.edtHSPTransferTaxesPaid, calc, Look::Result);
    g->addWidget(Note("Transfer Tax Amount", sale), r++, 2);
    addField(g, r++, 0, "Mortgage Prepayment Penalty", s.edtHSPPrepaymentPenalty, calc);
    addField(g, r++, 0, "Sales Commission", s.edtHSPSalesCommission, calc);
    addField(g, r++, 0, "Other Sales Commission", s.edtHSPOtherSalesCommission, calc);
    addField(g, r++, 0, "Other Fees", s.edtHSPOtherFees, calc);
    g->setRowStretch(r, 1);

    auto* results = new QGroupBox("RESULTS", this);
    results->setObjectName("grpHSPResults");
    auto* rg = new QGridLayout(results);
    addField(rg, 0, 0, "COSTS", s.edtHSPCosts, calc, Look::Result);
    addField(rg, 1, 0, "NET GAIN", s.edtHSPNetGain, calc, Look::Result);
    rg->setRowStretch(2, 1);
    rg->setColumnStretch(2, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    auto* row = new QHBoxLayout;
    row->addWidget(sale);
    auto* right = new QVBoxLayout;
    right->addWidget(results);
    right->addStretch();
    row->addLayout(right);
    layout->addLayout(row);
    layout->addStretch();
    refreshControls();
}

void HspPage::enter() {
    edtHSPHouseSalesPrice_->setFocus(Qt::OtherFocusReason);
}

void HspPage::recalculate() {
    host().AllowPrinting();
    Recalculate(state().hsp, state().prefs).raise();
}

void HspPage::closingMonthChanged(const QString& text) {
    if (FieldBinder::busy())
        return;
    RunGuarded([&] {
        state().hsp.cbHSPClosingMonth = text.toStdString();
        CorrectClosingMonth(state().hsp);
        recalculate();
    });
    refresh();
}

bool HspPage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == cbHSPClosingMonth_ && event->type() == QEvent::FocusOut) {
        switch (static_cast<QFocusEvent*>(event)->reason()) {
            case Qt::PopupFocusReason:  // its own list, a menu or another window: not left
            case Qt::ActiveWindowFocusReason:
            case Qt::MenuBarFocusReason:
                break;
            default:
                closingMonthChanged(cbHSPClosingMonth_->currentText());
        }
    }
    return CalculatorPage::eventFilter(watched, event);
}

void HspPage::refreshControls() {
    const QString text = QString::fromStdString(state().hsp.cbHSPClosingMonth);
    if (cbHSPClosingMonth_->currentText() == text)
        return;
    // Loading a text is no edit of the user's: it sets off nothing.
    const QSignalBlocker blocker(cbHSPClosingMonth_);
    const int index = cbHSPClosingMonth_->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0)
        cbHSPClosingMonth_->setCurrentIndex(index);
    cbHSPClosingMonth_->setEditText(text);
}
