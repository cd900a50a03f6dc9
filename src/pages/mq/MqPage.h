#pragma once

#include "widgets/CalculatorPage.h"

// The mortgage qualifier: incomes and debts of borrower and co-borrower, the qualifying ratios and
// three rate and term scenarios.
class MqPage : public CalculatorPage {
    Q_OBJECT
public:
    explicit MqPage(PageHost& host, QWidget* parent = nullptr);

    void enter() override;
    // The user's edits of the first rate (not text set by code).
    void edtMQir1Change(const QString& text);

private:
    void calc();

    MaskedEdit* edtIncome1_ = nullptr;
};
