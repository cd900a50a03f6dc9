#pragma once

#include "calculators/Recalculation.h"
#include "widgets/CalculatorPage.h"

class ChartView;

class QButtonGroup;
class QPushButton;

class PpcPage : public CalculatorPage {
    Q_OBJECT
public:
    explicit PpcPage(PageHost& host, QWidget* parent = nullptr);

    void enter() override;
    // Leaving a money, rate or count field: printing on, the results, the engine's notices and
    // the error of an impossible input told.
    void recalculate();
    void btnPPCClearClick();

protected:
    void refreshControls() override;

private:
    QWidget* createLoanInformation();
    QWidget* createPrepaymentResults();
    void createHiddenChoice(QWidget* parent);
    // The recalculation of the user's act, its notices shown.
    Recalculation recalculateAndTell();

    MaskedEdit* edtPPCAmountBorrowed_ = nullptr;
    MaskedEdit* edtPPCExtraAmount_ = nullptr;
    QPushButton* btnPPCClear_ = nullptr;
    QButtonGroup* choice_ = nullptr;
    ChartView* chtPPC_ = nullptr;
};
