#include "pages/ecc/EccPage.h"

#include <algorithm>

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include "calculators/CalculatorState.h"
#include "calculators/PreferencesStore.h"
#include "calculators/ecc/EccCalculations.h"
#include "widgets/MessageSink.h"
#include "widgets/EventGuard.h"
#include "widgets/GridCopy.h"
#include "widgets/HelpContext.h"
#include "widgets/HoverCaption.h"
#include "widgets/PlainCellDelegate.h"
#include "widgets/StringTableModel.h"
#include "widgets/SvgIcon.h"

namespace {

using Look = MaskedEdit::Look;

// A small padlock, shut or open: the lock buttons' picture, drawn at the screen's scale.
QIcon PadlockIcon(bool shut) {
    return SvgIcon(shut ? ":/icons/padlock-shut.svg" : ":/icons/padlock-open.svg");
}

void SetRowStretch(QGridLayout* grid) {
    grid->setRowStretch(grid->rowCount(), 1);
}

// The projected payments: the range of years on the left, and headings that wrap onto two
// lines, so the four amounts fit beside the inputs.
class ProjectedPaymentsModel : public StringTableModel {
public:
    ProjectedPaymentsModel(const Cells& cells, QObject* parent)
        : StringTableModel(cells,
                           {"", "Principal & Interest", "Mortgage Insurance", "Estimated Escrow",
                            "Estimated Total Monthly Payment"},
                           parent) {}

    QVariant data(const QModelIndex& index, int role) const override {
        if (role == Qt::TextAlignmentRole && index.column() == 0)
            return int(Qt::AlignLeft | Qt::AlignVCenter);
        return StringTableModel::data(index, role);
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (role == Qt::TextAlignmentRole && orientation == Qt::Horizontal)
            return int(Qt::AlignCenter | Qt::TextWordWrap);
        return StringTableModel::headerData(section, orientation, role);
    }
};

}  // namespace

EccPage::EccPage(PageHost& host, QWidget* parent) : CalculatorPage(CalcId::ECC, host, parent) {
    auto* layout = new QHBoxLayout(this);
    leftColumn_ = new QStackedWidget(this);
    leftColumn_->setObjectName("stkEccInputs");
    inputs_ = createInputs();
    pnlClosing_ = createClosingPanel();
    pnlEscrow_ = createEscrowPanel();
    leftColumn_->addWidget(inputs_);
    leftColumn_->addWidget(pnlClosing_);
    leftColumn_->addWidget(pnlEscrow_);
    // The loan estimate stays in sight under the inputs and either panel.
    auto* left = new QVBoxLayout;
    left->addWidget(leftColumn_);
    left->addWidget(createLoanEstimate());
    left->addStretch();
    // The results take the wider share: their padlocks and the PMI sentence need the room.
    layout->addLayout(left, 9);
    layout->addWidget(createResults(), 11);
}

void EccPage::calc() {
    host().AllowPrinting();
    Recalculate(state().ecc, state().prefs).raise();
}

QWidget* EccPage::createInputs() {
    auto* box = new QWidget(this);
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    EccSheet& s = state().ecc;
    auto calc = [this] { this->calc(); };
    int row = 0;
    edtECCIncome_ = addField(grid, row++, 0, "Monthly Income", s.edtECCIncome, calc);
    edtECCDebt_ = addField(grid, row++, 0, "Monthly Debt", s.edtECCDebt, calc);
    edtEccInterest_ = addField(grid, row++, 0, "Interest Rate", s.edtEccInterest, calc);
    addField(grid, row++, 0, "Origination Points (%)", s.edtEccOriginationPoints, calc);
    addField(grid, row++, 0, "Discount Points (%)", s.edtEccDiscountPoints, calc);
    addField(grid, row++, 0, "Term (Years)", s.edtEccTerm, calc);
    edtEccDownPaymentPercent_ =
        addField(grid, row++, 0, "Down Payment Percent", s.edtEccDownPaymentPercent, calc);
    addField(grid, row++, 0, "Real Estate Taxes (Annual Estimate)", s.edtECCTax, calc);
    addField(grid, row++, 0, "Homeowner's Insurance (Annual Estimate)", s.edtECCInsurance, calc);
    addField(grid, row++, 0, "Association Fee (Monthly Estimate)", s.edtECCAssociationFee, calc);
    grid->addWidget(new QLabel("Qualifying Ratios (%)", box), row++, 0, 1, 2);
    auto* ratios = new QGridLayout;
    addField(ratios, 0, 0, "Housing", s.edtEccHousingRatio, calc);
    addField(ratios, 0, 2, "Debt", s.edtEccDebtRatio, calc);
    ratios->setColumnStretch(4, 1);
    grid->addLayout(ratios, row++, 0, 1, 2);
    SetRowStretch(grid);
    return box;
}

