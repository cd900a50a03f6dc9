#pragma once

#include "shell/CalculatorPage.h"

class HspPage : public CalculatorPage {
    Q_OBJECT
public:
    explicit HspPage(PageHost& host, QWidget* parent = nullptr);
};
