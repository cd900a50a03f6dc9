#pragma once

#include <stdexcept>
#include <string>

// A document that cannot be read or written. The text says why, without the file's name
// ("line 20 ("abc") is not a number"); the commands put "Cannot open house.qlm: " before it.
class DocumentError : public std::runtime_error {
public:
    explicit DocumentError(const std::string& reason, int line = 0)
        : std::runtime_error(reason), line_(line) {}

    // The line of the document that failed, 1-based; 0 when no single line is to blame.
    int line() const { return line_; }

private:
    int line_;
};
