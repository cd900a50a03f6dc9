#pragma once

#include <exception>
#include <string>
#include <vector>

// What one recalculation of a calculator leaves to its caller. The recalculation itself is
// silent: it computes what it can, blanks what it cannot and hands back why. Only the handler of
// the user's own act (Calculate, Enter, leaving an edited field) turns that into a message, so a
// reset, a document or a visit to the page never shows one.
struct Recalculation {
    // The first input or math error met; null when every result was computed.
    std::exception_ptr error;
    // What the engine has to tell the user (the prepayment notice, say), in order.
    std::vector<std::string> notices;

    bool computed() const { return !error; }
    // For the handler of a user's act: the error goes on to the window's error report.
    void raise() const {
        if (error)
            std::rethrow_exception(error);
    }
};