QWidget* EccPage::createClosingPanel() {
    auto* panel = new QFrame(this);
    panel->setObjectName("pnlClosing");
    HelpContext::Set(panel, HelpContext::ClosingCostItems);
    panel->setFrameShape(QFrame::StyledPanel);
    auto* layout = new QVBoxLayout(panel);
    layout->addWidget(makePanelTitle("Estimated Closing Costs", panel));
    auto* grid = new QGridLayout;
    layout->addLayout(grid);
    EccSheet& s = state().ecc;
    auto calc = [this] { this->calc(); };
    // Two halves of seven rows, so the loan estimate under the panel stays in sight; the items
    // are made in their tab order, down the first half and then the second.
    int item = 0;
    auto add = [&](const char* label, MaskedValue& value, Look look = Look::Entry) {
        const int half = item / 7, row = item % 7;
        ++item;
        return addField(grid, row, 2 * half, label, value, calc, look);
    };
    add("Loan Origination Fee", s.edtOriginationFee, Look::Result);
    add("Discount Points", s.edtLOF, Look::Result);
    edtAF_ = add("Appraisal Fee", s.edtAF);
    add("Credit Report", s.edtCR);
    add("Tax-related Service Fee", s.edtTSF);
    add("Lender's Inspection Fee", s.edtLPF);
    add("Title Insurance", s.edtTIF);
    add("Title Search", s.edtTS);
    add("Escrow Closing Fee", s.edtSTT);
    add("Recording Fee", s.edtRF);
    add("PMI", s.edtClosingPMI, Look::Result);
    add("Other Fees", s.edtOF);
    add("Seller Paid Costs", s.edtSellerPaid);
    cbClosingCostsDefaults_ = defaultsBox("cbClosingCostsDefaults", panel);
    grid->addWidget(cbClosingCostsDefaults_, 7, 0, 1, 2);
    btnClosePnlClosing_ =
        makeButton("btnClosePnlClosing", "OK", panel, [this] { btnClosePnlClosingClick(); });
    SetHint(btnClosePnlClosing_, "Click to close Estimated Closing Costs");
    btnClosePnlClosing_->installEventFilter(this);
    edtAF_->installEventFilter(this);
    grid->addWidget(btnClosePnlClosing_, 7, 3);
    SetRowStretch(grid);
    return panel;
}

QWidget* EccPage::createEscrowPanel() {
    auto* panel = new QFrame(this);
    panel->setObjectName("pnlEscrow");
    HelpContext::Set(panel, HelpContext::EscrowItems);
    panel->setFrameShape(QFrame::StyledPanel);
    auto* layout = new QVBoxLayout(panel);
    layout->addWidget(makePanelTitle("Estimated Prepaids & Reserves", panel));
    auto* grid = new QGridLayout;
    layout->addLayout(grid);
    EccSheet& s = state().ecc;
    auto calc = [this] { this->calc(); };
    struct Row {
        const char* label;
        MaskedValue& amount;
        MaskedValue& count;
        const char* unit;
    };
    const Row rows[] = {
        {"Prepaid Interest", s.edtII, s.edtIIDays, "Days"},
        {"Real Estate Taxes", s.edtPTI, s.edtPTIMonths, "Months"},
        {"Homeowner's Insurance (First Year)", s.edtHOIP, s.edtHOIPMonths, "Months"},
        {"Homeowner's Insurance (Renewal)", s.edtHOII, s.edtHOIIMonths, "Months"},
    };
    // The typed counts come first in the tab order, so they are made first.
    int r = 0;
    for (const Row& row : rows) {
        MaskedEdit* count = makeField(row.count, calc);
        if (!edtIIDays_)
            edtIIDays_ = count;
        grid->addWidget(count, r, 2);
        grid->addWidget(new QLabel(row.unit, panel), r, 3);
        ++r;
    }
    r = 0;
    for (const Row& row : rows) {
        auto* label = new QLabel(row.label, panel);
        MaskedEdit* amount = makeField(row.amount, calc, Look::Result);
        label->setBuddy(amount);
        grid->addWidget(label, r, 0);
        grid->addWidget(amount, r, 1);
        ++r;
    }
    addField(grid, r++, 0, "PMI", s.edtPMII, calc, Look::Result);
    MaskedEdit* pmiMonths = makeField(s.edtPMIIMonths, calc);
    pmiMonths->setParent(panel);
    pmiMonths->setVisible(false);  // kept by resets and documents, never typed
    addField(grid, r++, 0, "PMI Premium Rate", s.edtPMIPercent, calc, Look::Result);
    cbEscrowDefaults_ = defaultsBox("cbEscrowDefaults", panel);
    grid->addWidget(cbEscrowDefaults_, r++, 1, 1, 3);
    btnClosePnlEscrow_ = makeButton("btnClosePnlEscrow", "OK", panel, [this] { btnClosePnlEscrowClick(); });
    SetHint(btnClosePnlEscrow_, "Click to close Estimated Prepaids & Reserves");
    btnClosePnlEscrow_->installEventFilter(this);
    edtIIDays_->installEventFilter(this);
    grid->addWidget(btnClosePnlEscrow_, r++, 1);
    grid->setColumnStretch(4, 1);
    SetRowStretch(grid);
    return panel;
}

