#include <QTest>

#include <cmath>
#include <string>
#include <vector>

#include "core/MathError.h"
#include "core/MortLib.h"

namespace {

// The sample loan: 100,000 at 8.75 % over 30 years, first payment January 2000.
TMortgage SampleLoan() {
    return TMortgage(360, 100000, 0.0875, 12, 1, 2000);
}

const TPayment& Row(const TMortgage& m, int paymentNumber) {
    return m.Payments().at(static_cast<std::size_t>(paymentNumber - 1));
}

// Empty when both schedules are the same to the cent in every field.
QString Difference(const std::vector<TPayment>& a, const std::vector<TPayment>& b) {
    if (a.size() != b.size()) {
        return QString("%1 rows against %2").arg(a.size()).arg(b.size());
    }
    for (std::size_t k = 0; k < a.size(); ++k) {
        const TPayment& x = a[k];
        const TPayment& y = b[k];
        if (x.PaymentNumber != y.PaymentNumber || x.Month != y.Month || x.Year != y.Year ||
            x.Principal != y.Principal || x.Interest != y.Interest || x.TotalPrincipal != y.TotalPrincipal ||
            x.TotalInterest != y.TotalInterest || x.Prepayment != y.Prepayment || x.Balance != y.Balance) {
            return QString("row %1 differs: principal %2/%3, prepayment %4/%5, balance %6/%7")
                .arg(k + 1)
                .arg(x.Principal)
                .arg(y.Principal)
                .arg(x.Prepayment)
                .arg(y.Prepayment)
                .arg(x.Balance)
                .arg(y.Balance);
        }
    }
    return {};
}

int RowsWithMoney(const TMortgage& m) {
    int count = 0;
    for (const TPayment& row : m.Payments()) {
        count += row.Principal != 0 || row.Interest != 0;
    }
    return count;
}

// After the payoff every row is a zero row that repeats the totals of the payoff row.
void VerifyZeroRowsAfter(const TMortgage& m, int payoff) {
    const TPayment& last = Row(m, payoff);
    QCOMPARE(last.Balance, 0.0);
    for (int k = payoff + 1; k <= m.NumberOfPayments(); ++k) {
        const TPayment& row = Row(m, k);
        QCOMPARE(row.Principal, 0.0);
        QCOMPARE(row.Interest, 0.0);
        QCOMPARE(row.Prepayment, 0.0);
        QCOMPARE(row.Balance, 0.0);
        QCOMPARE(row.TotalPrincipal, last.TotalPrincipal);
        QCOMPARE(row.TotalInterest, last.TotalInterest);
    }
}

enum class Operation { Single, Range, From, EveryYear };

}  // namespace

Q_DECLARE_METATYPE(Operation)

class TestMortLib : public QObject {
    Q_OBJECT
private slots:
    void scheduleWithoutPrepayments();
    void lastPaymentPaysOff_data();
    void lastPaymentPaysOff();
    void givenPayment();
    void prepaymentsOnTheFirstTwelvePayments();
    void prepaymentOnEveryPayment();
    void prepaymentLargerThanTheBalance();
    void prepaymentEveryYear();
    void halvesRoundUp_data();
    void halvesRoundUp();
    void rateIsTheFourDecimalPercent();
    void reproducibleFromRecordedPrepayments_data();
    void reproducibleFromRecordedPrepayments();
    void badPrepaymentsChangeNothing_data();
    void badPrepaymentsChangeNothing();
    void bulkPrepayments();
    void clearAndCreateDropPrepayments();
    void calendar_data();
    void calendar();
    void zeroPrincipal();
    void emptySchedule_data();
    void emptySchedule();
    void invalidLoanKeepsTheOldSchedule_data();
    void invalidLoanKeepsTheOldSchedule();
    void formatPaymentRow();
};

