#include <QTest>

#include <cmath>
#include <vector>

#include "core/LoanFormulas.h"
#include "core/MathError.h"
#include "core/MortLib.h"
#include "core/RateSchedule.h"

Q_DECLARE_METATYPE(ArmPath)

namespace {

// A 5/1 loan with 2/2/5 limits, index 5.25 % and margin 2.75 %: fully indexed 8 %, floor the
// margin (2.75 %), highest rate 11 %.
ArmTerms FiveOne() {
    ArmTerms t;
    t.initialRate = 60000;
    t.fixedMonths = 60;
    t.adjustMonths = 12;
    t.index = 52500;
    t.margin = 27500;
    t.firstCap = 20000;
    t.periodicCap = 20000;
    t.lifetimeCap = 50000;
    return t;
}

// $200,000 over 360 payments at 6 %, undated.
TMortgage Loan() {
    return TMortgage(360, 200000, 0.06, 12, 0, 0);
}

double Due(const TPayment& row) {
    return std::round((row.Principal + row.Interest - row.Prepayment) * 100) / 100;
}

const TPayment& Row(const TMortgage& m, int k) {
    return m.Payments().at(static_cast<std::size_t>(k - 1));
}

// The payment of the formula on the balance left, over the payments left, to the cent.
double FormulaPayment(const TMortgage& m, int k, double annualRate) {
    const double balance = k == 1 ? m.Principal() : Row(m, k - 1).Balance;
    return std::floor(CalcPayment(m.NumberOfPayments() - k + 1, balance, annualRate / 12) * 100 + 0.5) / 100;
}

}  // namespace

class TestRateSchedule : public QObject {
    Q_OBJECT
private slots:
    void fullyIndexedRateRoundsToAnEighth_data();
    void fullyIndexedRateRoundsToAnEighth();
    void paths_data();
    void paths();
    void paymentIsWorkedOutAgainAtEachChange_data();
    void paymentIsWorkedOutAgainAtEachChange();
    void worstCaseHighestPayment();
    void ownChangesAreOrderedAndUnlimited();
    void prepaymentsStillApply();
    void noChangesIsTheFixedSchedule();
    void ratesThatWouldOverflowAreRefused();
};

void TestRateSchedule::fullyIndexedRateRoundsToAnEighth_data() {
    QTest::addColumn<qint64>("index");
    QTest::addColumn<qint64>("margin");
    QTest::addColumn<qint64>("expected");
    QTest::newRow("exact 8 %") << qint64(52500) << qint64(27500) << qint64(80000);
    QTest::newRow("8.06 down to 8") << qint64(53100) << qint64(27500) << qint64(80000);
    QTest::newRow("8.0625 half up to 8.125") << qint64(53125) << qint64(27500) << qint64(81250);
    QTest::newRow("8.07 up to 8.125") << qint64(53200) << qint64(27500) << qint64(81250);
}

void TestRateSchedule::fullyIndexedRateRoundsToAnEighth() {
    QFETCH(qint64, index);
    QFETCH(qint64, margin);
    QFETCH(qint64, expected);
    ArmTerms t = FiveOne();
    t.index = index;
    t.margin = margin;
    QCOMPARE(FullyIndexedRate(t), expected);
}

void TestRateSchedule::paths_data() {
    QTest::addColumn<ArmPath>("path");
    QTest::addColumn<qint64>("fullyIndexed");
    // The rates of the first four changes; every later change repeats the fourth.
    QTest::addColumn<QList<qint64>>("rates");
    QTest::newRow("index: capped at the fully indexed rate")
        << ArmPath::IndexAsTyped << qint64(80000) << QList<qint64>{80000, 80000, 80000, 80000};
    QTest::newRow("index: two steps up to 10 %")
        << ArmPath::IndexAsTyped << qint64(100000) << QList<qint64>{80000, 100000, 100000, 100000};
    QTest::newRow("index above the lifetime limit stops at 11 %")
        << ArmPath::IndexAsTyped << qint64(150000) << QList<qint64>{80000, 100000, 110000, 110000};
    QTest::newRow("index below the floor stops at the margin")
        << ArmPath::IndexAsTyped << qint64(27500 + 0) << QList<qint64>{40000, 27500, 27500, 27500};
    QTest::newRow("worst case: 8, 10, then 11 %")
        << ArmPath::WorstCase << qint64(80000) << QList<qint64>{80000, 100000, 110000, 110000};
    QTest::newRow("best case: 4, then the floor")
        << ArmPath::BestCase << qint64(80000) << QList<qint64>{40000, 27500, 27500, 27500};
}