QWidget* EccPage::createLoanEstimate() {
    auto* box = new QWidget(this);
    box->setObjectName("pnlEccLoanEstimate");
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    EccSheet& s = state().ecc;
    auto calc = [this] { this->calc(); };
    int row = 0;
    auto* title = new QLabel("Loan Estimate", box);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    grid->addWidget(title, row++, 0, 1, 2);
    addField(grid, row++, 0, "In 5 Years: Total Paid", s.edtEccCIn5Paid, calc, Look::Result);
    addField(grid, row++, 0, "In 5 Years: Principal Paid Off", s.edtEccCIn5Principal, calc, Look::Result);
    addField(grid, row++, 0, "Total Interest Percentage (TIP)", s.edtEccCTip, calc, Look::Result);
    grid->addWidget(new QLabel("Projected Payments", box), row++, 0, 1, 2);

    projectedModel_ = new ProjectedPaymentsModel(s.grdEccProjected, this);
    grdEccProjected_ = new QTableView(box);
    grdEccProjected_->setObjectName("grdEccProjected");
    grdEccProjected_->setAccessibleName("Projected payments");
    grdEccProjected_->setModel(projectedModel_);
    grdEccProjected_->setItemDelegate(new PlainCellDelegate(grdEccProjected_));
    grdEccProjected_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdEccProjected_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    grdEccProjected_->verticalHeader()->hide();
    QHeaderView* header = grdEccProjected_->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Stretch);
    header->setTextElideMode(Qt::ElideNone);
    // The total's heading breaks into "Estimated Total" and "Monthly Payment": two lines at most.
    const QFontMetrics metrics = header->fontMetrics();
    header->setSectionResizeMode(4, QHeaderView::Fixed);
    header->resizeSection(4, std::max(metrics.horizontalAdvance("Estimated Total"),
                                      metrics.horizontalAdvance("Monthly Payment")) +
                                 16);
    const int line = grdEccProjected_->fontMetrics().height();
    header->setFixedHeight(2 * line + 8);
    grdEccProjected_->verticalHeader()->setDefaultSectionSize(line + 6);
    grdEccProjected_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    grdEccProjected_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Room for two ranges, as a fixed-rate loan with PMI has.
    grdEccProjected_->setFixedHeight(header->height() + 2 * (line + 6) + 2 * grdEccProjected_->frameWidth());
    AddGridCopy(grdEccProjected_);
    grid->addWidget(grdEccProjected_, row++, 0, 1, 2);
    return box;
}

QCheckBox* EccPage::defaultsBox(const char* name, QWidget* panel) {
    auto* box = new QCheckBox("Save as my defaults", panel);
    box->setObjectName(name);
    SetHint(box, "Keep these values in the preferences: zero values start from them");
    return box;
}

