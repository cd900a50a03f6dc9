#include "pages/ls/LsPage.h"

#include <QApplication>
#include <QBrush>
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "calculators/CalculationRefusal.h"
#include "calculators/CalculatorState.h"
#include "widgets/EventGuard.h"
#include "widgets/GridCopy.h"
#include "widgets/PlainCellDelegate.h"

namespace {

constexpr int kFirstColumnWidth = 69;
constexpr int kColumnWidth = 73;
constexpr int kStartColumnWidth = 72;

template <size_t N>
void AddItems(QGroupBox* box, QButtonGroup* buttons, const std::array<LsIncrement, N>& items) {
    // Three columns, filled top to bottom.
    auto* grid = new QGridLayout(box);
    const int rows = int(N + 2) / 3;
    for (int i = 0; i < int(N); ++i) {
        auto* b = new QRadioButton(items[size_t(i)].caption, box);
        b->setObjectName(QString("%1Item%2").arg(box->objectName()).arg(i));
        buttons->addButton(b, i);
        grid->addWidget(b, i % rows, i / rows);
    }
}

}  // namespace

LsPage::LsPage(PageHost& host, QWidget* parent) : CalculatorPage(CalcId::LS, host, parent) {
    LsSheet& s = state().ls;
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    layout->addLayout(top);

    auto* fields = new QGridLayout;
    auto choose = [this] { ChooseLoanSpreadCalculator(); };
    fields_[1] = addField(fields, 0, 0, "Loan", s.edtLoan, choose);
    fields_[2] = addField(fields, 1, 0, "Rate", s.edtInterest, choose);
    fields_[3] = addField(fields, 2, 0, "Months", s.edtTerm, choose);
    fields_[0] = addField(fields, 3, 0, "Payment", s.edtPayment, choose);
    addField(fields, 4, 0, "Total Amount Paid", s.edtTotalPaid, choose, MaskedEdit::Look::Result);
    addField(fields, 5, 0, "Interest Paid", s.edtInterestPaid, choose, MaskedEdit::Look::Result);
    fields->setRowStretch(6, 1);
    top->addLayout(fields);

    rgCalculate_ = new QGroupBox("Calculate:", this);
    rgCalculate_->setObjectName("rgCalculate");
    calculateButtons_ = new QButtonGroup(this);
    auto* items = new QVBoxLayout(rgCalculate_);
    for (int i = 0; i < int(LsCalculateItems.size()); ++i) {
        auto* b = new QRadioButton(LsCalculateItems[size_t(i)], rgCalculate_);
        b->setObjectName(QString("rgCalculateItem%1").arg(i));
        calculateButtons_->addButton(b, i);
        items->addWidget(b);
    }
    connect(calculateButtons_, &QButtonGroup::idClicked, this, [this](int id) {
        RunGuarded([&] {
            state().ls.rgCalculate = id;
            rgCalculateClick();
        });
    });
    auto* calculateColumn = new QVBoxLayout;
    calculateColumn->addWidget(rgCalculate_);
    calculateColumn->addStretch();
    top->addLayout(calculateColumn);

    for (auto [label, slot] : {std::pair{&lblLeft_, &leftSlot_}, std::pair{&lblRight_, &rightSlot_}}) {
        auto* column = new QVBoxLayout;
        *label = new QLabel(this);
        column->addWidget(*label);
        *slot = new QVBoxLayout;
        column->addLayout(*slot);
        column->addStretch();
        top->addLayout(column);
    }
    lblLeft_->setObjectName("lblLeft");
    lblRight_->setObjectName("lblRight");
    rgLoan_ = createIncrementGroup("rgLoan", LsGroup::Loan);
    rgInterest_ = createIncrementGroup("rgInterest", LsGroup::Interest);
    rgPayments_ = createIncrementGroup("rgPayments", LsGroup::Payments);
    top->addStretch();

    grdLS_ = new QTableView(this);
    grdLS_->setObjectName("grdLS");
    grdLS_->setAccessibleName("Loan spread table");
    model_ = new LsGridModel(s.grdLS, this);
    grdLS_->setModel(model_);
    grdLS_->setItemDelegate(new PlainCellDelegate(grdLS_));
    grdLS_->horizontalHeader()->hide();
    grdLS_->verticalHeader()->hide();
    grdLS_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grdLS_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grdLS_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdLS_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    AddGridCopy(grdLS_);
    grdLS_->setMouseTracking(true);
    grdLS_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // The selected cell (always the centre) is yellow with red text, focused or not.
    QPalette pal = grdLS_->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        pal.setColor(group, QPalette::Highlight, Qt::yellow);
        pal.setColor(group, QPalette::HighlightedText, Qt::red);
    }
    grdLS_->setPalette(pal);
    grdLS_->verticalHeader()->setDefaultSectionSize(grdLS_->fontMetrics().height() + 6);
    connect(grdLS_, &QTableView::clicked, this, Guarded([this] { grdLSClick(); }));
    connect(grdLS_, &QAbstractItemView::entered, this, Guarded([this] { grdLSMouseMove(); }));
    connect(grdLS_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            Guarded([this] { selectCentre(); }));
    layout->addWidget(grdLS_);
    layout->addStretch();

    refreshControls();
}

