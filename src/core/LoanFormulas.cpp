#include "core/LoanFormulas.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "core/ConversionError.h"
#include "core/MathError.h"

namespace {

// The processor would trap these; doubles just turn into inf or NaN, so every result is checked.
double Checked(double value) {
    if (!std::isfinite(value)) {
        throw MathError();
    }
    return value;
}

double Quotient(double numerator, double denominator) {
    if (denominator == 0) {
        throw MathError();
    }
    return Checked(numerator / denominator);
}

double Ln(double x) {
    if (!(x > 0)) {
        throw MathError();
    }
    return std::log(x);
}

// base^k as exp(k * ln(base)), the way every formula here takes its powers. Overflow is an
// error; underflow to 0 is not.
double Power(double base, double k) {
    return Checked(std::exp(Checked(k * Ln(base))));
}

// A year count must be a whole number, as if typed into an integer field.
int WholeYears(double years) {
    if (std::isfinite(years) && years == std::trunc(years) && years >= std::numeric_limits<int>::min() &&
        years <= std::numeric_limits<int>::max()) {
        return static_cast<int>(years);
    }
    char text[64];
    auto [end, ec] = std::to_chars(text, text + sizeof text, years);
    std::string shown = ec == std::errc() ? std::string(text, end) : std::string("?");
    throw ConversionError("'" + shown + "' is not a valid integer value");
}

// (1 + i)^-n and 1 - (1 + i)^-n for the rate search. Usually by squaring, a few multiplications
// where exp and log would cost most of a step, with the rounding of 1 + i carried to first
// order; near i = 0, where 1 - (1 + i)^-n would cancel, through expm1 and log1p.
struct Discounting {
    double discount;
    double paidOff;
};

Discounting DiscountingOf(int n, double i) {
    if (n * std::fabs(i) < 0.5) {
        const double paidOff = -std::expm1(-n * std::log1p(i));
        return {1 - paidOff, paidOff};
    }
    const double base = 1 + i;
    const double lost = std::fabs(i) < 1 ? i - (base - 1) : 1 - (base - i);
    double power = 1;
    double square = base;
    for (unsigned k = static_cast<unsigned>(n); k != 0; k >>= 1) {
        if (k & 1) {
            power *= square;
        }
        square *= square;
    }
    const double discount = 1 / (power * (1 + n * lost / base));
    return {discount, 1 - discount};
}

}  // namespace

double CalcNumberOfPayments(double annualPercent, double payment, double amount) {
    if (payment == 0) {
        return 0;
    }
    const double r = annualPercent / 1200;
    if (r == 0) {
        return Quotient(amount, payment);
    }
    const double x = 1 - Quotient(r * amount, payment);
    if (x <= 0) {
        return 0;  // the payment does not cover the first month's interest
    }
    const double years = Quotient(Ln(x), -12 * Ln(1 + r));
    return Checked(years * 12);
}

double CalcPayment(int n, double principal, double periodicRate) {
    if (n == 0) {
        return 0;
    }
    if (periodicRate == 0) {
        return Quotient(principal, n);
    }
    return Quotient(principal * periodicRate, 1 - Power(1 + periodicRate, -static_cast<double>(n)));
}

double CalcLoanAmount(int n, double finalBalance, double annualPercent, double payment) {
    if (annualPercent == 0) {
        return Checked(static_cast<double>(n) * payment);
    }
    const double r = annualPercent / 1200;
    const double grown = Power(1 + r, n);
    const double discount = Power(1 + r, -static_cast<double>(n));
    return Checked(-discount * Quotient(payment + r * finalBalance - payment * grown, r));
}

double CalcInterestRate(int n, double amount, double points, double payment) {
    const double financed = amount * (1 - points);
    if (n == 0 || financed == 0) {
        return 0;
    }
    // No number of payments, no financed amount and no payment stream that is not positive
    // implies a rate.
    if (n < 0 || !std::isfinite(financed) || !std::isfinite(payment) || financed < 0 || payment <= 0) {
        throw MathError();
    }
    const double total = static_cast<double>(n) * payment;
    if (total == financed) {
        return 0;
    }

    // The implied payment amount * i / (1 - (1 + i)^-n) rises strictly with the monthly rate i
    // and is convex in it, from 0 near -100 % a month to above the payment at i = payment /
    // amount, so the one root lies in [lo, hi].
    double lo = -1;
    double hi = 0;
    double rate = 0;
    if (total > financed) {
        lo = 0;
        hi = Checked(payment / financed);
        // The tangent at rate 0 meets the payment at or above the root, as does hi; Newton steps
        // from the right of the root of a rising convex curve stay right of it.
        rate = std::fmin(hi, 2 * (total / financed - 1) / (n + 1));
    }

    // Newton steps, each narrowing the bracket; bisection where a step would leave it.
    constexpr int kMaxSteps = 200;
    constexpr double kRelativeTolerance = 64 * std::numeric_limits<double>::epsilon();
    constexpr double kRateTolerance = 1e-18;
    double previousStep = 0;
    for (int step = 0; step < kMaxSteps; ++step) {
        double newtonStep;
        bool above;
        if (rate == 0) {
            const double gap = financed / n - payment;
            if (gap == 0) {
                break;
            }
            above = gap > 0;
            newtonStep = gap / (financed * (n + 1) / (2.0 * n));
        } else {
            // The implied payment less the payment, times 1 - v, and its slope's matching form.
            const auto [v, paidOff] = DiscountingOf(n, rate);
            const double gap = financed * rate - payment * paidOff;
            if (gap == 0) {
                break;
            }
            above = (gap > 0) == (paidOff > 0);
            newtonStep = gap * (1 + rate) * paidOff / (financed * ((1 + rate) * paidOff - rate * n * v));
        }
        if (above) {
            hi = rate;
        } else {
            lo = rate;
        }
        double next = rate - newtonStep;
        const bool newton = next > lo && next < hi;  // false for NaN too
        if (!newton) {
            next = lo + (hi - lo) / 2;
        }
        const double tolerance = kRelativeTolerance * std::fabs(next) + kRateTolerance;
        bool done = std::fabs(next - rate) <= tolerance || hi - lo <= tolerance;
        // Once the steps shrink quadratically, the error left after this one is about
        // step^3 / previous^2: no need to evaluate once more to see it is within tolerance.
        if (newton && std::fabs(newtonStep) < std::fabs(previousStep) / 4) {
            const double s = std::fabs(newtonStep);
            done = done || s * s * s <= tolerance * previousStep * previousStep;
        }
        previousStep = newton ? newtonStep : 0;
        rate = next;
        if (done) {
            break;
        }
    }
    return Checked(rate * 1200);
}

