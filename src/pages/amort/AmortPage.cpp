#include "pages/amort/AmortPage.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>
#include <QValidator>
#include <algorithm>
#include <array>

#include "calculators/CalculatorModule.h"
#include "calculators/CalculatorState.h"
#include "calculators/amort/AdjustableRate.h"
#include "calculators/amort/AmortCalculations.h"
#include "core/NumberText.h"
#include "pages/amort/ArmRatesModel.h"
#include "widgets/ChartView.h"
#include "widgets/EventGuard.h"
#include "widgets/FittedColumns.h"
#include "widgets/GridCopy.h"
#include "widgets/HelpContext.h"
#include "widgets/MessageSink.h"
#include "widgets/PlainCellDelegate.h"
#include "widgets/PlainMessageBox.h"
#include "widgets/StringTableModel.h"

namespace {

// The widest text each column can hold: loans up to the amount field's capacity, rows up to 600
// payments (50 years) and first payments up to the year 9999.
const QStringList MonthlyWidest{"600",           "May 9999",      "$9,999,999.99",
                                "$999,999.99",   "$9,999,999.99", "$99,999,999.99",
                                "$9,999,999.99", "$9,999,999.99", "100.0000%"};
const QStringList AnnualWidest{
    "50", "Jan - Dec 9999", "$9,999,999.99", "$9,999,999.99", "$9,999,999.99", "$9,999,999.99", "100.0000%"};
constexpr int MinimumGridHeight = 100;

// With an adjustable rate each row shows its rate in a last column.
QStringList MonthlyHeadings(bool rates = false) {
    QStringList headings{"PMT",        "Month",  "Principal", "Interest", "Total Principal", "Total Interest",
                         "Prepayment", "Balance"};
    if (rates)
        headings << "Rate";
    return headings;
}

QStringList AnnualHeadings(bool rates = false) {
    QStringList headings{"Year",
                         "Period",
                         "Total Annual Principal",
                         "Total Annual Interest",
                         "Total Annual Payment",
                         "Year-End Balance"};
    if (rates)
        headings << "Year-End Rate";
    return headings;
}

// While typing, the month text may only grow towards one of the twelve abbreviations; what is
// left when the edit ends is judged by cbMonthChange.
class MonthValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override {
        if (input.isEmpty())
            return Intermediate;
        for (std::string_view name : ShortMonthNames) {
            QString month = QString::fromLatin1(name.data(), qsizetype(name.size()));
            if (month == input)
                return Acceptable;
            if (month.startsWith(input))
                return Intermediate;
        }
        return Invalid;
    }
};

QLabel* Caption(const QString& text, QWidget* buddy, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setBuddy(buddy);
    return label;
}

}  // namespace