void TestMortLib::scheduleWithoutPrepayments() {
    const TMortgage m = SampleLoan();
    QCOMPARE(m.NumberOfPayments(), 360);
    QCOMPARE(m.Payments().size(), std::size_t(360));
    QCOMPARE(m.Payment(), 786.70);
    const TPayment& first = Row(m, 1);
    QCOMPARE(first.PaymentNumber, 1);
    QCOMPARE(first.Interest, 729.17);
    QCOMPARE(first.Principal, 57.53);
    QCOMPARE(first.Balance, 99942.47);
    QCOMPARE(first.TotalPrincipal, 57.53);
    QCOMPARE(first.TotalInterest, 729.17);
    // The rounded payment falls 97 cents short; the last payment takes them and pays the loan off.
    const TPayment& last = Row(m, 360);
    QCOMPARE(last.PaymentNumber, 360);
    QCOMPARE(last.Principal, 781.97);
    QCOMPARE(last.Interest, 5.70);
    QCOMPARE(last.Balance, 0.0);
    QCOMPARE(last.TotalInterest, 183212.97);
    QCOMPARE(last.TotalPrincipal, 100000.0);
    QCOMPARE(RowsWithMoney(m), 360);
}

// Whether the rounded payment falls short of the loan or overpays it, the last row ends at 0.
void TestMortLib::lastPaymentPaysOff_data() {
    QTest::addColumn<double>("amount");
    QTest::addColumn<double>("rate");
    QTest::addColumn<int>("n");
    QTest::addColumn<double>("lastPrepayment");
    QTest::addColumn<double>("principal");
    QTest::addColumn<double>("interest");
    QTest::newRow("payment short by cents") << 100000.0 << 0.0875 << 360 << 0.0 << 781.97 << 5.70;
    QTest::newRow("payment overpays") << 1000.0 << 0.06 << 12 << 0.0 << 85.60 << 0.43;
    QTest::newRow("prepayment on the last payment") << 100000.0 << 0.0875 << 360 << 0.5 << 781.97 << 5.70;
}

void TestMortLib::lastPaymentPaysOff() {
    QFETCH(double, amount);
    QFETCH(double, rate);
    QFETCH(int, n);
    QFETCH(double, lastPrepayment);
    QFETCH(double, principal);
    QFETCH(double, interest);
    for (int month : {1, 0}) {  // dated and undated
        TMortgage m(n, amount, rate, 12, month, month * 2000);
        if (lastPrepayment > 0)
            QVERIFY(m.SetPrepayment(n, lastPrepayment));
        const TPayment& last = Row(m, n);
        QCOMPARE(last.Principal, principal);
        QCOMPARE(last.Interest, interest);
        QCOMPARE(last.Prepayment, lastPrepayment);
        QCOMPARE(last.Balance, 0.0);
        QCOMPARE(last.TotalPrincipal, amount);
        QVERIFY(Row(m, n - 1).Balance > 0);
    }
}

// A schedule of a payment that was typed: the loan is paid off by whichever payment gets there,
// and the sums are what the rows add up to.
void TestMortLib::givenPayment() {
    TMortgage m;
    m.CreateWithPayment(360, 100000, 0.0875, 12, Money::FromCents(100000));
    QCOMPARE(m.Payment(), 1000.00);
    int payoff = 0;
    Money paid;
    for (const TPayment& row : m.Payments()) {
        paid += Money::FromDollars(row.Principal) + Money::FromDollars(row.Interest);
        if (payoff == 0 && row.Balance == 0)
            payoff = row.PaymentNumber;
    }
    QVERIFY(payoff > 100 && payoff < 360);
    VerifyZeroRowsAfter(m, payoff);
    QCOMPARE(m.Totals().principal, Money::FromCents(10'000'000));
    QCOMPARE(m.Totals().paid(), paid);
    QCOMPARE(m.SumsThrough(1).interest, Money::FromCents(72917));
    QCOMPARE(m.SumsThrough(1).paid(), Money::FromCents(100000));
    QCOMPARE(m.SumsThrough(0).paid(), Money());
    // The sample loan's own payment gives its own schedule.
    m.CreateWithPayment(360, 100000, 0.0875, 12, Money::FromCents(78670));
    QCOMPARE(m.Totals().interest, Money::FromCents(18'321'297));
    QCOMPARE(Difference(m.Payments(), TMortgage(360, 100000, 0.0875, 12, 0, 0).Payments()), QString());
}

