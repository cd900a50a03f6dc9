#pragma once

#include "calculators/PreferredValues.h"

// The two sets of values a calculator can be reset to.
enum class ValueSet { Zero, Samples };

// The set the stored DefaultValueSet names: 0 the zero values, anything else the samples.
inline ValueSet PreferredValueSet(const PreferredValues& prefs) {
    return prefs.DefaultValueSet == 0 ? ValueSet::Zero : ValueSet::Samples;
}
