#include "core/Money.h"

#include <cmath>

#include "core/NumberText.h"

Money Money::FromDollars(double dollars) {
    if (!std::isfinite(dollars) || !(std::fabs(dollars) * 100 <= static_cast<double>(MaxCents)))
        throw MathError();
    // RoundToDecimals is the rule the fields round by; what it returns is a whole number of cents
    // up to the last bit, so llround only removes the binary noise of the multiplication.
    return FromCents(std::llround(RoundToDecimals(dollars, 2) * 100));
}

Money operator*(std::int64_t count, Money a) {
    std::int64_t product = 0;
    if (__builtin_mul_overflow(count, a.cents_, &product))
        throw MathError();
    return Money::FromCents(product);
}