AmortPage::AmortPage(PageHost& host, QWidget* parent) : CalculatorPage(CalcId::Amort, host, parent) {
    AmortSheet& s = state().amort;
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    layout->addLayout(top);

    // Nothing here recalculates on leaving a field: the schedule is made by the button.
    auto* loan = new QGridLayout;
    edtMortAmt_ = addField(loan, 0, 0, "Loan Amount", s.edtMortAmt, {});
    edtIRate_ = addField(loan, 1, 0, "Interest Rate", s.edtIRate, {});
    edtNumPmts_ = addField(loan, 2, 0, "Term in Months", s.edtNumPmts, {});
    edtAmortPayment_ =
        addField(loan, 3, 0, "Monthly Payment", s.edtAmortPayment, {}, MaskedEdit::Look::Result);
    cbMonth_ = new QComboBox(this);
    cbMonth_->setObjectName("cbMonth");
    cbMonth_->setEditable(true);
    cbMonth_->setInsertPolicy(QComboBox::NoInsert);
    cbMonth_->setMaxVisibleItems(12);
    for (std::string_view name : ShortMonthNames)
        cbMonth_->addItem(QString::fromLatin1(name.data(), qsizetype(name.size())));
    cbMonth_->setValidator(new MonthValidator(cbMonth_));
    connect(cbMonth_, &QComboBox::activated, this, Guarded([this] { cbMonthChange(); }));
    connect(cbMonth_->lineEdit(), &QLineEdit::editingFinished, this, Guarded([this] { cbMonthChange(); }));
    edtYear_ = makeField(s.edtYear, {});
    edtYear_->setAccessibleName(FirstPaymentYearLabel);
    auto* date = new QHBoxLayout;
    date->addWidget(cbMonth_);
    date->addWidget(edtYear_);
    loan->addWidget(Caption("First Payment", cbMonth_, this), 4, 0);
    loan->addLayout(date, 4, 1);
    top->addLayout(loan);

    auto* buttons = new QVBoxLayout;
    auto button = [&](const char* name, const QString& caption, void (AmortPage::*handler)()) {
        QPushButton* b = makeButton(name, caption, this, [this, handler] { (this->*handler)(); });
        buttons->addWidget(b);
        return b;
    };
    btnCalculate_ = button("btnCalculate", "Create or Refresh Schedule", &AmortPage::CalcAmortization);
    MaskedEdit::SetEnterButton(this, btnCalculate_);
    btnAddExtra_ = button("btnAddExtra", "Add Prepayments", &AmortPage::btnExtraClick);
    btnAnnualMonthly_ = button("btnAnnualMonthly", AnnualChartCaption, &AmortPage::btnAnnualMonthlyClick);
    buttons->addStretch();
    top->addLayout(buttons);
    // Made after the buttons, so Tab goes from the first payment to "Create or Refresh Schedule".
    cbAdjustable_ = new QCheckBox("Adjustable rate", this);
    cbAdjustable_->setObjectName("cbAdjustable");
    SetHint(cbAdjustable_, "The rate changes after an initial period, within its limits");
    connect(cbAdjustable_, &QCheckBox::clicked, this, Guarded([this] { cbAdjustableClick(); }));
    loan->addWidget(cbAdjustable_, 5, 1, Qt::AlignLeft);
    top->addWidget(createPrepaymentPanel());
    top->addStretch();

    // The grids show the sheet's rows, with the adjustable rate's column when there is one.
    monthlyModel_ = new StringTableModel(shownMonthly_, MonthlyHeadings(), this);
    annualModel_ = new StringTableModel(shownAnnual_, AnnualHeadings(), this);
    grdAmortization_ = createGrid("grdAmortization", monthlyModel_);
    grdAnnualAmortization_ = createGrid("grdAnnualAmortization", annualModel_);
    grdAmortization_->setAccessibleName("Monthly amortization schedule");
    grdAnnualAmortization_->setAccessibleName("Annual amortization schedule");
    monthlyColumns_ = new FittedColumns(grdAmortization_, MonthlyWidest);
    annualColumns_ = new FittedColumns(grdAnnualAmortization_, AnnualWidest);
    // The chart follows whichever grid is shown, beside it.
    chtAmort_ = new ChartView(
        "chtAmort", [this] { return AmortChart(state().amort); }, host.messages(), this);
    chtAmort_->setAccessibleName(
        "Schedule chart: balance with and without prepayments, interest and principal paid");
    monthly_ = new QWidget(this);
    auto* monthly = new QVBoxLayout(monthly_);
    monthly->setContentsMargins(0, 0, 0, 0);
    monthly->addWidget(grdAmortization_, 1);
    monthly->addWidget(createTotalsPanel());
    auto* schedule = new QHBoxLayout;
    schedule->addWidget(monthly_, 3);
    schedule->addWidget(grdAnnualAmortization_, 3);
    schedule->addWidget(chtAmort_, 2);
    layout->addWidget(createAdjustablePanel());
    layout->addLayout(schedule, 1);
    refreshControls();
}

