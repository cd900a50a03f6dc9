#include "calculators/ls/LsPage.h"

LsPage::LsPage(PageHost& host, QWidget* parent) : CalculatorPage(CalcId::LS, host, parent) {}
