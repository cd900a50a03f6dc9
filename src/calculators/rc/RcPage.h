#pragma once

#include "shell/CalculatorPage.h"

class RcPage : public CalculatorPage {
    Q_OBJECT
public:
    explicit RcPage(PageHost& host, QWidget* parent = nullptr);
};