void TestRateSchedule::paths() {
    QFETCH(ArmPath, path);
    QFETCH(qint64, fullyIndexed);
    QFETCH(QList<qint64>, rates);
    ArmTerms t = FiveOne();
    t.index = fullyIndexed - t.margin;
    const RateSchedule schedule = CappedRateSchedule(t, path, 360);
    // Payments 61, 73, ... 349: one change a year after the first five years.
    QCOMPARE(schedule.size(), size_t(25));
    for (size_t i = 0; i < schedule.size(); ++i) {
        QCOMPARE(schedule[i].fromPayment, 61 + 12 * int(i));
        QCOMPARE(schedule[i].rate, rates[qsizetype(std::min<size_t>(i, 3))]);
    }
    QCOMPARE(RateOfPayment(schedule, t.initialRate, 60), t.initialRate);
    QCOMPARE(RateOfPayment(schedule, t.initialRate, 61), rates[0]);
    QCOMPARE(RateOfPayment(schedule, t.initialRate, 84), rates[1]);
}

void TestRateSchedule::paymentIsWorkedOutAgainAtEachChange_data() {
    QTest::addColumn<ArmPath>("path");
    QTest::addColumn<double>("firstChangePayment");
    QTest::addColumn<double>("totalInterest");
    // Figures worked out apart from the engine, on the balance of 186,108.80 after five years.
    QTest::newRow("index") << ArmPath::IndexAsTyped << 1436.42 << 302871.09;
    QTest::newRow("worst") << ArmPath::WorstCase << 1436.42 << 409483.40;
    QTest::newRow("best") << ArmPath::BestCase << 982.35 << 132123.03;
}

void TestRateSchedule::paymentIsWorkedOutAgainAtEachChange() {
    QFETCH(ArmPath, path);
    QFETCH(double, firstChangePayment);
    QFETCH(double, totalInterest);
    TMortgage m = Loan();
    const RateSchedule schedule = CappedRateSchedule(FiveOne(), path, 360);
    m.SetRateSchedule(schedule);
    QCOMPARE(Row(m, 60).Balance, 186108.80);
    QCOMPARE(Due(Row(m, 61)), firstChangePayment);
    for (const RateChange& c : schedule) {
        const double rate = double(c.rate) / 1e6;
        QCOMPARE(m.RateOf(c.fromPayment), rate);
        QCOMPARE(Due(Row(m, c.fromPayment)), FormulaPayment(m, c.fromPayment, rate));
        // The payment holds until the next change.
        QCOMPARE(Due(Row(m, c.fromPayment + 1)), Due(Row(m, c.fromPayment)));
    }
    QCOMPARE(m.Payments().back().Balance, 0.0);
    QCOMPARE(m.Payments().back().TotalInterest, totalInterest);
    QCOMPARE(m.Payments().back().TotalPrincipal, 200000.0);
}

void TestRateSchedule::worstCaseHighestPayment() {
    TMortgage m = Loan();
    m.SetRateSchedule(CappedRateSchedule(FiveOne(), ArmPath::WorstCase, 360));
    QCOMPARE(Due(Row(m, 73)), 1684.99);
    // 11 % from payment 85 on: the highest payment, first paid then.
    QCOMPARE(Due(Row(m, 84)), 1684.99);
    QCOMPARE(Due(Row(m, 85)), 1811.89);
    for (int k = 86; k < 360; ++k)
        QVERIFY2(Due(Row(m, k)) <= 1811.89, qPrintable(QString::number(k)));
}

