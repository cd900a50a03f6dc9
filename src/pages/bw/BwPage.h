#pragma once

#include "widgets/CalculatorPage.h"

class BwPage : public CalculatorPage {
    Q_OBJECT
public:
    explicit BwPage(PageHost& host, QWidget* parent = nullptr);

    void enter() override;
    // Leaving a money or count field: printing on, the results, and the error of an impossible
    // input told.
    void recalculate();

private:
    MaskedEdit* edtMortgageAmount_ = nullptr;
};
