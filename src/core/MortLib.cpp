#include "core/MortLib.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <type_traits>

#include "core/LoanFormulas.h"
#include "core/MathError.h"
#include "core/Money.h"

namespace {

// Every amount of a schedule, a row's or a total, stays below ScheduleAmountLimit, so its money
// text reads back in full; far beyond any field, and balance times rate stays exact in 128 bits.
constexpr std::int64_t kMaxCents = static_cast<std::int64_t>(ScheduleAmountLimit * 100) - 1;
constexpr double kMaxRateMillionths = 1e15;

std::int64_t DollarsToCents(double dollars) {
    if (!(std::fabs(dollars) * 100 <= static_cast<double>(kMaxCents))) {
        throw MathError();
    }
    return Money::FromDollars(dollars).cents();
}

double CentsToDollars(std::int64_t cents) {
    return Money::FromCents(cents).dollars();
}

// Prepayments above any balance act alike (they pay the loan off), so they are capped.
std::int64_t PrepaymentToCents(double dollars) {
    if (dollars * 100 >= static_cast<double>(kMaxCents)) {
        return kMaxCents;
    }
    return Money::FromDollars(dollars).cents();
}

bool ValidPrepayment(double amount) {
    return std::isfinite(amount) && amount >= 0;
}

// balance * rate / (1,000,000 * periodsPerYear) in whole cents. Periods is int, or a constant
// for monthly schedules, where the compiler divides by multiplying.
template <typename Periods>
std::int64_t Interest(std::int64_t balance, std::int64_t rateMillionths, Periods periodsPerYear) {
    if constexpr (std::is_same_v<Periods, int>) {
        return Money::Share(Money::FromCents(balance), rateMillionths,
                            std::int64_t{1'000'000} * periodsPerYear)
            .cents();
    } else {
        return Money::Share(Money::FromCents(balance), rateMillionths,
                            std::integral_constant<std::int64_t, 1'000'000 * Periods::value>())
            .cents();
    }
}

// The level payment, in cents, that repays `balance` over `payments` payments at `rate`; it
// always covers the first interest, so the balance never grows.
template <typename Periods>
std::int64_t PaymentOver(int payments, std::int64_t balance, std::int64_t rate, Periods periodsPerYear) {
    const double periodicRate = static_cast<double>(rate) / 1e6 / static_cast<int>(periodsPerYear);
    std::int64_t cents =
        Money::FromDollars(CalcPayment(payments, CentsToDollars(balance), periodicRate)).cents();
    if (balance > 0 && rate > 0)
        cents = std::max(cents, Interest(balance, rate, periodsPerYear));
    return cents;
}

}  // namespace

double MortgagePayment(int n, double principal, double periodicRate) {
    return CalcPayment(n, principal, periodicRate);
}

Money LevelPayment(int n, double principal, double periodicRate) {
    return Money::FromDollars(MortgagePayment(n, principal, periodicRate));
}

double DuePayment(const TPayment& row) {
    return CentsToDollars(DollarsToCents(row.Principal) + DollarsToCents(row.Interest) -
                          DollarsToCents(row.Prepayment));
}

std::array<std::string, 9> FormatPaymentRow(const TPayment& row) {
    auto integer = [](int value) {
        char text[16];
        auto result = std::to_chars(text, text + sizeof text, value);
        return std::string(text, result.ptr);
    };
    auto money = [](double value) {
        char text[400];
        auto result = std::to_chars(text, text + sizeof text, value + 0.0, std::chars_format::fixed, 2);
        std::string digits(text, result.ptr);
        // Wider numbers keep every digit: the grids read these texts back as numbers.
        if (digits.size() < 12) {
            digits.insert(0, 12 - digits.size(), ' ');
        }
        return digits;
    };
    return {integer(row.PaymentNumber), integer(row.Month),    integer(row.Year),
            money(row.Principal),       money(row.Interest),   money(row.TotalPrincipal),
            money(row.TotalInterest),   money(row.Prepayment), money(row.Balance)};
}

TMortgage::TMortgage(int n, double principal, double annualRate, int periodsPerYear, int startMonth,
                     int startYear) {
    Create(n, principal, annualRate, periodsPerYear, startMonth, startYear);
}

void TMortgage::Create(int n, double principal, double annualRate, int periodsPerYear, int startMonth,
                       int startYear) {
    create(n, principal, annualRate, periodsPerYear, startMonth, startYear, nullptr);
}

