#include <QTest>

#include <cmath>
#include <functional>

#include "core/ConversionError.h"
#include "core/LoanFormulas.h"
#include "core/MathError.h"

using Call = std::function<double()>;
Q_DECLARE_METATYPE(Call)

class TestLoanFormulas : public QObject {
    Q_OBJECT
private slots:
    void results_data();
    void results();
    void interestRate_data();
    void interestRate();
    void interestRateReproducesPayment_data();
    void interestRateReproducesPayment();
    void principalPaidStopsAtPayoff();
    void mathErrors_data();
    void mathErrors();
    void fractionalYears_data();
    void fractionalYears();
};

// Every formula with its documented values; `tolerance` is how close "about" is.
void TestLoanFormulas::results_data() {
    QTest::addColumn<Call>("call");
    QTest::addColumn<double>("expected");
    QTest::addColumn<double>("tolerance");

    QTest::newRow("payment 30 years at 7.5%")
        << Call([] { return CalcPayment(360, 100000, 0.075 / 12); }) << 699.21 << 0.005;
    QTest::newRow("payment at zero rate")
        << Call([] { return CalcPayment(360, 100000, 0); }) << 100000.0 / 360 << 0.0;
    QTest::newRow("payment without periods")
        << Call([] { return CalcPayment(0, 100000, 0.01); }) << 0.0 << 0.0;
    QTest::newRow("payment of one period")
        << Call([] { return CalcPayment(1, 1000, 0.01); }) << 1010.0 << 1e-9;

    QTest::newRow("term 7.5% 699.21")
        << Call([] { return CalcNumberOfPayments(7.5, 699.21, 100000); }) << 360.01 << 0.005;
    QTest::newRow("term when the payment is below the interest")
        << Call([] { return CalcNumberOfPayments(7.5, 500, 100000); }) << 0.0 << 0.0;
    QTest::newRow("term at zero rate")
        << Call([] { return CalcNumberOfPayments(0, 500, 100000); }) << 200.0 << 0.0;
    QTest::newRow("term of a zero payment")
        << Call([] { return CalcNumberOfPayments(7.5, 0, 100000); }) << 0.0 << 0.0;

    QTest::newRow("loan amount 7.5% 699.21")
        << Call([] { return CalcLoanAmount(360, 0, 7.5, 699.21); }) << 99999.36 << 0.005;
    QTest::newRow("loan amount at zero rate")
        << Call([] { return CalcLoanAmount(360, 5000, 0, 699.21); }) << 360 * 699.21 << 1e-9;
    QTest::newRow("loan amount less a discounted balloon")
        << Call([] { return CalcLoanAmount(12, 1000, 12, 0); }) << -1000 / std::pow(1.01, 12) << 1e-9;

    QTest::newRow("principal paid in one month")
        << Call([] { return CalcPrincipalPaid(1, 100000, 7.5, 699.21); }) << 74.21 << 1e-9;
    QTest::newRow("principal paid over no months")
        << Call([] { return CalcPrincipalPaid(0, 100000, 7.5, 699.21); }) << 0.0 << 0.0;
    QTest::newRow("principal paid over negative months")
        << Call([] { return CalcPrincipalPaid(-3, 100000, 7.5, 699.21); }) << 0.0 << 0.0;

    QTest::newRow("rent one year") << Call([] { return CalcTotalRent(1000, 5, 1); }) << 12000.0 << 0.0;
    QTest::newRow("rent zero years is one year")
        << Call([] { return CalcTotalRent(1000, 5, 0); }) << 12000.0 << 0.0;
    QTest::newRow("rent three rising years")
        << Call([] { return CalcTotalRent(1000, 5, 3); }) << 37830.0 << 1e-9;

    QTest::newRow("earnings two years")
        << Call([] { return CalcInvestmentEarnings(1000, 10, 2); }) << 210.0 << 1e-9;
    QTest::newRow("earnings zero years")
        << Call([] { return CalcInvestmentEarnings(1000, 10, 0); }) << 0.0 << 0.0;
    QTest::newRow("earnings negative years")
        << Call([] { return CalcInvestmentEarnings(1000, 10, -2); }) << 0.0 << 0.0;

    QTest::newRow("future value monthly")
        << Call([] { return CalcFutureValue(Frequency::Monthly, 1000, 12, 12, 0); }) << 1126.83 << 0.005;
    QTest::newRow("future value annually")
        << Call([] { return CalcFutureValue(Frequency::Annually, 1000, 12, 12, 0); }) << 1120.0 << 1e-9;
    QTest::newRow("future value quarterly")
        << Call([] { return CalcFutureValue(Frequency::Quarterly, 1000, 12, 12, 0); })
        << 1000 * std::pow(1.03, 4) << 1e-9;
    QTest::newRow("future value daily")
        << Call([] { return CalcFutureValue(Frequency::Daily, 1000, 12, 12, 0); })
        << 1000 * std::pow(1 + 0.12 / 365, 365) << 1e-9;
    QTest::newRow("future value with deposits")
        << Call([] { return CalcFutureValue(Frequency::Annually, 0, 10, 24, 100); }) << 2520.0 << 1e-9;

    QTest::newRow("present value 7.5% 30 years")
        << Call([] { return CalcPresentValue(699.21, 7.5, 30); }) << 99999.36 << 0.005;
    QTest::newRow("present value of no payment")
        << Call([] { return CalcPresentValue(0, 7.5, 30); }) << 0.0 << 0.0;
    QTest::newRow("present value of no years")
        << Call([] { return CalcPresentValue(699.21, 7.5, 0); }) << 0.0 << 0.0;
    QTest::newRow("present value of no payment at zero rate")
        << Call([] { return CalcPresentValue(0, 0, 30); }) << 0.0 << 0.0;

    // The rate of a payment stream: the level payment's own rate, an uneven stream, and payments
    // that add up to the amount or less.
    QTest::newRow("rate of level payments 7.5%")
        << Call([] { return CalcRateOfPayments(100000, std::vector<double>(360, 699.21)); }) << 7.5 << 0.0005;
    QTest::newRow("rate of one payment of 1010 on 1000")
        << Call([] { return CalcRateOfPayments(1000, {1010}); }) << 12.0 << 1e-9;
    QTest::newRow("rate of a payment and a late payoff") << Call([] {
        return CalcRateOfPayments(1000, {0, 1020.1});
    }) << 12.0 << 1e-9;
    QTest::newRow("rate of payments adding up to the amount") << Call([] {
        return CalcRateOfPayments(1000, {500, 500});
    }) << 0.0 << 0.0;
    QTest::newRow("rate of payments short of the amount")
        << Call([] { return CalcRateOfPayments(1000, {990}); }) << -12.0 << 1e-9;
}

