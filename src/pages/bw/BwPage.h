#pragma once

#include "widgets/CalculatorPage.h"

class BwPage : public CalculatorPage {
    Q_OBJECT
public:
    explicit BwPage(PageHost& host, QWidget* parent = nullptr);

    void enter() override;
    // Leaving a money or count field: CalcBW, printing on, and the focus back to the loan amount
    // when a math error reset the page.
    void recalculate();

private:
    MaskedEdit* edtMortgageAmount_ = nullptr;
};
