#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "core/RateSchedule.h"
#include "widgets/CalculatorPage.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QTableView;
class ChartView;
class FittedColumns;
class StringTableModel;
class ArmRatesModel;

// The loan amortization schedule: the loan, its first payment month and year, the monthly grid or
// the annual view, and the prepayment panel.
class AmortPage : public CalculatorPage {
    Q_OBJECT
public:
    explicit AmortPage(PageHost& host, QWidget* parent = nullptr);

    void enter() override;
    void afterMathError(bool current) override;
    void cleanAfterFailedRepair() override;

    // "Create or Refresh Schedule": the recalculation, whose notices and error it shows.
    void CalcAmortization();
    void cbMonthChange();
    void btnExtraClick();
    void rbOnePmtClick();
    void rbRangePmtsClick();
    void rbAllPmtsClick();
    void rbYearlyPmtsClick();
    void btnRecalcExtraClick();
    void btnRemoveClick();
    void btnCancelClick();
    void btnAnnualMonthlyClick();
    // The adjustable rate: the box, the path and the borrower's table recalculate silently.
    void cbAdjustableClick();
    void cbArmPathChange();

protected:
    void refreshControls() override;

private:
    QWidget* createPrepaymentPanel();
    QWidget* createTotalsPanel();
    QWidget* createAdjustablePanel();
    QTableView* createGrid(const char* name, StringTableModel* model);
    // Both grids' columns fitted to their texts again.
    void setColumnWidths();
    // Printing follows whether there is a schedule to print.
    void allowPrintingIfScheduled();
    // The schedule made again silently: the adjustable rate's box, path, fields and table.
    void recalculate();

    MaskedEdit *edtMortAmt_ = nullptr, *edtIRate_ = nullptr, *edtNumPmts_ = nullptr,
               *edtAmortPayment_ = nullptr, *edtYear_ = nullptr, *edtFromPmt_ = nullptr, *edtToPmt_ = nullptr;
    QComboBox* cbMonth_ = nullptr;
    QPushButton *btnCalculate_ = nullptr, *btnAddExtra_ = nullptr, *btnAnnualMonthly_ = nullptr;
    QFrame* pnlAddExtra_ = nullptr;
    QRadioButton *rbOnePmt_ = nullptr, *rbRangePmts_ = nullptr, *rbAllPmts_ = nullptr;
    QRadioButton* rbYearlyPmts_ = nullptr;
    QComboBox* cbExtraMonth_ = nullptr;
    ChartView* chtAmort_ = nullptr;
    QLabel *lblFromPmt_ = nullptr, *lblToPmt_ = nullptr;
    QTableView *grdAmortization_ = nullptr, *grdAnnualAmortization_ = nullptr;
    StringTableModel *monthlyModel_ = nullptr, *annualModel_ = nullptr;
    FittedColumns *monthlyColumns_ = nullptr, *annualColumns_ = nullptr;
    QWidget* monthly_ = nullptr;  // the monthly grid with its totals under it
    QFrame* pnlAmortTotals_ = nullptr;
    std::array<std::pair<QLabel*, QLabel*>, 5> totals_{};  // caption and value of each total
    // What the grids showed at the last refresh: a refresh that changes nothing keeps the
    // scroll position and selection.
    std::vector<std::vector<std::string>> shownMonthly_, shownAnnual_;

    QCheckBox* cbAdjustable_ = nullptr;
    QFrame* pnlAdjustable_ = nullptr;
    QScrollArea* armScroll_ = nullptr;  // holds pnlAdjustable_
    QComboBox* cbArmPath_ = nullptr;
    QTableView* grdArmRates_ = nullptr;
    ArmRatesModel* armRatesModel_ = nullptr;
    QLabel* lblArmSentence_ = nullptr;
    RateSchedule shownArmRates_;
};