void TestRateSchedule::ownChangesAreOrderedAndUnlimited() {
    // Out of order, a payment given twice (the later wins), one beyond the term, a jump of 6 %.
    const RateSchedule ordered =
        OrderedRateSchedule({{73, 82500}, {61, 75000}, {73, 120000}, {400, 10000}}, 360);
    QCOMPARE(ordered, (RateSchedule{{61, 75000}, {73, 120000}}));
    TMortgage m = Loan();
    m.SetRateSchedule({{73, 120000}, {61, 75000}, {500, 10000}});
    QCOMPARE(m.RateChanges(), ordered);
    QCOMPARE(m.RateOf(72), 0.075);
    QCOMPARE(m.RateOf(360), 0.12);
    QCOMPARE(Due(Row(m, 61)), FormulaPayment(m, 61, 0.075));
    QCOMPARE(Due(Row(m, 73)), FormulaPayment(m, 73, 0.12));
    QCOMPARE(m.Payments().back().Balance, 0.0);
}

void TestRateSchedule::prepaymentsStillApply() {
    TMortgage m = Loan();
    const RateSchedule worst = CappedRateSchedule(FiveOne(), ArmPath::WorstCase, 360);
    m.SetRateSchedule(worst);
    // $500 a month from payment 1 on, then one $20,000 payment after the first change.
    m.SetPrepaymentsFrom(1, 500);
    m.SetPrepayment(62, 20000);
    QCOMPARE(m.RateChanges(), worst);
    QCOMPARE(Row(m, 1).Principal, 1199.10 - 1000.00 + 500);
    // The payment at each change repays what the prepayments left over the payments left (the
    // figures worked out apart from the engine)...
    QCOMPARE(Due(Row(m, 61)), FormulaPayment(m, 61, 0.08));
    QCOMPARE(Due(Row(m, 61)), 1167.17);
    QCOMPARE(Due(Row(m, 73)), FormulaPayment(m, 73, 0.10));
    QCOMPARE(Due(Row(m, 73)), 1120.86);
    // ...and the last payment pays the loan off, before the term.
    const auto& rows = m.Payments();
    const auto payoff =
        std::find_if(rows.begin(), rows.end(), [](const TPayment& row) { return row.Balance == 0; });
    QVERIFY(payoff != rows.end());
    QCOMPARE(payoff->PaymentNumber, 266);
    QCOMPARE(rows.back().TotalPrincipal, 200000.0);
    QCOMPARE(rows.back().Interest, 0.0);
}

void TestRateSchedule::noChangesIsTheFixedSchedule() {
    TMortgage fixed = Loan();
    TMortgage m = Loan();
    m.SetRateSchedule(CappedRateSchedule(FiveOne(), ArmPath::WorstCase, 360));
    m.SetRateSchedule({});
    QCOMPARE(m.Payments().back().TotalInterest, fixed.Payments().back().TotalInterest);
    QCOMPARE(m.Payments()[200].Balance, fixed.Payments()[200].Balance);
    // A new schedule drops the changes.
    m.SetRateSchedule({{2, 90000}});
    m.Create(360, 200000, 0.06, 12, 0, 0);
    QVERIFY(m.RateChanges().empty());
    QCOMPARE(m.Payments().back().TotalInterest, fixed.Payments().back().TotalInterest);
}

void TestRateSchedule::ratesThatWouldOverflowAreRefused() {
    TMortgage m(600, 9'000'000'000, 0.01, 12, 0, 0);
    const double interest = m.Payments().back().TotalInterest;
    QVERIFY_THROWS_EXCEPTION(MathError, m.SetRateSchedule({{2, 1'000'000'000}}));
    QVERIFY(m.RateChanges().empty());
    QCOMPARE(m.Payments().back().TotalInterest, interest);
}

QTEST_APPLESS_MAIN(TestRateSchedule)
#include "tst_rateschedule.moc"