QWidget* AmortPage::createPrepaymentPanel() {
    AmortSheet& s = state().amort;
    pnlAddExtra_ = new QFrame(this);
    pnlAddExtra_->setObjectName("pnlAddExtra");
    pnlAddExtra_->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    // The schedule keeps its place whether or not the panel shows.
    QSizePolicy policy = pnlAddExtra_->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    pnlAddExtra_->setSizePolicy(policy);

    auto* grid = new QGridLayout(pnlAddExtra_);
    grid->addWidget(new QLabel("Add To", pnlAddExtra_), 0, 0);
    auto* group = new QButtonGroup(pnlAddExtra_);
    auto radio = [&](const char* name, const QString& caption, int row, void (AmortPage::*handler)()) {
        auto* b = new QRadioButton(caption, pnlAddExtra_);
        b->setObjectName(name);
        group->addButton(b);
        connect(b, &QRadioButton::clicked, this, Guarded([this, handler] { (this->*handler)(); }));
        grid->addWidget(b, row, 0);
        return b;
    };
    rbOnePmt_ = radio("rbOnePmt", "&Single Payment", 1, &AmortPage::rbOnePmtClick);
    rbRangePmts_ = radio("rbRangePmts", "&Range of Payments", 2, &AmortPage::rbRangePmtsClick);
    rbAllPmts_ = radio("rbAllPmts", "&All Payments", 3, &AmortPage::rbAllPmtsClick);
    rbYearlyPmts_ = radio("rbYearlyPmts", "Every &year in", 4, &AmortPage::rbYearlyPmtsClick);
    cbExtraMonth_ = new QComboBox(pnlAddExtra_);
    cbExtraMonth_->setObjectName("cbExtraMonth");
    for (std::string_view name : ShortMonthNames)
        cbExtraMonth_->addItem(QString::fromLatin1(name.data(), qsizetype(name.size())));
    cbExtraMonth_->setAccessibleName("Month of the yearly extra payment");
    connect(cbExtraMonth_, &QComboBox::activated, this,
            Guarded([this] { state().amort.cbExtraMonth = cbExtraMonth_->currentText().toStdString(); }));
    grid->addWidget(cbExtraMonth_, 4, 1);

    edtFromPmt_ = makeField(s.edtFromPmt, {});
    lblFromPmt_ = Caption(QString::fromStdString(s.lblFromPmt), edtFromPmt_, pnlAddExtra_);
    lblFromPmt_->setObjectName("lblFromPmt");
    edtToPmt_ = makeField(s.edtToPmt, {});
    lblToPmt_ = Caption("To Payment #", edtToPmt_, pnlAddExtra_);
    lblToPmt_->setObjectName("lblToPmt");
    MaskedEdit* edtExtraAmount = makeField(s.edtExtraAmount, {});
    grid->addWidget(lblFromPmt_, 1, 1);
    grid->addWidget(edtFromPmt_, 1, 2);
    grid->addWidget(lblToPmt_, 2, 1);
    grid->addWidget(edtToPmt_, 2, 2);
    grid->addWidget(Caption("Amount", edtExtraAmount, pnlAddExtra_), 3, 1);
    grid->addWidget(edtExtraAmount, 3, 2);

    auto* pnlRemoveExtra = new QWidget(pnlAddExtra_);
    pnlRemoveExtra->setObjectName("pnlRemoveExtra");
    auto* row = new QHBoxLayout(pnlRemoveExtra);
    row->setContentsMargins(0, 0, 0, 0);
    auto button = [&](const char* name, const QString& caption, void (AmortPage::*handler)()) {
        QPushButton* b = makeButton(name, caption, pnlRemoveExtra, [this, handler] { (this->*handler)(); });
        row->addWidget(b);
        return b;
    };
    MaskedEdit::SetEnterButton(pnlAddExtra_,
                               button("btnRecalcExtra", "Apply Extra", &AmortPage::btnRecalcExtraClick));
    button("btnRemove", "Remove Extra", &AmortPage::btnRemoveClick);
    button("btnCancel", "Return to Amort", &AmortPage::btnCancelClick);
    grid->addWidget(pnlRemoveExtra, 5, 0, 1, 3);
    return pnlAddExtra_;
}

QWidget* AmortPage::createTotalsPanel() {
    pnlAmortTotals_ = new QFrame(this);
    pnlAmortTotals_->setObjectName("pnlAmortTotals");
    pnlAmortTotals_->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    auto* grid = new QGridLayout(pnlAmortTotals_);
    constexpr const char* names[] = {"lblTotalPayments", "lblTotalPrincipal", "lblTotalInterest",
                                     "lblTotalPrepayments", "lblFinalPayment"};
    for (int i = 0; i < int(totals_.size()); ++i) {
        auto* caption = new QLabel(pnlAmortTotals_);
        auto* value = new QLabel(pnlAmortTotals_);
        value->setObjectName(names[i]);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        QFont bold = value->font();
        bold.setBold(true);
        value->setFont(bold);
        caption->setBuddy(value);
        grid->addWidget(caption, 0, i, Qt::AlignRight);
        grid->addWidget(value, 1, i, Qt::AlignRight);
        totals_[size_t(i)] = {caption, value};
    }
    return pnlAmortTotals_;
}

