#include "calculators/rc/RcPage.h"

RcPage::RcPage(PageHost& host, QWidget* parent) : CalculatorPage(CalcId::RC, host, parent) {}
