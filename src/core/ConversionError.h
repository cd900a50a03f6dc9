#pragma once

#include <stdexcept>
#include <string>

// Text that does not convert to the number asked for.
class ConversionError : public std::runtime_error {
public:
    explicit ConversionError(const std::string& what) : std::runtime_error(what) {}
};