QWidget* AmortPage::createAdjustablePanel() {
    AmortSheet& s = state().amort;
    pnlAdjustable_ = new QFrame;
    pnlAdjustable_->setObjectName("pnlAdjustable");
    pnlAdjustable_->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    HelpContext::Set(pnlAdjustable_, HelpContext::AdjustableRate);
    // A band across the page: three captioned values a line, the table of one's own changes at
    // the right.
    auto* grid = new QGridLayout(pnlAdjustable_);
    grid->addWidget(makePanelTitle("Adjustable Rate", pnlAdjustable_), 0, 0, 1, 7);
    int at = 0;  // the next place, three to a line
    auto place = [&](QWidget* caption, QWidget* value) {
        grid->addWidget(caption, 1 + at / 3, (at % 3) * 2);
        grid->addWidget(value, 1 + at / 3, (at % 3) * 2 + 1);
        ++at;
    };
    // A changed term recomputes the schedule at once, silently; leaving a field names nothing
    // that the field itself has not refused.
    auto recalc = [this] { recalculate(); };
    auto field = [&](const char* caption, MaskedValue& value, FieldBinder::Handler onLeft,
                     MaskedEdit::Look look = MaskedEdit::Look::Entry) {
        MaskedEdit* edit = makeField(value, std::move(onLeft), look);
        place(Caption(caption, edit, pnlAdjustable_), edit);
    };
    field("Months at the Initial Rate", s.edtArmFixedMonths, recalc);
    field("Months Between Changes", s.edtArmAdjustMonths, recalc);
    field("Index (expected)", s.edtArmIndex, recalc);
    field("Margin", s.edtArmMargin, recalc);
    field("First Change Limit", s.edtArmFirstCap, recalc);
    field("Later Change Limit", s.edtArmPeriodicCap, recalc);
    field("Lifetime Limit over the Initial Rate", s.edtArmLifetimeCap, recalc);
    field("Lowest Rate", s.edtArmFloor, recalc);

    cbArmPath_ = new QComboBox(pnlAdjustable_);
    cbArmPath_->setObjectName("cbArmPath");
    for (const char* name : ArmPathNames)
        cbArmPath_->addItem(name);
    connect(cbArmPath_, &QComboBox::activated, this, Guarded([this] { cbArmPathChange(); }));
    place(Caption("Rates After the Initial Period", cbArmPath_, pnlAdjustable_), cbArmPath_);

    field("Payment After the First Change", s.edtArmFirstChangePmt, {}, MaskedEdit::Look::Result);
    field("Highest Payment (Worst Case)", s.edtArmMaxPmt, {}, MaskedEdit::Look::Result);
    field("First Paid at Payment #", s.edtArmMaxPmtAt, {}, MaskedEdit::Look::Result);
    field("Total Interest", s.edtArmTotalInterest, {}, MaskedEdit::Look::Result);
    lblArmSentence_ = new QLabel(pnlAdjustable_);
    lblArmSentence_->setObjectName("lblArmSentence");
    lblArmSentence_->setWordWrap(true);
    lblArmSentence_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    grid->addWidget(lblArmSentence_, 1 + at / 3, (at % 3) * 2, 1, 6 - (at % 3) * 2);
    const int lines = 1 + at / 3;

    armRatesModel_ = new ArmRatesModel(
        s.grdArmRates, [this] { return std::llround(state().amort.edtIRate.value() * 10000); },
        Guarded([this] {
            host().markModified();
            recalculate();
        }),
        [this](const std::string& why) { host().messages().showInformation(why); }, this);
    grdArmRates_ = new QTableView(pnlAdjustable_);
    grdArmRates_->setObjectName("grdArmRates");
    grdArmRates_->setAccessibleName("My own rate changes: from which payment, which rate");
    grdArmRates_->setModel(armRatesModel_);
    grdArmRates_->verticalHeader()->hide();
    grdArmRates_->horizontalHeader()->setStretchLastSection(true);
    grdArmRates_->setMinimumWidth(200);
    // The band keeps its height whether or not the table shows.
    QSizePolicy kept = grdArmRates_->sizePolicy();
    kept.setRetainSizeWhenHidden(true);
    grdArmRates_->setSizePolicy(kept);
    grid->addWidget(grdArmRates_, 1, 6, lines, 1);
    grid->setColumnStretch(6, 1);

    // Narrow windows scroll the band sideways rather than grow past the screen.
    armScroll_ = new QScrollArea(this);
    armScroll_->setObjectName("scrAdjustable");
    armScroll_->setWidget(pnlAdjustable_);
    armScroll_->setWidgetResizable(true);
    armScroll_->setFrameShape(QFrame::NoFrame);
    armScroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    armScroll_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    armScroll_->setFixedHeight(pnlAdjustable_->sizeHint().height() +
                               armScroll_->horizontalScrollBar()->sizeHint().height());
    return armScroll_;
}

