#include "calculators/InputError.h"

#include "calculators/FieldRanges.h"
#include "core/MaskedValue.h"

void RequireInRange(std::initializer_list<const MaskedValue*> inputs) {
    for (const MaskedValue* v : inputs) {
        const auto range = RangeOf(v->name());
        if (range && !range->contains(v->value()))
            throw InputError(v->name(), "must be from " + range->rangeText(), true);
    }
}

void ClearResults(std::initializer_list<MaskedValue*> results) {
    for (MaskedValue* v : results)
        v->clear();
}
