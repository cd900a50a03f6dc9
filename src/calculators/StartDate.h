#pragma once

#include <string>

// The month and year taken once at start-up; the resets put them into the month and year
// controls. Tests build one for a fixed date.
struct StartDate {
    std::string shortMonth;  // "Jan" ... "Dec"
    std::string longMonth;   // "January" ... "December"
    int year = 0;
};

// The English month texts of month 1 to 12 of that year; throws std::out_of_range otherwise.
StartDate StartDateOf(int year, int month);
