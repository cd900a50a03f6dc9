#pragma once

#include "shell/CalculatorPage.h"

class AmortPage : public CalculatorPage {
    Q_OBJECT
public:
    explicit AmortPage(PageHost& host, QWidget* parent = nullptr);
};
