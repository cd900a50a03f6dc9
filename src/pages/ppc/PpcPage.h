#pragma once

#include "widgets/CalculatorPage.h"

class ChartView;

class QButtonGroup;
class QPushButton;

class PpcPage : public CalculatorPage {
    Q_OBJECT
public:
    explicit PpcPage(PageHost& host, QWidget* parent = nullptr);

    void enter() override;
    // Leaving a money, rate or count field: CalcPPC with printing on.
    void recalculate();
    void btnPPCClearClick();

protected:
    void refreshControls() override;

private:
    QWidget* createLoanInformation();
    QWidget* createPrepaymentResults();
    void createHiddenChoice(QWidget* parent);
    // After the page was reset by a failed calculation: show it, focus the amount borrowed.

    MaskedEdit* edtPPCAmountBorrowed_ = nullptr;
    MaskedEdit* edtPPCExtraAmount_ = nullptr;
    QPushButton* btnPPCClear_ = nullptr;
    QButtonGroup* choice_ = nullptr;
    ChartView* chtPPC_ = nullptr;
};
