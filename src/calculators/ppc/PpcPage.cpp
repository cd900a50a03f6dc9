#include "calculators/ppc/PpcPage.h"

PpcPage::PpcPage(PageHost& host, QWidget* parent) : CalculatorPage(CalcId::PPC, host, parent) {}
