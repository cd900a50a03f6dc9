#pragma once

#include <stdexcept>
#include <string>

// The preferences file could not be written; the text names the file.
class PreferencesWriteError : public std::runtime_error {
public:
    explicit PreferencesWriteError(const std::string& path)
        : std::runtime_error("Unable to write to " + path) {}
};