QTableView* AmortPage::createGrid(const char* name, StringTableModel* model) {
    auto* grid = new QTableView(this);
    grid->setObjectName(name);
    grid->setModel(model);
    grid->setItemDelegate(new PlainCellDelegate(grid));
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setDefaultSectionSize(std::max(16, grid->fontMetrics().height() + 4));
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    grid->setMinimumHeight(MinimumGridHeight);
    AddGridCopy(grid);
    return grid;
}

void AmortPage::setColumnWidths() {
    monthlyColumns_->fit();
    annualColumns_->fit();
}

void AmortPage::refreshControls() {
    const AmortSheet& s = state().amort;
    const bool loanEnabled = !s.pnlAddExtraVisible;
    for (QWidget* w : std::initializer_list<QWidget*>{edtMortAmt_, edtIRate_, edtNumPmts_, edtAmortPayment_,
                                                      cbMonth_, edtYear_})
        w->setEnabled(loanEnabled);
    const QString month = QString::fromStdString(s.cbMonth);
    if (!cbMonth_->hasFocus() && cbMonth_->currentText() != month) {
        QSignalBlocker block(cbMonth_);
        int index = cbMonth_->findText(month);
        if (index >= 0)
            cbMonth_->setCurrentIndex(index);
        cbMonth_->setEditText(month);
    }
    btnAddExtra_->setEnabled(s.btnAddExtraEnabled);
    pnlAddExtra_->setVisible(s.pnlAddExtraVisible);

    using Mode = AmortSheet::PrepaymentMode;
    rbOnePmt_->setChecked(s.prepaymentMode == Mode::Single);
    rbRangePmts_->setChecked(s.prepaymentMode == Mode::Range);
    rbAllPmts_->setChecked(s.prepaymentMode == Mode::All);
    rbYearlyPmts_->setChecked(s.prepaymentMode == Mode::Yearly);
    cbExtraMonth_->setCurrentText(QString::fromStdString(s.cbExtraMonth));
    cbExtraMonth_->setEnabled(s.prepaymentMode == Mode::Yearly);
    lblFromPmt_->setText(QString::fromStdString(s.lblFromPmt));
    const bool fromEnabled = s.prepaymentMode != Mode::All;
    const bool toEnabled = s.prepaymentMode == Mode::Range;
    lblFromPmt_->setEnabled(fromEnabled);
    edtFromPmt_->setEnabled(fromEnabled);
    lblToPmt_->setEnabled(toEnabled);
    edtToPmt_->setEnabled(toEnabled);

    btnAnnualMonthly_->setText(s.annualShown ? MonthlyChartCaption : AnnualChartCaption);
    SetHint(btnAnnualMonthly_, s.annualShown ? MonthlyChartHint : AnnualChartHint);
    monthly_->setVisible(!s.annualShown);
    grdAnnualAmortization_->setVisible(s.annualShown);
    const std::vector<ScheduleTotal> totals = ScheduleTotals(s);
    pnlAmortTotals_->setVisible(totals.size() == totals_.size());
    for (size_t i = 0; i < totals.size() && i < totals_.size(); ++i) {
        totals_[i].first->setText(QString::fromStdString(totals[i].caption));
        totals_[i].second->setText(QString::fromStdString(totals[i].value));
    }

    cbAdjustable_->setChecked(s.cbAdjustable);
    armScroll_->setVisible(s.cbAdjustable);
    cbArmPath_->setCurrentIndex(static_cast<int>(s.cbArmPath));
    grdArmRates_->setVisible(s.cbArmPath == ArmPath::Custom);
    lblArmSentence_->setText(QString::fromStdString(s.lblArmSentence));
    if (shownArmRates_ != s.grdArmRates) {
        shownArmRates_ = s.grdArmRates;
        armRatesModel_->reload();
    }

    bool reloaded = false;
    auto monthly = WithRates(s.grdAmortization, s.armRowRates);
    if (shownMonthly_ != monthly) {
        shownMonthly_ = std::move(monthly);
        monthlyModel_->setHeaders(MonthlyHeadings(!s.armRowRates.empty()));
        monthlyModel_->reload();
        reloaded = true;
    }
    auto annual = WithRates(s.grdAnnualAmortization, s.armYearRates);
    if (shownAnnual_ != annual) {
        shownAnnual_ = std::move(annual);
        annualModel_->setHeaders(AnnualHeadings(!s.armYearRates.empty()));
        annualModel_->reload();
        reloaded = true;
    }
    if (reloaded)
        setColumnWidths();  // a model reset forgets the widths
    chtAmort_->follow();
}

