#include "calculators/StartClock.h"

namespace {
QDate& fixedToday() {
    static QDate date;
    return date;
}
}  // namespace

StartDate StartClock::today() {
    QDate d = fixedToday().isValid() ? fixedToday() : QDate::currentDate();
    return StartDateOf(d.year(), d.month());
}

void StartClock::setTodayForTesting(QDate date) {
    fixedToday() = date;
}