QToolButton* EccPage::lockButton(const char* name, bool locks, const QString& hint,
                                 void (EccPage::*click)()) {
    auto* b = new QToolButton(this);
    b->setObjectName(name);
    // The unlock button shows the shut padlock: the value is locked until it is pressed.
    b->setIcon(PadlockIcon(!locks));
    b->setIconSize(QSize(22, 22));
    b->setAutoRaise(true);
    b->setAccessibleName(hint);
    SetHint(b, hint);
    connect(b, &QToolButton::clicked, this, Guarded([this, click] { (this->*click)(); }));
    return b;
}

QWidget* EccPage::createResults() {
    auto* box = new QWidget(this);
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    // Rows a little closer than the style's, so the column fits a 1024 x 700 screen.
    grid->setVerticalSpacing(3);
    EccSheet& s = state().ecc;
    auto calc = [this] { this->calc(); };
    int row = 0;
    auto lockCell = [&](QToolButton* unlock, QToolButton* lock) {
        auto* cell = new QHBoxLayout;
        cell->setContentsMargins(0, 0, 0, 0);
        cell->addWidget(unlock);
        cell->addWidget(lock);
        cell->addStretch();
        grid->addLayout(cell, row - 1, 2);
    };
    edtEccCPurchasePrice_ =
        addField(grid, row++, 0, "Purchase Price", s.edtEccCPurchasePrice, calc, Look::Calculated);
    btnUnlockPurchasePrice_ = lockButton("btnUnlockPurchasePrice", false, "Click to unlock purchase price",
                                         &EccPage::btnUnlockPurchasePriceClick);
    btnLockPurchasePrice_ = lockButton("btnLockPurchasePrice", true, "Click to lock purchase price",
                                       &EccPage::btnLockPurchasePriceClick);
    lockCell(btnUnlockPurchasePrice_, btnLockPurchasePrice_);
    edtEccCDownPayment_ =
        addField(grid, row++, 0, "Down Payment Amount", s.edtEccCDownPayment, calc, Look::Calculated);
    btnUnlockDownPayment_ = lockButton("btnUnlockDownPayment", false, "Click to unlock down payment amount",
                                       &EccPage::btnUnlockDownPaymentClick);
    btnLockDownPayment_ = lockButton("btnLockDownPayment", true, "Click to lock down payment amount",
                                     &EccPage::btnLockDownPaymentClick);
    lockCell(btnUnlockDownPayment_, btnLockDownPayment_);
    edtEccCLoanAmount_ = addField(grid, row++, 0, "Loan Amount", s.edtEccCLoanAmount, calc, Look::Calculated);
    btnUnlockLoanAmount_ = lockButton("btnUnlockLoanAmount", false, "Click to unlock loan amount",
                                      &EccPage::btnUnlockLoanAmountClick);
    btnLockLoanAmount_ =
        lockButton("btnLockLoanAmount", true, "Click to lock loan amount", &EccPage::btnLockLoanAmountClick);
    lockCell(btnUnlockLoanAmount_, btnLockLoanAmount_);

    addField(grid, row++, 0, "Principal && Interest", s.edtEccCPandI, calc, Look::Result);
    addField(grid, row++, 0, "Real Estate Taxes", s.edtEccCMonthlyTax, calc, Look::Result);
    addField(grid, row++, 0, "Homeowner's Insurance", s.edtEccCMonthlyInsurance, calc, Look::Result);
    addField(grid, row++, 0, "Private Mortgage Insurance", s.edtEccCpmi, calc, Look::Result);
    addField(grid, row++, 0, "Total Monthly Payment", s.edtEccCMonthlyPayment, calc, Look::Result);

    auto pageButton = [&](const char* name, const QString& caption, void (EccPage::*click)()) {
        QPushButton* b = makeButton(name, caption, box, [this, click] { (this->*click)(); });
        SetHint(b, "View line items");
        RedCaptionOnHover(b);
        return b;
    };
    btnCalcClosing_ = pageButton("btnCalcClosing", "Estimated Closing Costs", &EccPage::btnCalcClosingClick);
    grid->addWidget(btnCalcClosing_, row, 0);
    grid->addWidget(makeField(s.edtEccCClosingCosts, calc, Look::Result), row++, 1);
    btnCalcEscrows_ = pageButton("btnCalcEscrows", "Estimated Escrows", &EccPage::btnCalcEscrowsClick);
    grid->addWidget(btnCalcEscrows_, row, 0);
    grid->addWidget(makeField(s.edtEccCEscrows, calc, Look::Result), row++, 1);

    addField(grid, row++, 0, "Cash Required at Closing", s.edtEccCCashRequiredToClose, calc, Look::Result);
    addField(grid, row++, 0, "Your Actual Housing Ratio", s.edtEccCHousingRatio, calc, Look::Result);
    addField(grid, row++, 0, "Your Actual Debt Ratio", s.edtEccCDebtRatio, calc, Look::Result);
    addField(grid, row++, 0, "Annual Percentage Rate (APR)", s.edtEccCAPR, calc, Look::Result);
    addField(grid, row++, 0, "PMI Can Be Cancelled at Payment", s.edtEccCPmiCancelPmt, calc, Look::Result);
    addField(grid, row++, 0, "PMI Ends at Payment", s.edtEccCPmiEndPmt, calc, Look::Result);
    addField(grid, row++, 0, "PMI Paid Until It Ends", s.edtEccCPmiPaid, calc, Look::Result);
    lblEccPmiEnd_ = new QLabel(box);
    lblEccPmiEnd_->setObjectName("lblEccPmiEnd");
    lblEccPmiEnd_->setWordWrap(true);
    // Room for the longest sentence from the start, so the window is made tall enough for it.
    lblEccPmiEnd_->setMinimumHeight(3 * lblEccPmiEnd_->fontMetrics().lineSpacing());
    lblEccPmiEnd_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    grid->addWidget(lblEccPmiEnd_, row++, 0, 1, 3);
    auto* keys = new QLabel("Clicking on a padlock allows you to modify default values.", box);
    keys->setObjectName("lblEccKeys");
    keys->setWordWrap(true);
    grid->addWidget(keys, row++, 0, 1, 3);
    SetRowStretch(grid);
    return box;
}

