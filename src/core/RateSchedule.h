#pragma once

#include <cstdint>
#include <vector>

// The rates of an adjustable-rate loan after its initial period. Rates are in millionths of the
// annual fraction, the unit of the engine and of a rate field's four decimals: 60000 for 6 %.

// From payment `fromPayment` on, the loan pays `rate`, until the next change.
struct RateChange {
    int fromPayment = 0;
    std::int64_t rate = 0;

    friend bool operator==(const RateChange&, const RateChange&) = default;
};

// Changes in order of payment number, no two on the same payment.
using RateSchedule = std::vector<RateChange>;

// How the rates after the initial period are found.
enum class ArmPath {
    IndexAsTyped,  // each change moves toward the fully indexed rate as far as its limit allows
    WorstCase,     // each change rises by its limit until the lifetime limit
    BestCase,      // each change falls by its limit until the lowest rate
    Custom,        // the borrower's own changes, no limits
};
inline constexpr int ArmPathCount = 4;

// What the note of an adjustable-rate loan says, rates in millionths.
struct ArmTerms {
    std::int64_t initialRate = 0;
    int fixedMonths = 0;   // payments at the initial rate
    int adjustMonths = 0;  // payments between later changes
    std::int64_t index = 0;
    std::int64_t margin = 0;
    std::int64_t firstCap = 0;     // most the first change may move the rate
    std::int64_t periodicCap = 0;  // most each later change may move it
    std::int64_t lifetimeCap = 0;  // most the rate may ever rise over the initial rate
    std::int64_t floor = 0;        // the lowest rate; 0 means the margin
};

inline constexpr std::int64_t RateStep = 1250;  // 0.125 %

// Index plus margin to the nearest 0.125 % (halves up).
std::int64_t FullyIndexedRate(const ArmTerms& terms);
// The floor, or the margin when no floor is given; never above the highest rate.
std::int64_t LowestRate(const ArmTerms& terms);
// The initial rate plus the lifetime limit.
std::int64_t HighestRate(const ArmTerms& terms);

// The payment numbers at which the rate may change within `payments`: the first after the
// initial period, then every adjustMonths payments.
std::vector<int> ChangePayments(const ArmTerms& terms, int payments);

// The changes of a capped path (not Custom) over a loan of `payments` payments: one at each
// change payment, even when the rate stays the same, since the payment is worked out again on
// the balance left at every change.
RateSchedule CappedRateSchedule(const ArmTerms& terms, ArmPath path, int payments);

// The borrower's changes in order, each payment number once (the later entry of a payment given
// twice wins), those outside 1 to `payments` left out.
RateSchedule OrderedRateSchedule(std::vector<RateChange> changes, int payments);

// The rate of payment k (1-based) under `changes`, `initialRate` before the first of them.
std::int64_t RateOfPayment(const RateSchedule& changes, std::int64_t initialRate, int k);
