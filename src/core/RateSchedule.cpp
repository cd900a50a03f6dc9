#include "core/RateSchedule.h"

#include <algorithm>

std::int64_t FullyIndexedRate(const ArmTerms& t) {
    const std::int64_t sum = t.index + t.margin;
    const std::int64_t steps =
        sum >= 0 ? (sum + RateStep / 2) / RateStep : -((-sum + RateStep / 2) / RateStep);
    return steps * RateStep;
}

std::int64_t HighestRate(const ArmTerms& t) {
    return t.initialRate + t.lifetimeCap;
}

std::int64_t LowestRate(const ArmTerms& t) {
    return std::min(t.floor > 0 ? t.floor : t.margin, HighestRate(t));
}

std::vector<int> ChangePayments(const ArmTerms& t, int payments) {
    std::vector<int> changes;
    if (t.fixedMonths < 1 || t.adjustMonths < 1)
        return changes;
    for (long long k = static_cast<long long>(t.fixedMonths) + 1; k <= payments; k += t.adjustMonths)
        changes.push_back(static_cast<int>(k));
    return changes;
}

RateSchedule CappedRateSchedule(const ArmTerms& t, ArmPath path, int payments) {
    const std::int64_t lowest = LowestRate(t);
    const std::int64_t highest = HighestRate(t);
    const std::int64_t indexed = std::clamp(FullyIndexedRate(t), lowest, highest);
    RateSchedule schedule;
    std::int64_t rate = t.initialRate;
    bool first = true;
    for (int k : ChangePayments(t, payments)) {
        const std::int64_t cap = first ? t.firstCap : t.periodicCap;
        first = false;
        std::int64_t target = indexed;
        if (path == ArmPath::WorstCase)
            target = highest;
        else if (path == ArmPath::BestCase)
            target = lowest;
        rate = std::clamp(target, rate - cap, rate + cap);
        // An initial rate outside the limits is brought inside them by the change.
        rate = std::clamp(rate, lowest, highest);
        schedule.push_back({k, rate});
    }
    return schedule;
}

RateSchedule OrderedRateSchedule(std::vector<RateChange> changes, int payments) {
    // A stable sort keeps entries for the same payment in their given order; the last one wins.
    std::stable_sort(changes.begin(), changes.end(),
                     [](const RateChange& a, const RateChange& b) { return a.fromPayment < b.fromPayment; });
    RateSchedule schedule;
    for (const RateChange& change : changes) {
        if (change.fromPayment < 1 || change.fromPayment > payments)
            continue;
        if (!schedule.empty() && schedule.back().fromPayment == change.fromPayment)
            schedule.back() = change;
        else
            schedule.push_back(change);
    }
    return schedule;
}

std::int64_t RateOfPayment(const RateSchedule& changes, std::int64_t initialRate, int k) {
    auto after = std::upper_bound(changes.begin(), changes.end(), k,
                                  [](int payment, const RateChange& c) { return payment < c.fromPayment; });
    return after == changes.begin() ? initialRate : std::prev(after)->rate;
}
