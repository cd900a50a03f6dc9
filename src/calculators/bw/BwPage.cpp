#include "calculators/bw/BwPage.h"

BwPage::BwPage(PageHost& host, QWidget* parent) : CalculatorPage(CalcId::BW, host, parent) {}