void TMortgage::CreateWithPayment(int n, double principal, double annualRate, int periodsPerYear,
                                  Money payment) {
    create(n, principal, annualRate, periodsPerYear, 0, 0, &payment);
}

void TMortgage::create(int n, double principal, double annualRate, int periodsPerYear, int startMonth,
                       int startYear, const Money* payment) {
    // Everything is checked before anything changes, so a failed Create keeps the old schedule.
    if (periodsPerYear <= 0 || !std::isfinite(annualRate) ||
        !(std::fabs(annualRate) * 1e6 <= kMaxRateMillionths)) {
        throw MathError();
    }
    const std::int64_t principalCents = DollarsToCents(principal);
    // The rate field holds a percent with 4 decimals; the engine works with exactly that decimal.
    const std::int64_t rateMillionths = std::llround(annualRate * 1e6);
    const int rows = n < 1 ? 0 : n;
    std::int64_t paymentCents = 0;
    if (rows > 0) {
        const double periodicRate = static_cast<double>(rateMillionths) / 1e6 / periodsPerYear;
        paymentCents = payment != nullptr
                           ? payment->cents()
                           : LevelPayment(rows, CentsToDollars(principalCents), periodicRate).cents();
        if (!(std::abs(paymentCents) <= kMaxCents)) {
            throw MathError();
        }
        // The exact payment always covers the first month's interest; keep a rounding slip of
        // the floating-point formula (possible only for huge terms) from letting the balance grow.
        if (principalCents > 0 && rateMillionths > 0) {
            const std::int64_t firstInterest = Interest(principalCents, rateMillionths, periodsPerYear);
            paymentCents = std::max(paymentCents, firstInterest);
        }
        // No row's interest exceeds the payment or the principal, so this bounds the totals.
        const std::int64_t largest = std::max(paymentCents < 0 ? -paymentCents : paymentCents,
                                              principalCents < 0 ? -principalCents : principalCents);
        if (static_cast<money_detail::Wide>(rows) * (largest + 1) > kMaxCents) {
            throw MathError();
        }
    }

    n_ = rows;
    periodsPerYear_ = periodsPerYear;
    startMonth_ = startMonth;
    startYear_ = startYear;
    principalCents_ = principalCents;
    rateMillionths_ = rateMillionths;
    paymentCents_ = paymentCents;
    rows_.assign(static_cast<std::size_t>(rows), TPayment{});
    prepaymentCents_.assign(static_cast<std::size_t>(rows), 0);
    rateChanges_.clear();
    Amortize();
}

void TMortgage::Amortize() {
    if (periodsPerYear_ == 12) {
        amortize(std::integral_constant<int, 12>());
    } else {
        amortize(periodsPerYear_);
    }
}

template <typename Periods>
void TMortgage::amortize(Periods periodsPerYear) {
    const bool dated = IsDated();
    int month = dated ? startMonth_ : -1;
    int year = dated ? startYear_ : 0;
    std::int64_t balance = principalCents_;
    std::int64_t totalPrincipal = 0;
    std::int64_t totalInterest = 0;
    std::int64_t rate = rateMillionths_;
    std::int64_t payment = paymentCents_;
    auto change = rateChanges_.begin();

    for (int k = 0; k < n_; ++k) {
        TPayment& row = rows_[static_cast<std::size_t>(k)];
        std::int64_t& prepayment = prepaymentCents_[static_cast<std::size_t>(k)];
        row.PaymentNumber = k + 1;
        if (dated && k > 0) {
            month = month % 12 + 1;
            if (month == 1) {
                ++year;
            }
        }
        row.Month = month;
        row.Year = year;

        std::int64_t principal = 0;
        std::int64_t interest = 0;
        if (change != rateChanges_.end() && change->fromPayment == k + 1) {
            rate = change->rate;
            ++change;
            if (balance != 0)
                payment = PaymentOver(n_ - k, balance, rate, periodsPerYear);
        }
        if (balance == 0) {
            prepayment = 0;  // nothing left to prepay
        } else {
            interest = Interest(balance, rate, periodsPerYear);
            const std::int64_t regular = payment - interest;
            if (regular + prepayment > balance) {
                principal = balance;
                // Only the part of the prepayment the payoff needed was applied.
                prepayment = balance > regular ? balance - regular : 0;
            } else if (k == n_ - 1) {
                // The last payment pays the loan off: the rounded level payment leaves a few
                // cents (or a wider gap for a negative amortization) that it takes up here.
                principal = balance;
            } else {
                principal = regular + prepayment;
            }
            balance -= principal;
        }
        totalPrincipal += principal;
        totalInterest += interest;

        row.Principal = CentsToDollars(principal);
        row.Interest = CentsToDollars(interest);
        row.TotalPrincipal = CentsToDollars(totalPrincipal);
        row.TotalInterest = CentsToDollars(totalInterest);
        row.Prepayment = CentsToDollars(prepayment);
        row.Balance = CentsToDollars(balance);
    }
}