QGroupBox* LsPage::createIncrementGroup(const char* name, LsGroup group) {
    auto* box = new QGroupBox(this);
    box->setObjectName(name);
    auto* buttons = new QButtonGroup(this);
    int LsSheet::*index = nullptr;
    switch (group) {
        case LsGroup::Loan:
            AddItems(box, buttons, LoanIncrements);
            loanButtons_ = buttons;
            index = &LsSheet::rgLoan;
            break;
        case LsGroup::Interest:
            AddItems(box, buttons, RateIncrements);
            interestButtons_ = buttons;
            index = &LsSheet::rgInterest;
            break;
        case LsGroup::Payments:
            AddItems(box, buttons, PaymentIncrements);
            paymentButtons_ = buttons;
            index = &LsSheet::rgPayments;
            break;
    }
    // The increment groups share the mode switch: a new step re-applies the mode.
    connect(buttons, &QButtonGroup::idClicked, this, [this, index](int id) {
        RunGuarded([&] {
            state().ls.*index = id;
            rgCalculateClick();
        });
    });
    return box;
}

QGroupBox* LsPage::groupOf(LsGroup group) const {
    switch (group) {
        case LsGroup::Loan:
            return rgLoan_;
        case LsGroup::Interest:
            return rgInterest_;
        default:
            return rgPayments_;
    }
}

void LsPage::placeGroups(const LsLayout& layout) {
    if (placed_ && placed_->left == layout.left && placed_->right == layout.right)
        return;
    for (QGroupBox* box : {rgLoan_, rgInterest_, rgPayments_}) {
        leftSlot_->removeWidget(box);
        rightSlot_->removeWidget(box);
    }
    leftSlot_->addWidget(groupOf(layout.left));
    rightSlot_->addWidget(groupOf(layout.right));
    groupOf(layout.left)->show();
    groupOf(layout.right)->show();
    groupOf(layout.hidden)->hide();
    placed_ = &layout;
}

void LsPage::focusField(const char* name) {
    for (MaskedEdit* edit : fields_) {
        if (edit->objectName() == name)
            edit->setFocus(Qt::OtherFocusReason);
    }
}

void LsPage::selectCentre() {
    if (selecting_)
        return;
    selecting_ = true;
    QModelIndex centre = model_->index(LsCentreRow, LsCentreColumn);
    if (centre.isValid())
        grdLS_->selectionModel()->setCurrentIndex(centre, QItemSelectionModel::ClearAndSelect);
    selecting_ = false;
}

