#include "app/PreferencesFileStore.h"

#include "preferences/PreferencesFile.h"
#include "preferences/PreferencesLocation.h"
#include "preferences/PreferencesWriteError.h"

namespace {

template <class Write>
std::string Written(Write write) {
    try {
        write(PreferencesLocation::fileToWrite());
    } catch (const PreferencesWriteError& error) {
        return error.what();
    }
    return {};
}

}  // namespace

std::string PreferencesFileStore::writeClosingCosts(const ClosingCostDefaults& costs) {
    return Written([&costs](const std::string& path) { WriteClosingCosts(costs, path); });
}

std::string PreferencesFileStore::writeEscrows(const EscrowCounts& counts) {
    return Written([&counts](const std::string& path) { WriteEscrows(counts, path); });
}

std::string PreferencesFileStore::writeDefaultCalc(CalcId calculator) {
    return Written([calculator](const std::string& path) { WriteDefaultCalc(calculator, path); });
}
