#pragma once

#include <string_view>
#include <vector>

// The loan formulas every calculator calls. Pure functions on doubles: no rounding, no state.
// Periodic rates are plain fractions (annual percent / 1200 for monthly payments); the others
// take the annual percent. Where no valid result exists they throw MathError; a year count
// with a fraction throws ConversionError.

// Number of monthly payments (not rounded) that repay `amount` with `payment`.
double CalcNumberOfPayments(double annualPercent, double payment, double amount);

// Level payment per period of `principal` over `n` periods at `periodicRate`.
double CalcPayment(int n, double principal, double periodicRate);

// Loan amount (present value) that `n` monthly payments repay, less the discounted final balance.
double CalcLoanAmount(int n, double finalBalance, double annualPercent, double payment);

// Annual percent rate that `n` payments of `payment` imply for `amount` less `points` (a fraction):
// the one rate above -100 % whose level payment is `payment`, negative when the payments add up to
// less than the amount. 0 when n is 0 or nothing is financed; a negative count, amount or a
// payment that is not positive implies no rate (MathError).
double CalcInterestRate(int n, double amount, double points, double payment);

// Annual percent rate at which `payments`, one a month with the first a month after the loan,
// repay `amount`: 1200 times the monthly rate i with the sum of payments[k] / (1 + i)^(k + 1)
// equal to `amount`. Negative when the payments add up to less than the amount. MathError for an
// amount that is not positive, a negative payment or no positive one.
double CalcRateOfPayments(double amount, const std::vector<double>& payments);

// Principal repaid over `n` months from `balance`; stops once the balance is repaid.
double CalcPrincipalPaid(int n, double balance, double annualPercent, double payment);

// Total rent over whole `years`, rising by `increasePercent` each year.
double CalcTotalRent(double rent, double increasePercent, double years);

// Earnings above `amount` compounded yearly at `ratePercent` over whole `years`.
double CalcInvestmentEarnings(double amount, double ratePercent, double years);

// How often interest is compounded; the value is the number of periods a year.
enum class Frequency { Annually = 1, Quarterly = 4, Monthly = 12, Daily = 365 };

// The frequency named "Annually", "Quarterly", "Monthly" or "Daily"; MathError for any other text.
Frequency ParseFrequency(std::string_view text);

// Value after `months` of `present` compounded by `frequency` plus monthly deposits.
double CalcFutureValue(Frequency frequency, double present, double annualPercent, int months, double deposit);

// Present value of `years` of monthly payments.
double CalcPresentValue(double payment, double annualPercent, double years);