void EccPage::enter() {
    const EccSheet& s = state().ecc;
    refresh();
    QWidget* first = s.openPanel == EccSheet::Panel::ClosingCosts ? edtAF_
                     : s.openPanel == EccSheet::Panel::Escrows    ? edtIIDays_
                     : AllLocked(s)                               ? edtECCIncome_
                                                                  : edtEccInterest_;
    first->setFocus(Qt::OtherFocusReason);
}

void EccPage::parkFocus() {
    setFocus(Qt::OtherFocusReason);
}

void EccPage::changeLock(void (*change)(EccSheet&), QWidget* next) {
    parkFocus();
    change(state().ecc);
    // A lock names no field: what cannot be computed is told when the user computes.
    Recalculate(state().ecc, state().prefs);
    refresh();
    (AllLocked(state().ecc) ? edtECCIncome_ : next)->setFocus(Qt::OtherFocusReason);
}

void EccPage::btnUnlockPurchasePriceClick() {
    changeLock(UnlockPurchasePrice, edtEccCPurchasePrice_);
}

void EccPage::btnLockPurchasePriceClick() {
    changeLock(LockPurchasePrice, btnUnlockPurchasePrice_);
}

void EccPage::btnUnlockDownPaymentClick() {
    changeLock(UnlockDownPayment, edtEccCDownPayment_);
}

void EccPage::btnLockDownPaymentClick() {
    changeLock(LockDownPayment, btnUnlockDownPayment_);
}

void EccPage::btnUnlockLoanAmountClick() {
    changeLock(UnlockLoanAmount, edtEccCLoanAmount_);
}

void EccPage::btnLockLoanAmountClick() {
    changeLock(LockLoanAmount, btnUnlockLoanAmount_);
}

void EccPage::btnCalcClosingClick() {
    parkFocus();
    OpenClosingPanel(state().ecc);
    cbClosingCostsDefaults_->setChecked(false);
    refresh();
    edtAF_->setFocus(Qt::OtherFocusReason);
}

void EccPage::btnClosePnlClosingClick() {
    EccSheet& s = state().ecc;
    CloseClosingPanel(s);
    Recalculate(s, state().prefs);
    parkFocus();
    refresh();
    btnCalcClosing_->setFocus(Qt::OtherFocusReason);
    if (cbClosingCostsDefaults_->isChecked()) {
        // Kept in memory too: the next zero values start from them.
        state().prefs.ClosingCosts = TypedClosingCosts(s);
        saveFailed(host().preferences().writeClosingCosts(state().prefs.ClosingCosts));
    }
}

void EccPage::btnClosePnlClosingExit() {
    if (state().ecc.openPanel == EccSheet::Panel::ClosingCosts)
        edtAF_->setFocus(Qt::TabFocusReason);
}

