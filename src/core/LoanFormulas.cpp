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

// The level payment at monthly rate i for the rate search: accurate near i = 0 (expm1, log1p)
// and never trapping, so the search can probe the whole bracket.
double ImpliedPayment(int n, double amount, double i) {
    if (i == 0) {
        return amount / n;
    }
    if (i <= -1) {
        return 0;
    }
    const double paidOff = -std::expm1(-n * std::log1p(i));  // 1 - (1 + i)^-n
    return amount * i / paidOff;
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

    // The implied payment rises strictly with the rate, from 0 near -100 % a month to above
    // the payment at the rate payment / amount, so the one root lies in [lo, hi].
    double lo = -1;
    double hi = 0;
    if (total > financed) {
        lo = 0;
        hi = Checked(payment / financed);
    }
    auto f = [&](double i) { return ImpliedPayment(n, financed, i) - payment; };

    // Brent's method: inverse quadratic and secant steps, bisection when they stall.
    constexpr int kMaxSteps = 200;
    constexpr double kRateTolerance = 1e-18;
    double a = lo, b = hi, c = hi;
    double fa = f(a), fb = f(b), fc = fb;
    double d = b - a, e = d;
    for (int step = 0; step < kMaxSteps; ++step) {
        if ((fb > 0 && fc > 0) || (fb < 0 && fc < 0)) {
            c = a;
            fc = fa;
            d = e = b - a;
        }
        if (std::fabs(fc) < std::fabs(fb)) {
            a = b;
            b = c;
            c = a;
            fa = fb;
            fb = fc;
            fc = fa;
        }
        const double tolerance = 2 * std::numeric_limits<double>::epsilon() * std::fabs(b) + kRateTolerance;
        const double half = (c - b) / 2;
        if (std::fabs(half) <= tolerance || fb == 0) {
            break;
        }
        if (std::fabs(e) >= tolerance && std::fabs(fa) > std::fabs(fb)) {
            const double s = fb / fa;
            double p, q;
            if (a == c) {
                p = 2 * half * s;
                q = 1 - s;
            } else {
                const double qa = fa / fc, r = fb / fc;
                p = s * (2 * half * qa * (qa - r) - (b - a) * (r - 1));
                q = (qa - 1) * (r - 1) * (s - 1);
            }
            if (p > 0) {
                q = -q;
            }
            p = std::fabs(p);
            if (2 * p < std::fmin(3 * half * q - std::fabs(tolerance * q), std::fabs(e * q))) {
                e = d;
                d = p / q;
            } else {
                d = half;
                e = d;
            }
        } else {
            d = half;
            e = d;
        }
        a = b;
        fa = fb;
        b += std::fabs(d) > tolerance ? d : (half > 0 ? tolerance : -tolerance);
        fb = f(b);
    }
    return Checked(b * 1200);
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

double CalcFutureValue(std::string_view frequency, double present, double annualPercent, int months,
                       double deposit) {
    int perYear = 0;
    if (frequency == "Annually") {
        perYear = 1;
    } else if (frequency == "Quarterly") {
        perYear = 4;
    } else if (frequency == "Monthly") {
        perYear = 12;
    } else if (frequency == "Daily") {
        perYear = 365;
    }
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
    return Checked(payment * Quotient(1 - Quotient(1, Power(1 + r, months)), r));
}
