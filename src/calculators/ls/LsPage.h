#pragma once

#include "shell/CalculatorPage.h"

class LsPage : public CalculatorPage {
    Q_OBJECT
public:
    explicit LsPage(PageHost& host, QWidget* parent = nullptr);
};