void TestMortLib::prepaymentsOnTheFirstTwelvePayments() {
    TMortgage m = SampleLoan();
    QVERIFY(m.SetPrepaymentRange(1, 12, 5000));
    QCOMPARE(Row(m, 1).Principal, 5057.53);
    QCOMPARE(Row(m, 1).Prepayment, 5000.0);
    QCOMPARE(Row(m, 1).Balance, 94942.47);
    QCOMPARE(Row(m, 12).Prepayment, 5000.0);
    QCOMPARE(Row(m, 12).Balance, 36815.52);
    QCOMPARE(Row(m, 12).TotalInterest, 6255.92);
    QCOMPARE(Row(m, 13).Prepayment, 0.0);
    QCOMPARE(Row(m, 13).Principal, 518.25);

    QCOMPARE(RowsWithMoney(m), 70);
    const TPayment& payoff = Row(m, 70);
    QCOMPARE(payoff.PaymentNumber, 70);
    QCOMPARE(payoff.Month, 10);
    QCOMPARE(payoff.Year, 2005);
    QCOMPARE(payoff.Principal, 351.73);
    QCOMPARE(payoff.Prepayment, 0.0);  // the regular payment alone more than covers it
    QCOMPARE(payoff.TotalPrincipal, 100000.0);
    QVERIFY(Row(m, 69).Balance > 0);
    VerifyZeroRowsAfter(m, 70);
}

void TestMortLib::prepaymentOnEveryPayment() {
    TMortgage m = SampleLoan();
    QVERIFY(m.SetPrepaymentsFrom(1, 100));
    QCOMPARE(RowsWithMoney(m), 238);
    QVERIFY(Row(m, 237).Balance > 0);
    QCOMPARE(Row(m, 237).Prepayment, 100.0);
    const TPayment& payoff = Row(m, 238);
    QCOMPARE(payoff.TotalInterest, 110882.68);
    QCOMPARE(payoff.TotalPrincipal, 100000.0);
    // The payoff row records only the part of the 100 that the balance needed.
    const double regularPart = m.Payment() - payoff.Interest;
    QVERIFY(payoff.Prepayment >= 0 && payoff.Prepayment <= 100);
    QCOMPARE(payoff.Prepayment, std::max(0.0, std::round((payoff.Principal - regularPart) * 100) / 100));
    VerifyZeroRowsAfter(m, 238);
}

void TestMortLib::prepaymentLargerThanTheBalance() {
    TMortgage m = SampleLoan();
    const double owed = Row(m, 9).Balance;
    QVERIFY(m.SetPrepayment(10, 1e9));
    const TPayment& payoff = Row(m, 10);
    QCOMPARE(payoff.Principal, owed);
    QCOMPARE(payoff.Balance, 0.0);
    QCOMPARE(payoff.Prepayment, std::round((owed - (m.Payment() - payoff.Interest)) * 100) / 100);
    QCOMPARE(payoff.TotalPrincipal, 100000.0);
    VerifyZeroRowsAfter(m, 10);
}

// 1,000 every December from the first payment on: one prepayment a year, the loan repaid in
// February 2021 (payment 254) with 62,803.25 less interest than the 183,212.97 of the plain loan.
void TestMortLib::prepaymentEveryYear() {
    TMortgage m = SampleLoan();
    QVERIFY(m.SetPrepaymentsEveryYear(1, 12, 1000));
    for (const TPayment& row : m.Payments()) {
        if (row.Balance > 0)
            QCOMPARE(row.Prepayment, row.Month == 12 ? 1000.0 : 0.0);
    }
    const TPayment& payoff = Row(m, 254);
    QVERIFY(Row(m, 253).Balance > 0);
    QCOMPARE(payoff.Balance, 0.0);
    QCOMPARE(payoff.Month, 2);
    QCOMPARE(payoff.Year, 2021);
    QCOMPARE(payoff.TotalInterest, 120409.72);
    VerifyZeroRowsAfter(m, 254);

    // From a later payment on, the earlier Decembers keep nothing; undated schedules have no months.
    QVERIFY(m.SetPrepaymentsEveryYear(13, 12, 0));
    QVERIFY(m.SetPrepaymentsEveryYear(20, 6, 500));
    QCOMPARE(Row(m, 18).Prepayment, 0.0);
    QCOMPARE(Row(m, 30).Prepayment, 500.0);
    TMortgage undated(360, 100000, 0.0875, 12, 0, 0);
    QVERIFY(!undated.SetPrepaymentsEveryYear(1, 12, 1000));
}

