#pragma once

#include "calculators/PreferencesStore.h"

// The preferences store on the user's preferences file (see PreferencesLocation).
class PreferencesFileStore : public PreferencesStore {
public:
    std::string writeClosingCosts(const ClosingCostDefaults& costs) override;
    std::string writeEscrows(const EscrowCounts& counts) override;
    // The window's own key: the default calculator, written when it is chosen.
    std::string writeDefaultCalc(CalcId calculator);
};