PrepaymentResult TMortgage::Refuse() {
    return {false, PrepaymentMessage};
}

PrepaymentResult TMortgage::SetPrepayment(int k, double amount) {
    return SetPrepaymentRange(k, k, amount);
}

PrepaymentResult TMortgage::SetPrepaymentRange(int first, int last, double amount) {
    if (first < 1 || first > last || last > n_ || !ValidPrepayment(amount)) {
        return Refuse();
    }
    const std::int64_t cents = PrepaymentToCents(amount);
    for (int k = first; k <= last; ++k) {
        prepaymentCents_[static_cast<std::size_t>(k - 1)] = cents;
    }
    Amortize();
    return {};
}

PrepaymentResult TMortgage::SetPrepaymentsFrom(int first, double amount) {
    return SetPrepaymentRange(first, n_, amount);
}

PrepaymentResult TMortgage::SetPrepaymentsEveryYear(int first, int month, double amount) {
    if (first < 1 || first > n_ || month < 1 || month > 12 || !IsDated() || !ValidPrepayment(amount)) {
        return Refuse();
    }
    const std::int64_t cents = PrepaymentToCents(amount);
    for (int k = first; k <= n_; ++k) {
        if (rows_[static_cast<std::size_t>(k - 1)].Month == month) {
            prepaymentCents_[static_cast<std::size_t>(k - 1)] = cents;
        }
    }
    Amortize();
    return {};
}

PrepaymentResult TMortgage::SetPrepayments(const std::vector<std::pair<int, double>>& prepayments) {
    bool allValid = true;
    bool changed = false;
    for (const auto& [k, amount] : prepayments) {
        if (k < 1 || k > n_ || !ValidPrepayment(amount)) {
            allValid = false;
            continue;
        }
        prepaymentCents_[static_cast<std::size_t>(k - 1)] = PrepaymentToCents(amount);
        changed = true;
    }
    if (changed) {
        Amortize();
    }
    return allValid ? PrepaymentResult{} : Refuse();
}

void TMortgage::ClearPrepayments() {
    for (auto& cents : prepaymentCents_) {
        cents = 0;
    }
    Amortize();
}

TMortgage::Sums TMortgage::SumsThrough(int payments) const {
    if (payments < 1 || rows_.empty()) {
        return {};
    }
    const TPayment& row = rows_[static_cast<std::size_t>(std::min(payments, n_) - 1)];
    return {Money::FromDollars(row.TotalPrincipal), Money::FromDollars(row.TotalInterest)};
}

void TMortgage::SetRateSchedule(RateSchedule changes) {
    RateSchedule ordered = OrderedRateSchedule(std::move(changes), n_);
    // As in Create: no row's interest exceeds the interest of the principal at the highest rate,
    // and the balance never grows, so this bounds every total.
    std::int64_t highest = rateMillionths_;
    for (const RateChange& c : ordered) {
        if (!(c.rate >= 0 && static_cast<double>(c.rate) <= kMaxRateMillionths))
            throw MathError();
        highest = std::max(highest, c.rate);
    }
    const std::int64_t principal = principalCents_ < 0 ? -principalCents_ : principalCents_;
    const std::int64_t interest = Interest(principal, highest, periodsPerYear_);
    if (static_cast<money_detail::Wide>(n_) * (interest + 1) + principal > kMaxCents)
        throw MathError();
    rateChanges_ = std::move(ordered);
    Amortize();
}

double TMortgage::RateOf(int k) const {
    return static_cast<double>(RateOfPayment(rateChanges_, rateMillionths_, k)) / 1e6;
}

double TMortgage::Payment() const {
    return CentsToDollars(paymentCents_);
}

double TMortgage::Principal() const {
    return CentsToDollars(principalCents_);
}

double TMortgage::AnnualRate() const {
    return static_cast<double>(rateMillionths_) / 1e6;
}

bool TMortgage::IsDated() const {
    return startMonth_ >= 1 && startMonth_ <= 12 && startYear_ > 0;
}
