#include "calculators/hsp/HspPage.h"

HspPage::HspPage(PageHost& host, QWidget* parent) : CalculatorPage(CalcId::HSP, host, parent) {}
