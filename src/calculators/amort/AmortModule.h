#pragma once

#include "calculators/CalculatorModule.h"

const CalculatorModule& AmortModule();