// Interest is whole cents with halves rounded up, exactly, whatever the binary value of the rate.
void TestMortLib::halvesRoundUp_data() {
    QTest::addColumn<double>("principal");
    QTest::addColumn<double>("annualRate");
    QTest::addColumn<double>("interest");
    QTest::newRow("100.50 at 12% owes 100.5 cents") << 100.50 << 0.12 << 1.01;
    QTest::newRow("10.50 at 12% owes 10.5 cents") << 10.50 << 0.12 << 0.11;
    QTest::newRow("1,001.00 at 6% owes 500.5 cents") << 1001.00 << 0.06 << 5.01;
    QTest::newRow("99.99 at 12% owes 99.99 cents") << 99.99 << 0.12 << 1.00;
    QTest::newRow("10.49 at 12% owes 10.49 cents") << 10.49 << 0.12 << 0.10;
}

void TestMortLib::halvesRoundUp() {
    QFETCH(double, principal);
    QFETCH(double, annualRate);
    QFETCH(double, interest);
    const TMortgage m(12, principal, annualRate, 12, 0, 0);
    QCOMPARE(Row(m, 1).Interest, interest);
}

// The engine works with the rate its field shows: a percent with 4 decimals.
void TestMortLib::rateIsTheFourDecimalPercent() {
    const TMortgage exact = SampleLoan();
    const TMortgage noisy(360, 100000, 0.0875 + 3e-9, 12, 1, 2000);
    QCOMPARE(noisy.AnnualRate(), 0.0875);
    QVERIFY2(Difference(exact.Payments(), noisy.Payments()).isEmpty(),
             qPrintable(Difference(exact.Payments(), noisy.Payments())));
    const TMortgage finer(360, 100000, 0.087551, 12, 1, 2000);
    QCOMPARE(finer.AnnualRate(), 0.087551);
}

void TestMortLib::reproducibleFromRecordedPrepayments_data() {
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<double>("amount");
    QTest::newRow("5000 on payments 1 to 12") << 1 << 12 << 5000.0;
    QTest::newRow("100 on every payment") << 1 << 360 << 100.0;
    QTest::newRow("1,000 from payment 200") << 200 << 360 << 1000.0;
    QTest::newRow("paid off by one large prepayment") << 30 << 30 << 250000.0;
    QTest::newRow("20,000 on payments 5 to 9 ends inside the range") << 5 << 9 << 20000.0;
    QTest::newRow("odd cents on the last payments") << 355 << 360 << 0.37;
}

// Re-creating the loan from the prepayments the rows show gives the same schedule, whether they
// are applied at once or one payment at a time, and recomputing changes nothing.
void TestMortLib::reproducibleFromRecordedPrepayments() {
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(double, amount);
    TMortgage m = SampleLoan();
    QVERIFY(m.SetPrepaymentRange(first, last, amount));
    const std::vector<TPayment> shown = m.Payments();

    std::vector<std::pair<int, double>> recorded;
    for (const TPayment& row : shown) {
        if (row.Prepayment != 0) {
            recorded.emplace_back(row.PaymentNumber, row.Prepayment);
        }
    }
    TMortgage atOnce = SampleLoan();
    QVERIFY(atOnce.SetPrepayments(recorded));
    QVERIFY2(Difference(shown, atOnce.Payments()).isEmpty(),
             qPrintable(Difference(shown, atOnce.Payments())));

    TMortgage oneByOne = SampleLoan();
    for (const auto& [k, cents] : recorded) {
        QVERIFY(oneByOne.SetPrepayment(k, cents));
    }
    QVERIFY2(Difference(shown, oneByOne.Payments()).isEmpty(),
             qPrintable(Difference(shown, oneByOne.Payments())));

    m.Amortize();
    QVERIFY2(Difference(shown, m.Payments()).isEmpty(), qPrintable(Difference(shown, m.Payments())));
}

