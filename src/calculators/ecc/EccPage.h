#pragma once

#include "shell/CalculatorPage.h"

class EccPage : public CalculatorPage {
    Q_OBJECT
public:
    explicit EccPage(PageHost& host, QWidget* parent = nullptr);
};
