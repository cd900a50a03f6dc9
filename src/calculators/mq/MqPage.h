#pragma once

#include "shell/CalculatorPage.h"

class MqPage : public CalculatorPage {
    Q_OBJECT
public:
    explicit MqPage(PageHost& host, QWidget* parent = nullptr);
};
