#include "calculators/amort/AmortPage.h"

AmortPage::AmortPage(PageHost& host, QWidget* parent) : CalculatorPage(CalcId::Amort, host, parent) {}