void TestLoanFormulas::results() {
    QFETCH(Call, call);
    QFETCH(double, expected);
    QFETCH(double, tolerance);
    const double actual = call();
    QVERIFY2(std::fabs(actual - expected) <= tolerance,
             qPrintable(QString("got %1, expected %2").arg(actual, 0, 'f', 10).arg(expected, 0, 'f', 10)));
}

void TestLoanFormulas::interestRate_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<double>("amount");
    QTest::addColumn<double>("points");
    QTest::addColumn<double>("payment");
    QTest::addColumn<double>("expected");  // to 4 decimals

    QTest::newRow("30 years of 699.21") << 360 << 100000.0 << 0.0 << 699.21 << 7.4999;
    QTest::newRow("one year of 8675.74") << 12 << 100000.0 << 0.0 << 8675.74 << 7.5000;
    QTest::newRow("30 years of 786.70") << 360 << 100000.0 << 0.0 << 786.70 << 8.7500;
    QTest::newRow("two points raise the rate") << 360 << 100000.0 << 0.02 << 699.21 << 7.7075;
    QTest::newRow("one payment") << 1 << 100000.0 << 0.0 << 100625.0 << 7.5000;
    QTest::newRow("payments add up to the amount") << 360 << 36000.0 << 0.0 << 100.0 << 0.0;
    QTest::newRow("payments add up to less: negative rate") << 12 << 12000.0 << 0.0 << 950.0 << -9.3653;
    QTest::newRow("no payments") << 0 << 100000.0 << 0.0 << 699.21 << 0.0;
    QTest::newRow("no amount") << 360 << 0.0 << 0.0 << 699.21 << 0.0;
    QTest::newRow("all of it in points") << 360 << 100000.0 << 1.0 << 699.21 << 0.0;
    QTest::newRow("no amount and no payment") << 360 << 0.0 << 0.0 << 0.0 << 0.0;
}

void TestLoanFormulas::interestRate() {
    QFETCH(int, n);
    QFETCH(double, amount);
    QFETCH(double, points);
    QFETCH(double, payment);
    QFETCH(double, expected);
    const double rate = CalcInterestRate(n, amount, points, payment);
    QCOMPARE(std::round(rate * 10000) / 10000, expected);
}

// Whatever the term and rate, the payment recomputed from the rate found is the payment given,
// to a thousandth of a cent.
void TestLoanFormulas::interestRateReproducesPayment_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<double>("annualPercent");
    for (int n : {1, 2, 12, 60, 180, 360, 480}) {
        for (double rate : {-60.0, -5.0, 0.01, 0.5, 7.25, 18.0, 99.0, 600.0}) {
            QTest::addRow("%d months at %g%%", n, rate) << n << rate;
        }
    }
}

