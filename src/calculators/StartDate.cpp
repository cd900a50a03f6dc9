#include "calculators/StartDate.h"

#include <stdexcept>

#include "core/NumberText.h"

StartDate StartDateOf(int year, int month) {
    if (month < 1 || month > 12)
        throw std::out_of_range("month must be 1 to 12");
    const auto i = static_cast<std::size_t>(month - 1);
    return StartDate{std::string(ShortMonthNames[i]), std::string(LongMonthNames[i]), year};
}
