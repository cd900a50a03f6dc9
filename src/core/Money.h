#pragma once

#include <compare>
#include <cstdint>

#include "core/MathError.h"

// An amount of money in whole cents. Payments are rounded to cents where they are computed, and
// a total adds the rounded amounts it is made of, so a total always equals its parts to the cent.
//
// The program has one rounding rule for money: halves away from zero (so halves up for every
// positive amount), after the value is first taken to 15 significant digits, the same rule by
// which every money field and text rounds what it shows. FromDollars and Share apply it.
class Money {
public:
    // Ten thousand times the largest amount a field takes: two amounts always add up without
    // wrapping. Beyond it an amount is the overflow it is (MathError).
    static constexpr std::int64_t MaxCents = 1'000'000'000'000'000'000;

    constexpr Money() = default;
    static constexpr Money FromCents(std::int64_t cents) {
        checkRange(cents);
        return Money(cents);
    }
    // Rounds to the cent. A non-finite amount or one beyond MaxCents throws MathError.
    static Money FromDollars(double dollars);
    // amount * numerator / denominator rounded to the cent, exactly (the interest of a balance).
    // Denominator is an integer type or a std::integral_constant, which lets the compiler divide
    // by a constant. denominator > 0.
    template <typename Denominator>
    static Money Share(Money amount, std::int64_t numerator, Denominator denominator);

    constexpr std::int64_t cents() const { return cents_; }
    constexpr double dollars() const { return static_cast<double>(cents_) / 100; }

    friend constexpr auto operator<=>(Money, Money) = default;
    friend constexpr bool operator==(Money, Money) = default;

    constexpr Money operator-() const { return Money(-cents_); }
    friend constexpr Money operator+(Money a, Money b) { return FromCents(a.cents_ + b.cents_); }
    friend constexpr Money operator-(Money a, Money b) { return FromCents(a.cents_ - b.cents_); }
    // So many equal payments; the count is a count of payments, never big enough to wrap.
    friend Money operator*(std::int64_t count, Money a);
    Money& operator+=(Money other) { return *this = *this + other; }
    Money& operator-=(Money other) { return *this = *this - other; }

private:
    constexpr explicit Money(std::int64_t cents) : cents_(cents) {}
    static constexpr void checkRange(std::int64_t cents) {
        if (cents > MaxCents || cents < -MaxCents)
            throw MathError();
    }

    std::int64_t cents_ = 0;
};

namespace money_detail {

__extension__ typedef __int128 Wide;

// numerator / denominator to a whole number, halves away from zero; denominator > 0.
template <typename Int, typename Denominator>
constexpr Int RoundedQuotient(Int numerator, Denominator denominator) {
    const Int d = static_cast<Int>(denominator);
    const Int magnitude = numerator < 0 ? -numerator : numerator;
    const Int quotient = (2 * magnitude + d) / (2 * d);
    return numerator < 0 ? -quotient : quotient;
}

}  // namespace money_detail

template <typename Denominator>
Money Money::Share(Money amount, std::int64_t numerator, Denominator denominator) {
    // Realistic products stay within 64 bits, which is several times faster than 128.
    constexpr std::int64_t narrowLimit = std::int64_t{1} << 61;
    std::int64_t product = 0;
    if (!__builtin_mul_overflow(amount.cents_, numerator, &product) && product < narrowLimit &&
        product > -narrowLimit && static_cast<std::int64_t>(denominator) < narrowLimit)
        return FromCents(money_detail::RoundedQuotient(product, denominator));
    const money_detail::Wide wide = static_cast<money_detail::Wide>(amount.cents_) * numerator;
    const money_detail::Wide quotient =
        money_detail::RoundedQuotient(wide, static_cast<money_detail::Wide>(denominator));
    if (quotient > MaxCents || quotient < -MaxCents)
        throw MathError();
    return Money(static_cast<std::int64_t>(quotient));
}