void TestLoanFormulas::interestRateReproducesPayment() {
    QFETCH(int, n);
    QFETCH(double, annualPercent);
    const double amount = 123456.78;
    const double payment = CalcPayment(n, amount, annualPercent / 1200);
    const double rate = CalcInterestRate(n, amount, 0, payment);
    const double recomputed = CalcPayment(n, amount, rate / 1200);
    QVERIFY2(
        std::fabs(recomputed - payment) < 0.00001,
        qPrintable(QString("rate %1 gives %2 for %3").arg(rate, 0, 'g', 17).arg(recomputed).arg(payment)));
}

// Months after the balance is repaid add nothing, and the last one pays only what is owed.
void TestLoanFormulas::principalPaidStopsAtPayoff() {
    const double payment = CalcPayment(240, 100000, 0.0725 / 12);
    QVERIFY(std::fabs(CalcPrincipalPaid(240, 100000, 7.25, payment) - 100000) < 0.01);
    QVERIFY(std::fabs(CalcPrincipalPaid(300, 100000, 7.25, payment) - 100000) < 0.01);
    QCOMPARE(CalcPrincipalPaid(12, 1000, 12, 5000), 1000.0);
    QCOMPARE(CalcPrincipalPaid(12, 0, 12, 5000), 0.0);
    // A payment below the interest lets the balance grow: the principal paid is negative.
    QVERIFY(CalcPrincipalPaid(12, 100000, 12, 500) < 0);
}

void TestLoanFormulas::mathErrors_data() {
    QTest::addColumn<Call>("call");
    QTest::newRow("future value at zero rate")
        << Call([] { return CalcFutureValue(Frequency::Monthly, 1000, 0, 12, 0); });
    QTest::newRow("future value of an unknown frequency")
        << Call([] { return CalcFutureValue(ParseFrequency("monthly"), 1000, 12, 12, 0); });
    QTest::newRow("payment at -100% a period") << Call([] { return CalcPayment(360, 100000, -1); });
    QTest::newRow("payment overflows") << Call([] { return CalcPayment(2000, 100000, -0.5); });
    QTest::newRow("term at -1200% a year") << Call([] { return CalcNumberOfPayments(-1200, 100, 1000); });
    QTest::newRow("term of an overflowing amount")
        << Call([] { return CalcNumberOfPayments(0, 1e-300, 1e300); });
    QTest::newRow("loan amount overflows") << Call([] { return CalcLoanAmount(100000, 0, 12, 100); });
    QTest::newRow("rate of a negative amount")
        << Call([] { return CalcInterestRate(360, -100000, 0, 699.21); });
    QTest::newRow("rate of a negative payment")
        << Call([] { return CalcInterestRate(360, 100000, 0, -699.21); });
    QTest::newRow("rate of a zero payment") << Call([] { return CalcInterestRate(360, 100000, 0, 0); });
    QTest::newRow("rate with more than all in points")
        << Call([] { return CalcInterestRate(360, 100000, 1.5, 699.21); });
    QTest::newRow("rate of a negative count")
        << Call([] { return CalcInterestRate(-360, 100000, 0, 699.21); });
    QTest::newRow("rate of payments on no amount")
        << Call([] { return CalcRateOfPayments(0, std::vector<double>(12, 100)); });
    QTest::newRow("rate of a negative payment in the stream") << Call([] {
        return CalcRateOfPayments(1000, {600, -10, 600});
    });
    QTest::newRow("rate of no payment") << Call([] { return CalcRateOfPayments(1000, {}); });
    QTest::newRow("rent overflows") << Call([] { return CalcTotalRent(1e300, 100, 2000); });
    QTest::newRow("earnings overflow") << Call([] { return CalcInvestmentEarnings(1e300, 100, 2000); });
}

void TestLoanFormulas::mathErrors() {
    QFETCH(Call, call);
    QVERIFY_THROWS_EXCEPTION(MathError, call());
}

void TestLoanFormulas::fractionalYears_data() {
    QTest::addColumn<Call>("call");
    QTest::newRow("rent over 2.5 years") << Call([] { return CalcTotalRent(1000, 5, 2.5); });
    QTest::newRow("rent over 0.5 years") << Call([] { return CalcTotalRent(1000, 5, 0.5); });
    QTest::newRow("earnings over 2.5 years") << Call([] { return CalcInvestmentEarnings(1000, 10, 2.5); });
    QTest::newRow("earnings over endless years")
        << Call([] { return CalcInvestmentEarnings(1000, 10, INFINITY); });
}

void TestLoanFormulas::fractionalYears() {
    QFETCH(Call, call);
    QVERIFY_THROWS_EXCEPTION(ConversionError, call());
}

QTEST_APPLESS_MAIN(TestLoanFormulas)
#include "tst_loanformulas.moc"
