#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/Money.h"
#include "core/RateSchedule.h"

// No amount of a schedule, a row's or a total, reaches this many dollars (a wider loan is a
// MathError): the schedule's money text of every amount ("$9,999,999,999,999.99") reads back.
inline constexpr double ScheduleAmountLimit = 1e13;

// The level payment the engine uses; the same formula, guards and result as CalcPayment.
double MortgagePayment(int n, double principal, double periodicRate);
// That payment as the borrower pays it, rounded to the cent: the payment of every calculator.
Money LevelPayment(int n, double principal, double periodicRate);

// One row of a schedule. Amounts are dollars (whole cents inside the engine).
struct TPayment {
    int PaymentNumber = 0;
    int Month = 0;  // 1 to 12; -1 in an undated schedule
    int Year = 0;   // 0 in an undated schedule
    double Principal = 0;
    double Interest = 0;
    double TotalPrincipal = 0;
    double TotalInterest = 0;
    double Prepayment = 0;  // extra principal actually applied on this payment
    double Balance = 0;
};

// The payment due on a row: its interest and principal without the prepayment (to the cent).
double DuePayment(const TPayment& row);

// Nine texts of a row: payment number, month, year, then principal, interest, total principal,
// total interest, prepayment and balance as fixed two-decimal numbers right-aligned in 12 characters.
std::array<std::string, 9> FormatPaymentRow(const TPayment& row);

// What a prepayment operation hands back: whether it was applied and, when it was refused, the
// notice for the user (TMortgage::PrepaymentMessage). The engine shows nothing itself; the handler
// of the user's act decides whether the notice is shown.
struct PrepaymentResult {
    bool applied = true;
    std::string notice;                        // empty when applied
    operator bool() const { return applied; }  // NOLINT(google-explicit-constructor): reads as the old bool
};

// The amortization engine: a dated (or undated) month-by-month schedule with prepayments.
// Money is kept in whole cents and the rate as the exact 4-decimal percent of its field, so
// every recomputation from the recorded prepayments gives the same rows. The last payment takes
// whatever principal is left, so every schedule ends owing nothing.
class TMortgage {
public:
    static constexpr const char* PrepaymentMessage =
        "Cannot calculate results of extra payments without new figures.\n"
        "\n"
        "Please use the edit boxes and radio buttons to\n"
        "indicate the amount of your extra payments.";

    TMortgage() = default;  // an empty schedule
    TMortgage(int n, double principal, double annualRate, int periodsPerYear, int startMonth, int startYear);

    // Starts a new schedule (dropping the old rows and prepayments) and computes it.
    // annualRate is a fraction (0.0875 for 8.75 %). n < 1 gives an empty schedule.
    void Create(int n, double principal, double annualRate, int periodsPerYear, int startMonth,
                int startYear);
    // The same, undated, with a level payment of `payment` instead of the formula's (a payment
    // that was typed, or one worked out for another figure); the last payment still pays the
    // loan off, and rows after the payoff are zero rows.
    void CreateWithPayment(int n, double principal, double annualRate, int periodsPerYear, Money payment);
    void Amortize();

    // Prepayment operations. A payment number outside 1..n, a bad range or a negative amount
    // changes nothing and is refused with PrepaymentMessage as the result's notice.
    // After each recomputation a row's prepayment is what was actually applied: on the payoff
    // row only the part needed, after it 0. So the rows alone reproduce the schedule.
    PrepaymentResult SetPrepayment(int k, double amount);
    PrepaymentResult SetPrepaymentRange(int first, int last, double amount);
    PrepaymentResult SetPrepaymentsFrom(int first, double amount);
    // The payments from `first` on that fall in calendar `month` (1 to 12): one a year.
    PrepaymentResult SetPrepaymentsEveryYear(int first, int month, double amount);
    // Sets several prepayments at once and recomputes once; entries naming no payment or with a
    // negative amount are dropped with one notice; the result is refused when any entry was dropped.
    PrepaymentResult SetPrepayments(const std::vector<std::pair<int, double>>& prepayments);
    void ClearPrepayments();

    // An adjustable rate: from each change on, its rate, and the payment worked out again in
    // cents to repay the balance left over the payments left. Empty: the rate of Create
    // throughout, as after Create. Changes outside 1..n are dropped; recomputes. A schedule whose
    // rates would make its totals overflow throws MathError and changes nothing.
    void SetRateSchedule(RateSchedule changes);
    const RateSchedule& RateChanges() const { return rateChanges_; }
    // The annual rate (a fraction) of payment k's interest.
    double RateOf(int k) const;

    int NumberOfPayments() const { return n_; }
    double Payment() const;  // the level payment rounded to cents
    const std::vector<TPayment>& Payments() const { return rows_; }
    // What the first `payments` rows add up to (every row's when it is beyond the schedule): the
    // totals a borrower pays on this schedule in cents.
    struct Sums {
        Money principal;
        Money interest;
        Money paid() const { return principal + interest; }
    };
    Sums SumsThrough(int payments) const;
    Sums Totals() const { return SumsThrough(n_); }

    // What the schedule was created with; the rate as the 4-decimal percent the engine uses.
    double Principal() const;
    double AnnualRate() const;  // a fraction: 0.0875 for 8.75 %
    int PeriodsPerYear() const { return periodsPerYear_; }
    int StartMonth() const { return startMonth_; }
    int StartYear() const { return startYear_; }
    bool IsDated() const;

private:
    // Create with the formula's payment when `payment` is null.
    void create(int n, double principal, double annualRate, int periodsPerYear, int startMonth, int startYear,
                const Money* payment);
    static PrepaymentResult Refuse();  // not applied, with the prepayment message
    // Amortize with the periods per year as an int or, for monthly schedules, a constant.
    template <typename Periods>
    void amortize(Periods periodsPerYear);

    int n_ = 0;
    int periodsPerYear_ = 12;
    int startMonth_ = 0;
    int startYear_ = 0;
    std::int64_t principalCents_ = 0;
    std::int64_t rateMillionths_ = 0;  // ten-thousandths of a percent: 87500 for 8.75 %
    std::int64_t paymentCents_ = 0;
    std::vector<std::int64_t> prepaymentCents_;  // one per row, the amounts Amortize works from
    std::vector<TPayment> rows_;
    RateSchedule rateChanges_;  // in order, within 1..n
};
