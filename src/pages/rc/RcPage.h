#pragma once

#include "widgets/CalculatorPage.h"

class ChartView;
class QLabel;
class QPushButton;
class QStackedWidget;

// The refinancing calculator: the current loan, the new loan and what refinancing saves by the
// time of sale, with the itemized closing-cost panel in place of the results while it is open.
class RcPage : public CalculatorPage {
    Q_OBJECT
public:
    explicit RcPage(PageHost& host, QWidget* parent = nullptr);

    void enter() override;

    void btnCalcFeesClick();
    void btnCloseClosingCostsClick();
    void btnClearClosingCostsClick();

protected:
    void refreshControls() override;

private:
    QWidget* createColumns();
    QWidget* createClosingCostPanel();
    void calcRefi();
    void calcClosingCosts(bool lastFee);

    QLabel* lblSell_ = nullptr;
    QStackedWidget* body_ = nullptr;
    QWidget* columns_ = nullptr;
    QWidget* pnlClosingCosts_ = nullptr;
    QPushButton* btnCalcFees_ = nullptr;
    QPushButton* btnCloseClosingCosts_ = nullptr;
    QPushButton* btnClearClosingCosts_ = nullptr;
    MaskedEdit* edtOldLoan_ = nullptr;
    MaskedEdit* edtNewInterestRate_ = nullptr;
    MaskedEdit* edtRefiClosingCosts_ = nullptr;
    MaskedEdit* edtMonthsUntilSell_ = nullptr;
    MaskedEdit* edtDiscountPoints_ = nullptr;
    MaskedEdit* edtRefiBreakEven_ = nullptr;
    QLabel* lblRefiBreakEven_ = nullptr;
    ChartView* chtRC_ = nullptr;
};
