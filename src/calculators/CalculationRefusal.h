#pragma once

#include <stdexcept>
#include <string>

// A calculation the user asked for that cannot be made, told in the calculator's own words
// ("Cannot calculate using the values you entered.  Please try again."). The window shows the
// text as it stands when the user's own act raised it.
class CalculationRefusal : public std::runtime_error {
public:
    explicit CalculationRefusal(const std::string& message) : std::runtime_error(message) {}
};
