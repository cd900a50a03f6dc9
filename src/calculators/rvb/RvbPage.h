#pragma once

#include "shell/CalculatorPage.h"

class RvbPage : public CalculatorPage {
    Q_OBJECT
public:
    explicit RvbPage(PageHost& host, QWidget* parent = nullptr);
};
