#include "calculators/ecc/EccPage.h"

EccPage::EccPage(PageHost& host, QWidget* parent) : CalculatorPage(CalcId::ECC, host, parent) {}
