#include "calculators/mq/MqPage.h"

MqPage::MqPage(PageHost& host, QWidget* parent) : CalculatorPage(CalcId::MQ, host, parent) {}
