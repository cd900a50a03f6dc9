#pragma once

#include "shell/CalculatorPage.h"

class BwPage : public CalculatorPage {
    Q_OBJECT
public:
    explicit BwPage(PageHost& host, QWidget* parent = nullptr);
};
