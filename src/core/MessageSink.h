#pragma once

#include <string>

// Where core and the sheets send the few information messages they own (the engine's
// prepayment message, for example). The shell shows them in a message box; tests record them.
class MessageSink {
public:
    virtual ~MessageSink() = default;
    virtual void showInformation(const std::string& text) = 0;
};