void TestMortLib::badPrepaymentsChangeNothing_data() {
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<double>("amount");
    QTest::newRow("single beyond the last payment") << Operation::Single << 361 << 0 << 100.0;
    QTest::newRow("single payment 0") << Operation::Single << 0 << 0 << 100.0;
    QTest::newRow("single negative amount") << Operation::Single << 5 << 0 << -100.0;
    QTest::newRow("single amount not a number") << Operation::Single << 5 << 0 << double(NAN);
    QTest::newRow("range starting at 0") << Operation::Range << 0 << 12 << 100.0;
    QTest::newRow("range ending beyond the last payment") << Operation::Range << 350 << 361 << 100.0;
    QTest::newRow("range reversed") << Operation::Range << 12 << 1 << 100.0;
    QTest::newRow("range negative") << Operation::Range << -5 << -1 << 100.0;
    QTest::newRow("range negative amount") << Operation::Range << 1 << 12 << -0.01;
    QTest::newRow("range endless amount") << Operation::Range << 1 << 12 << double(INFINITY);
    QTest::newRow("from payment 0") << Operation::From << 0 << 0 << 100.0;
    QTest::newRow("from beyond the last payment") << Operation::From << 361 << 0 << 100.0;
    QTest::newRow("from with a negative amount") << Operation::From << 1 << 0 << -100.0;
    // For every year, `last` is the calendar month.
    QTest::newRow("every year from payment 0") << Operation::EveryYear << 0 << 12 << 100.0;
    QTest::newRow("every year beyond the last payment") << Operation::EveryYear << 361 << 12 << 100.0;
    QTest::newRow("every year in month 0") << Operation::EveryYear << 1 << 0 << 100.0;
    QTest::newRow("every year in month 13") << Operation::EveryYear << 1 << 13 << 100.0;
    QTest::newRow("every year negative amount") << Operation::EveryYear << 1 << 12 << -1.0;
}

void TestMortLib::badPrepaymentsChangeNothing() {
    QFETCH(Operation, operation);
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(double, amount);
    TMortgage m = SampleLoan();
    const PrepaymentResult applied = m.SetPrepaymentRange(1, 12, 5000);
    QVERIFY(applied);
    QCOMPARE(applied.notice, std::string());
    const std::vector<TPayment> before = m.Payments();

    PrepaymentResult result;
    switch (operation) {
        case Operation::Single:
            result = m.SetPrepayment(first, amount);
            break;
        case Operation::Range:
            result = m.SetPrepaymentRange(first, last, amount);
            break;
        case Operation::From:
            result = m.SetPrepaymentsFrom(first, amount);
            break;
        case Operation::EveryYear:
            result = m.SetPrepaymentsEveryYear(first, last, amount);
            break;
    }
    // The engine hands its notice back; it shows nothing of its own.
    QVERIFY(!result);
    QCOMPARE(result.notice, std::string(TMortgage::PrepaymentMessage));
    QVERIFY2(Difference(before, m.Payments()).isEmpty(), qPrintable(Difference(before, m.Payments())));
    // Nothing was kept back for a later recomputation either.
    m.Amortize();
    QVERIFY2(Difference(before, m.Payments()).isEmpty(), qPrintable(Difference(before, m.Payments())));
}