void EccPage::btnCalcEscrowsClick() {
    parkFocus();
    OpenEscrowPanel(state().ecc);
    cbEscrowDefaults_->setChecked(false);
    refresh();
    edtIIDays_->setFocus(Qt::OtherFocusReason);
}

void EccPage::btnClosePnlEscrowClick() {
    EccSheet& s = state().ecc;
    CloseEscrowPanel(s);
    Recalculate(s, state().prefs);
    parkFocus();
    refresh();
    btnCalcEscrows_->setFocus(Qt::OtherFocusReason);
    if (cbEscrowDefaults_->isChecked()) {
        state().prefs.Escrows = TypedEscrowCounts(s);
        saveFailed(host().preferences().writeEscrows(state().prefs.Escrows));
    }
}

void EccPage::btnClosePnlEscrowExit() {
    if (state().ecc.openPanel == EccSheet::Panel::Escrows)
        edtIIDays_->setFocus(Qt::TabFocusReason);
}

void EccPage::saveFailed(const std::string& error) {
    // The values stay in the fields and as this session's defaults; only keeping them failed.
    if (!error.empty())
        host().messages().showInformation(error);
}

void EccPage::refreshControls() {
    const EccSheet& s = state().ecc;
    lblEccPmiEnd_->setText(QString::fromStdString(s.lblEccPmiEnd));
    projectedModel_->reload();
    const bool all = AllLocked(s);
    edtECCIncome_->setEnabled(all);
    edtECCDebt_->setEnabled(all);
    auto lockable = [](MaskedEdit* field, bool locked) {
        field->setLook(locked ? Look::Calculated : Look::Entry);
    };
    lockable(edtEccCPurchasePrice_, s.PurchasePriceLocked);
    lockable(edtEccCDownPayment_, s.DownPaymentLocked);
    lockable(edtEccCLoanAmount_, s.LoanAmountLocked);
    edtEccDownPaymentPercent_->setLook(s.DownPaymentLocked ? Look::Entry : Look::Calculated);
    edtEccDownPaymentPercent_->setEnabled(s.DownPaymentLocked);

    btnUnlockPurchasePrice_->setVisible(s.PurchasePriceLocked);
    btnLockPurchasePrice_->setVisible(!s.PurchasePriceLocked);
    btnUnlockDownPayment_->setVisible(s.DownPaymentLocked);
    btnLockDownPayment_->setVisible(!s.DownPaymentLocked);
    btnUnlockLoanAmount_->setVisible(s.LoanAmountLocked);
    btnLockLoanAmount_->setVisible(!s.LoanAmountLocked);

    switch (s.openPanel) {
        case EccSheet::Panel::None:
            leftColumn_->setCurrentWidget(inputs_);
            break;
        case EccSheet::Panel::ClosingCosts:
            leftColumn_->setCurrentWidget(pnlClosing_);
            break;
        case EccSheet::Panel::Escrows:
            leftColumn_->setCurrentWidget(pnlEscrow_);
            break;
    }
    const bool noPanel = s.openPanel == EccSheet::Panel::None;
    btnCalcClosing_->setEnabled(noPanel);
    btnCalcEscrows_->setEnabled(noPanel);
}

bool EccPage::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress: {
            auto* key = static_cast<QKeyEvent*>(event);
            if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
                break;
            // Tabbing cycles inside the open panel: from OK back to its first typed field, and
            // from that field backwards to OK.
            if (key->key() == Qt::Key_Tab &&
                (watched == btnClosePnlClosing_ || watched == btnClosePnlEscrow_)) {
                bool closing = watched == btnClosePnlClosing_;
                QWidget* first = closing ? edtAF_ : edtIIDays_;
                RunGuarded([&] { closing ? btnClosePnlClosingExit() : btnClosePnlEscrowExit(); });
                if (first->hasFocus())
                    return true;
            }
            if (key->key() == Qt::Key_Backtab && (watched == edtAF_ || watched == edtIIDays_)) {
                QPushButton* ok = watched == edtAF_ ? btnClosePnlClosing_ : btnClosePnlEscrow_;
                if (ok->isVisible()) {
                    ok->setFocus(Qt::BacktabFocusReason);
                    return true;
                }
            }
            break;
        }
        default:
            break;
    }
    return CalculatorPage::eventFilter(watched, event);
}