void AmortPage::CalcAmortization() {
    if (cbMonth_->currentText().toStdString() != state().amort.cbMonth)
        cbMonthChange();
    const Recalculation result = RecalculateCalculator(state(), CalcId::Amort);
    allowPrintingIfScheduled();
    refresh();
    // The user asked for the schedule: the engine's notices, then what could not be computed.
    for (const std::string& notice : result.notices)
        host().messages().showInformation(notice);
    result.raise();
}

void AmortPage::recalculate() {
    (void)RecalculateCalculator(state(), CalcId::Amort);
    allowPrintingIfScheduled();
    refresh();
}

void AmortPage::allowPrintingIfScheduled() {
    if (HasSchedule(state().amort))
        host().AllowPrinting();
    else
        host().DisallowPrinting();
}

void AmortPage::cbMonthChange() {
    ::cbMonthChange(state().amort, cbMonth_->currentText().toStdString());
    QSignalBlocker block(cbMonth_);
    const QString month = QString::fromStdString(state().amort.cbMonth);
    if (cbMonth_->currentText() != month)
        cbMonth_->setEditText(month);
}

void AmortPage::btnExtraClick() {
    ::btnExtraClick(state().amort);
    refresh();
}

void AmortPage::rbOnePmtClick() {
    SelectPrepaymentMode(state().amort, AmortSheet::PrepaymentMode::Single);
    refresh();
}

void AmortPage::rbRangePmtsClick() {
    SelectPrepaymentMode(state().amort, AmortSheet::PrepaymentMode::Range);
    refresh();
}

void AmortPage::rbAllPmtsClick() {
    SelectPrepaymentMode(state().amort, AmortSheet::PrepaymentMode::All);
    refresh();
}

void AmortPage::rbYearlyPmtsClick() {
    SelectPrepaymentMode(state().amort, AmortSheet::PrepaymentMode::Yearly);
    refresh();
}

void AmortPage::btnRecalcExtraClick() {
    const PrepaymentTargets targets = PrepaymentTargetsOf(state().amort);
    if (!targets.problem.empty()) {
        host().messages().showInformation(targets.problem);
        return;
    }
    const std::vector<int> prepaid = PaymentsWithPrepayment(state().amort, targets.payments);
    if (!prepaid.empty() &&
        PlainMessageBox(this, QMessageBox::Question,
                        QString::fromStdString(ReplacePrepaymentsQuestion(prepaid)),
                        QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
        return;
    const std::string notice = ::btnRecalcExtraClick(state().amort);
    refresh();
    if (!notice.empty())
        host().messages().showInformation(notice);
}

void AmortPage::btnRemoveClick() {
    ::btnRemoveClick(state().amort);
    refresh();
}

void AmortPage::btnCancelClick() {
    ::btnCancelClick(state().amort);
    refresh();
}

void AmortPage::btnAnnualMonthlyClick() {
    ::btnAnnualMonthlyClick(state().amort);
    refresh();
}

void AmortPage::cbAdjustableClick() {
    state().amort.cbAdjustable = cbAdjustable_->isChecked();
    host().markModified();
    recalculate();
}

void AmortPage::cbArmPathChange() {
    state().amort.cbArmPath =
        static_cast<ArmPath>(std::clamp(cbArmPath_->currentIndex(), 0, ArmPathCount - 1));
    host().markModified();
    recalculate();
}

void AmortPage::enter() {
    state().amort.btnAddExtraEnabled = true;
    allowPrintingIfScheduled();
    refresh();
    edtMortAmt_->setFocus(Qt::OtherFocusReason);
}

void AmortPage::afterMathError(bool current) {
    if (!current)
        return;
    // The user's inputs stay as typed; only the schedule that could not be computed goes.
    NewAmortSchedule(state().amort);
    state().amort.edtAmortPayment.clear();
    refresh();
    edtMortAmt_->setFocus(Qt::OtherFocusReason);
}

void AmortPage::cleanAfterFailedRepair() {
    NewAmortSchedule(state().amort);
}