void TestMortLib::bulkPrepayments() {
    TMortgage m = SampleLoan();
    const PrepaymentResult result =
        m.SetPrepayments({{1, 5000}, {0, 100}, {2, 5000}, {361, 100}, {3, -5}, {3, 5000}});
    QVERIFY(!result);
    QCOMPARE(result.notice, std::string(TMortgage::PrepaymentMessage));

    TMortgage expected = SampleLoan();
    QVERIFY(expected.SetPrepaymentRange(1, 3, 5000));
    QVERIFY2(Difference(expected.Payments(), m.Payments()).isEmpty(),
             qPrintable(Difference(expected.Payments(), m.Payments())));

    QCOMPARE(m.SetPrepayments({{4, 100}, {5, 100}}).notice, std::string());
    QVERIFY(m.SetPrepayments({}));
    QCOMPARE(Row(m, 5).Prepayment, 100.0);
}

void TestMortLib::clearAndCreateDropPrepayments() {
    const TMortgage plain = SampleLoan();
    TMortgage m = SampleLoan();
    QVERIFY(m.SetPrepaymentRange(1, 12, 5000));
    m.ClearPrepayments();
    QVERIFY(Difference(plain.Payments(), m.Payments()).isEmpty());

    QVERIFY(m.SetPrepaymentsFrom(1, 100));
    m.Create(360, 100000, 0.0875, 12, 1, 2000);
    QVERIFY(Difference(plain.Payments(), m.Payments()).isEmpty());
}

void TestMortLib::calendar_data() {
    QTest::addColumn<int>("startMonth");
    QTest::addColumn<int>("startYear");
    QTest::addColumn<QList<int>>("months");  // of rows 1, 2, 12, 13 and 25
    QTest::addColumn<QList<int>>("years");
    const QList<int> undatedMonths{-1, -1, -1, -1, -1};
    const QList<int> undatedYears{0, 0, 0, 0, 0};
    QTest::newRow("January 2000") << 1 << 2000 << QList<int>{1, 2, 12, 1, 1}
                                  << QList<int>{2000, 2000, 2000, 2001, 2002};
    QTest::newRow("December 2000") << 12 << 2000 << QList<int>{12, 1, 11, 12, 12}
                                   << QList<int>{2000, 2001, 2001, 2001, 2002};
    QTest::newRow("July 1999") << 7 << 1999 << QList<int>{7, 8, 6, 7, 7}
                               << QList<int>{1999, 1999, 2000, 2000, 2001};
    QTest::newRow("undated") << 0 << 0 << undatedMonths << undatedYears;
    QTest::newRow("month 0 of a year") << 0 << 2000 << undatedMonths << undatedYears;
    QTest::newRow("month 13") << 13 << 2000 << undatedMonths << undatedYears;
    QTest::newRow("a month of year 0") << 5 << 0 << undatedMonths << undatedYears;
    QTest::newRow("a month of a negative year") << 5 << -1 << undatedMonths << undatedYears;
}

void TestMortLib::calendar() {
    QFETCH(int, startMonth);
    QFETCH(int, startYear);
    QFETCH(QList<int>, months);
    QFETCH(QList<int>, years);
    TMortgage m(360, 100000, 0.0875, 12, startMonth, startYear);
    // Prepayments restart the calendar from the start month and year.
    QVERIFY(m.SetPrepaymentRange(1, 12, 5000));
    const int rows[] = {1, 2, 12, 13, 25};
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(Row(m, rows[i]).Month, months[i]);
        QCOMPARE(Row(m, rows[i]).Year, years[i]);
    }
}

void TestMortLib::zeroPrincipal() {
    TMortgage m(360, 0, 0.0875, 12, 1, 2000);
    QCOMPARE(m.Payment(), 0.0);
    QVERIFY(m.SetPrepaymentRange(1, 12, 5000));
    QCOMPARE(RowsWithMoney(m), 0);
    for (const TPayment& row : m.Payments()) {
        QCOMPARE(row.Principal, 0.0);
        QCOMPARE(row.Interest, 0.0);
        QCOMPARE(row.Prepayment, 0.0);
        QCOMPARE(row.Balance, 0.0);
    }
    QCOMPARE(Row(m, 360).PaymentNumber, 360);
}

