#pragma once

#include <QDate>

#include "calculators/StartDate.h"

// The date taken at start-up; the one place tests set it.
class StartClock {
public:
    static StartDate today();
    static void setTodayForTesting(QDate date);
};
