#pragma once

#include <stdexcept>
#include <string>

// A floating-point operation that has no valid result: division by zero, an invalid operation
// (the logarithm of a negative number, 0/0) or an overflow. The window's error report shows
// its own fixed message for these, whatever the text.
class MathError : public std::runtime_error {
public:
    explicit MathError(const std::string& what = "Invalid floating point operation")
        : std::runtime_error(what) {}
};
