#pragma once

#include "widgets/CalculatorPage.h"

class ChartView;

// Rent versus buy: renting and investing the down payment against buying with the rent as the
// loan payment. Every field recomputes the page when it is left.
class RvbPage : public CalculatorPage {
    Q_OBJECT
public:
    explicit RvbPage(PageHost& host, QWidget* parent = nullptr);

    void enter() override;

protected:
    void refreshControls() override;

private:
    void calcRVB();

    MaskedEdit* edtRVBMonthlyRent_ = nullptr;
    ChartView* chtRVB_ = nullptr;
};