double CalcRateOfPayments(double amount, const std::vector<double>& payments) {
    double total = 0;
    for (double p : payments) {
        if (!(p >= 0) || !std::isfinite(p))
            throw MathError();
        total += p;
    }
    if (!(amount > 0) || !std::isfinite(amount) || !(total > 0))
        throw MathError();
    if (total == amount)
        return 0;
    // The present value falls strictly as the monthly rate rises. At total / amount - 1 it is at
    // most total / (1 + i) = amount; at (total / amount)^(1/n) - 1 it is at least
    // total / (1 + i)^n = amount. So the root lies between that bound and 0.
    const double n = static_cast<double>(payments.size());
    double lo = 0, hi = 0;
    if (total > amount)
        hi = Checked(total / amount - 1);
    else
        lo = Checked(std::pow(total / amount, 1 / n) - 1);
    auto presentValue = [&](double rate) {
        const double v = 1 / (1 + rate);
        double discount = 1, sum = 0;
        for (double p : payments) {
            discount *= v;
            sum += p * discount;
        }
        return sum;
    };
    for (int step = 0; step < 200; ++step) {
        const double mid = lo + (hi - lo) / 2;
        if (mid <= lo || mid >= hi)
            break;
        (presentValue(mid) > amount ? lo : hi) = mid;
    }
    return Checked((lo + (hi - lo) / 2) * 1200);
}

double CalcPrincipalPaid(int n, double balance, double annualPercent, double payment) {
    const double r = annualPercent / 1200;
    double total = 0;
    for (int k = 0; k < n && balance > 0; ++k) {
        const double interest = r * balance;
        double principal = payment - interest;
        if (principal > balance) {
            principal = balance;  // the last payment only clears what is still owed
        }
        total += principal;
        balance -= principal;
        Checked(balance);
    }
    return Checked(total);
}

double CalcTotalRent(double rent, double increasePercent, double years) {
    const int count = WholeYears(years);
    const double firstYear = Checked(12 * rent);
    if (years == 1 || count <= 1) {
        return firstYear;
    }
    const double growth = 1 + increasePercent / 100;
    double yearly = firstYear;
    double total = firstYear;
    for (int year = 2; year <= count; ++year) {
        yearly = Checked(yearly * growth);
        total = Checked(total + yearly);
    }
    return total;
}

double CalcInvestmentEarnings(double amount, double ratePercent, double years) {
    const int count = WholeYears(years);
    const double g = ratePercent / 100;
    double earnings = 0;
    for (int year = 0; year < count; ++year) {
        const double e = Checked(amount * g);
        earnings = Checked(earnings + e);
        amount = Checked(amount + e);
    }
    return earnings;
}

Frequency ParseFrequency(std::string_view text) {
    if (text == "Annually")
        return Frequency::Annually;
    if (text == "Quarterly")
        return Frequency::Quarterly;
    if (text == "Monthly")
        return Frequency::Monthly;
    if (text == "Daily")
        return Frequency::Daily;
    // No compounding period: the growth per period would divide by zero.
    throw MathError();
}

double CalcFutureValue(Frequency frequency, double present, double annualPercent, int months,
                       double deposit) {
    const int perYear = static_cast<int>(frequency);
    const double a = annualPercent / 100;
    const double periods = static_cast<double>(perYear) * months / 12;
    const double growth = 1 + Quotient(a, perYear);
    const double factor = Power(growth, periods);
    return Checked(present * factor + Quotient(factor - 1, a) * (12 * deposit));
}

double CalcPresentValue(double payment, double annualPercent, double years) {
    if (payment == 0 || years == 0) {
        return 0;
    }
    const double r = annualPercent / 1200;
    const double months = 12 * years;
    if (r == 0)
        return Checked(payment * months);  // a loan without interest
    return Checked(payment * Quotient(1 - Quotient(1, Power(1 + r, months)), r));
}
