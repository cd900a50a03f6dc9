#include "calculators/rvb/RvbPage.h"

RvbPage::RvbPage(PageHost& host, QWidget* parent) : CalculatorPage(CalcId::RVB, host, parent) {}
