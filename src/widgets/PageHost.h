#pragma once

#include "calculators/CalculatorId.h"

class MessageSink;
class PreferencesStore;
struct CalculatorState;

// What a calculator page needs of the main window.
class PageHost {
public:
    virtual ~PageHost() = default;
    virtual CalculatorState& state() = 0;
    virtual CalcId currentCalculator() const = 0;
    virtual void AllowPrinting() = 0;
    virtual void DisallowPrinting() = 0;
    // Information messages (shown in a message box by the main window).
    virtual MessageSink& messages() = 0;
    // The preferences file, for what a page keeps there itself.
    virtual PreferencesStore& preferences() = 0;
    // The user changed something on a page (an edited input, a choice, a button's act).
    virtual void markModified() {}
};
