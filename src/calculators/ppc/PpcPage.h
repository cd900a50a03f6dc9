#pragma once

#include "shell/CalculatorPage.h"

class PpcPage : public CalculatorPage {
    Q_OBJECT
public:
    explicit PpcPage(PageHost& host, QWidget* parent = nullptr);
};
