#pragma once

#include <string>

#include "calculators/PreferredValues.h"

// The preferences file as the pages see it: the sections the closing-cost panels write.
// The window provides the one store on the user's file; a write that fails says why in its
// result, so a page shows a message and keeps the values it has.
class PreferencesStore {
public:
    virtual ~PreferencesStore() = default;
    // Each returns the reason when the file could not be written, empty when it was.
    virtual std::string writeClosingCosts(const ClosingCostDefaults& costs) = 0;
    virtual std::string writeEscrows(const EscrowCounts& counts) = 0;
};
