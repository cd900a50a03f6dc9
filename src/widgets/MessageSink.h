#pragma once

#include <string>

// Where the pages, the page kit and the services send the information messages of the user's
// own acts (an engine's notice, a chart saved, ...). The window shows them in a message box;
// tests record them. Calculations never do: they hand their notices back.
class MessageSink {
public:
    virtual ~MessageSink() = default;
    virtual void showInformation(const std::string& text) = 0;
};
