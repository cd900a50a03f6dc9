#pragma once

#include "calculators/CalculatorId.h"

class CalculatorPage;
class PageHost;

// Builds the page of a calculator; nullptr for the main menu, which the window builds itself.
// The one place that knows every page class, so the window includes none of them.
CalculatorPage* CreatePage(CalcId id, PageHost& host);