void LsPage::refreshControls() {
    const LsSheet& s = state().ls;
    const int shown = s.layoutCalculation;
    const LsLayout& layout = LayoutOf(shown);
    for (int i = 0; i < int(fields_.size()); ++i) {
        MaskedEdit* edit = fields_[size_t(i)];
        bool calculated = shown < 0 ? i == 0 : i == shown;
        // Looks change only on a mode switch; setting them again would repaint the fields.
        if (shown < 0 && i == 0) {
            // The start-up look of the payment: yellow, yet editable, and not a Tab stop.
            if (edit->look() != MaskedEdit::Look::Result || edit->isReadOnly()) {
                edit->setLook(MaskedEdit::Look::Result);
                edit->setReadOnly(false);
            }
        } else {
            MaskedEdit::Look look = calculated ? MaskedEdit::Look::Calculated : MaskedEdit::Look::Entry;
            if (edit->look() != look)
                edit->setLook(look);
        }
        SetHint(edit, calculated ? LsCalculatedHints[size_t(i)] : LsEnterHints[size_t(i)]);
    }
    lblLeft_->setText(layout.lblLeft);
    lblRight_->setText(layout.lblRight);
    placeGroups(layout);

    if (s.rgCalculate >= 0 && s.rgCalculate < int(LsCalculateItems.size())) {
        calculateButtons_->button(s.rgCalculate)->setChecked(true);
    } else {
        // No item selected: an exclusive group cannot uncheck its last button.
        calculateButtons_->setExclusive(false);
        for (QAbstractButton* b : calculateButtons_->buttons())
            b->setChecked(false);
        calculateButtons_->setExclusive(true);
    }
    auto check = [](QButtonGroup* group, int id) {
        if (QAbstractButton* b = group->button(id))
            b->setChecked(true);
    };
    check(loanButtons_, s.rgLoan);
    check(interestButtons_, s.rgInterest);
    check(paymentButtons_, s.rgPayments);

    grdLSMouseMove();
    model_->reload();
    // The starting widths, widened where a text would not fit in this font.
    const QFontMetrics metrics = grdLS_->fontMetrics();
    int width = 0;
    for (int j = 0; j < model_->columnCount(); ++j) {
        int w = !s.gridCleaned ? kStartColumnWidth : j == 0 ? kFirstColumnWidth : kColumnWidth;
        for (const auto& row : s.grdLS) {
            if (size_t(j) < row.size())
                w = std::max(w, metrics.horizontalAdvance(QString::fromStdString(row[size_t(j)])) + 8);
        }
        grdLS_->setColumnWidth(j, w);
        width += w;
    }
    const int frame = 2 * grdLS_->frameWidth();
    const QSize size(width + frame,
                     model_->rowCount() * grdLS_->verticalHeader()->defaultSectionSize() + frame);
    if (grdLS_->size() != size || grdLS_->minimumSize() != size)
        grdLS_->setFixedSize(size);
    selectCentre();
}

void LsPage::ChooseLoanSpreadCalculator() {
    const Recalculation result = Recalculate(state().ls, state().prefs);
    allowPrintingIfFilled(result);
    refresh();
    tell(result);
}

void LsPage::tell(const Recalculation& result) {
    result.raise();
    // Empty cells are told like a refusal: only the user's own act shows them, once.
    if (!result.notices.empty())
        throw CalculationRefusal(result.notices.front());
}

void LsPage::rgCalculateClick() {
    LsSheet& s = state().ls;
    const Recalculation result = ::rgCalculateClick(s);
    allowPrintingIfFilled(result);
    refresh();
    if (s.rgCalculate >= 0 && s.rgCalculate <= 3)
        focusField(LayoutOf(s.layoutCalculation).focus);
    tell(result);
}

void LsPage::allowPrintingIfFilled(const Recalculation& result) {
    const int mode = state().ls.LoanSpreadMode;
    if (result.computed() && mode >= 0 && mode <= 3)
        host().AllowPrinting();
}

void LsPage::grdLSClick() {
    selectCentre();
}

void LsPage::grdLSMouseMove() {
    const int mode = state().ls.LoanSpreadMode;
    model_->setStatusTip(mode >= 0 && mode <= 3 ? LsGridHints[size_t(mode)] : "");
}

void LsPage::enter() {
    refresh();
    focusField(state().ls.rgCalculate == 1 ? "edtPayment" : "edtLoan");
}

void LsPage::afterMathError(bool current) {
    if (current)
        focusField("edtLoan");
    // The inputs stay as typed, so a loan that failed fails again and leaves its table clean.
    CleanGrid(state().ls);
    if (Recalculate(state().ls, state().prefs).computed() && current)
        host().AllowPrinting();
}

void LsPage::cleanAfterFailedRepair() {
    CleanGrid(state().ls);
}

LsGridModel::LsGridModel(const Cells& cells, QObject* parent)
    : StringTableModel(cells, {}, parent), palette_(QApplication::palette()) {
    setAlignment(Qt::AlignCenter);
}

QVariant LsGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    const bool fixed = index.row() == 0 || index.column() == 0;
    const bool centre = index.row() == LsCentreRow && index.column() == LsCentreColumn;
    const bool band = !fixed && (index.row() == LsCentreRow || index.column() == LsCentreColumn);
    switch (role) {
        case Qt::BackgroundRole:
            if (centre)
                return QBrush(Qt::yellow);
            if (fixed)
                return palette_.brush(QPalette::Button);
            if (band)
                return palette_.brush(QPalette::Highlight);
            return {};
        case Qt::ForegroundRole:
            if (centre)
                return QBrush(Qt::red);
            if (fixed)
                return palette_.brush(QPalette::ButtonText);
            if (band)
                return palette_.brush(QPalette::HighlightedText);
            return {};
        case Qt::StatusTipRole:
            return statusTip_;
        default:
            return StringTableModel::data(index, role);
    }
}