void TestMortLib::emptySchedule_data() {
    QTest::addColumn<int>("n");
    QTest::newRow("no payments") << 0;
    QTest::newRow("negative payments") << -5;
}

void TestMortLib::emptySchedule() {
    QFETCH(int, n);
    TMortgage m(n, 100000, 0.0875, 12, 1, 2000);
    QCOMPARE(m.NumberOfPayments(), 0);
    QVERIFY(m.Payments().empty());
    QCOMPARE(m.Payment(), 0.0);
    QCOMPARE(m.SetPrepayment(1, 100).notice, std::string(TMortgage::PrepaymentMessage));
    QCOMPARE(m.SetPrepaymentsFrom(1, 100).notice, std::string(TMortgage::PrepaymentMessage));
    m.ClearPrepayments();
    m.Amortize();
    QVERIFY(m.Payments().empty());
}

void TestMortLib::invalidLoanKeepsTheOldSchedule_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<double>("principal");
    QTest::addColumn<double>("annualRate");
    QTest::addColumn<int>("periodsPerYear");
    QTest::newRow("no periods per year") << 360 << 100000.0 << 0.0875 << 0;
    QTest::newRow("rate of -100% a period") << 360 << 100000.0 << -12.0 << 12;
    QTest::newRow("principal not a number") << 360 << double(NAN) << 0.0875 << 12;
    QTest::newRow("rate not a number") << 360 << 100000.0 << double(NAN) << 12;
    QTest::newRow("principal beyond any field") << 360 << 1e300 << 0.0875 << 12;
    QTest::newRow("payment beyond any field") << 360 << 1e14 << 1e6 << 12;
    QTest::newRow("totals whose money text would not read back") << 600 << 1e11 << 0.0875 << 12;
    QTest::newRow("totals beyond 64 bits") << 2'000'000'000 << 1e14 << 0.0875 << 12;
}

void TestMortLib::invalidLoanKeepsTheOldSchedule() {
    QFETCH(int, n);
    QFETCH(double, principal);
    QFETCH(double, annualRate);
    QFETCH(int, periodsPerYear);
    TMortgage m = SampleLoan();
    QVERIFY(m.SetPrepaymentRange(1, 12, 5000));
    const std::vector<TPayment> before = m.Payments();
    QVERIFY_THROWS_EXCEPTION(MathError, m.Create(n, principal, annualRate, periodsPerYear, 1, 2000));
    QVERIFY(Difference(before, m.Payments()).isEmpty());
    QCOMPARE(m.Payment(), 786.70);
    QCOMPARE(m.NumberOfPayments(), 360);
}

void TestMortLib::formatPaymentRow() {
    TMortgage m = SampleLoan();
    QVERIFY(m.SetPrepaymentRange(1, 12, 5000));
    const auto texts = FormatPaymentRow(Row(m, 1));
    const std::array<std::string, 9> expected{"1",
                                              "1",
                                              "2000",
                                              "     5057.53",
                                              "      729.17",
                                              "     5057.53",
                                              "      729.17",
                                              "     5000.00",
                                              "    94942.47"};
    QCOMPARE(texts, expected);

    const auto undated = FormatPaymentRow(Row(TMortgage(12, 0, 0.0875, 12, 0, 0), 12));
    QCOMPARE(undated[0], std::string("12"));
    QCOMPARE(undated[1], std::string("-1"));
    QCOMPARE(undated[2], std::string("0"));
    QCOMPARE(undated[8], std::string("        0.00"));

    TPayment wide;
    wide.Balance = 123456789012.34;
    wide.Principal = -0.0;
    wide.Interest = -5.5;
    const auto wideTexts = FormatPaymentRow(wide);
    QCOMPARE(wideTexts[8], std::string("123456789012.34"));  // wider than 12: every digit kept
    QCOMPARE(wideTexts[3], std::string("        0.00"));
    QCOMPARE(wideTexts[4], std::string("       -5.50"));
}

QTEST_APPLESS_MAIN(TestMortLib)
#include "tst_mortlib.moc"
