#include <QTest>

#include <cstdint>
#include <limits>
#include <random>

#include "core/MaskedValue.h"
#include "core/MathError.h"
#include "core/Money.h"
#include "core/MortLib.h"

class TestMoney : public QObject {
    Q_OBJECT
private slots:
    void roundsToCents_data();
    void roundsToCents();
    void roundsAsTheMoneyFieldsDo();
    void share_data();
    void share();
    void outOfRangeIsMathError();
    void levelPayment();
};

void TestMoney::roundsToCents_data() {
    QTest::addColumn<double>("dollars");
    QTest::addColumn<qint64>("cents");
    QTest::newRow("payment") << 786.7034 << qint64(78670);
    QTest::newRow("half up") << 0.125 << qint64(13);
    QTest::newRow("negative half away from zero") << -0.125 << qint64(-13);
    // Held as 0.28499999999999998; every field shows it as the half it was typed as.
    QTest::newRow("decimal half below its double") << 0.285 << qint64(29);
    QTest::newRow("decimal half 1.005") << 1.005 << qint64(101);
    QTest::newRow("just below a half") << 2.6749 << qint64(267);
    QTest::newRow("negative zero") << -0.004 << qint64(0);
    QTest::newRow("largest field amount") << 9999999999.99 << qint64(999999999999);
}

void TestMoney::roundsToCents() {
    QFETCH(double, dollars);
    QFETCH(qint64, cents);
    QCOMPARE(Money::FromDollars(dollars).cents(), cents);
    QCOMPARE(Money::FromDollars(dollars).dollars(), double(cents) / 100);
}

// One rule: an amount rounded to cents is what a money field given the same amount holds.
void TestMoney::roundsAsTheMoneyFieldsDo() {
    std::mt19937_64 random(20261230);
    std::uniform_real_distribution<double> amount(-1e7, 1e7);
    std::uniform_int_distribution<int> thousandths(-10'000'000, 10'000'000);
    MaskedValue field("edtPMT", PictureMask::Money17);
    for (int i = 0; i < 20000; ++i) {
        // Half of them exact thousandths, where the halves are.
        const double dollars = i % 2 == 0 ? amount(random) : thousandths(random) / 1000.0;
        field = dollars;
        if (Money::FromDollars(dollars).dollars() != field.value())
            QFAIL(qPrintable(QString("%1: the field holds %2, the money type %3")
                                 .arg(dollars, 0, 'g', 17)
                                 .arg(field.value(), 0, 'g', 17)
                                 .arg(Money::FromDollars(dollars).dollars(), 0, 'g', 17)));
    }
}

void TestMoney::share_data() {
    QTest::addColumn<qint64>("cents");
    QTest::addColumn<qint64>("numerator");
    QTest::addColumn<qint64>("denominator");
    QTest::addColumn<qint64>("expected");
    // 100,000.00 at 8.75 % for a month: 729.1666... gives 729.17.
    QTest::newRow("month's interest")
        << qint64(10'000'000) << qint64(87'500) << qint64(12'000'000) << qint64(72'917);
    QTest::newRow("half a cent up") << qint64(1) << qint64(1) << qint64(2) << qint64(1);
    QTest::newRow("negative half away from zero") << qint64(-1) << qint64(1) << qint64(2) << qint64(-1);
    QTest::newRow("below a half") << qint64(149) << qint64(1) << qint64(100) << qint64(1);
    // A product beyond 64 bits is still exact.
    QTest::newRow("wide product") << qint64(999'999'999'999'999) << qint64(99'999'999) << qint64(100'000'000)
                                  << qint64(999'999'989'999'999);
}

void TestMoney::share() {
    QFETCH(qint64, cents);
    QFETCH(qint64, numerator);
    QFETCH(qint64, denominator);
    QFETCH(qint64, expected);
    QCOMPARE(Money::Share(Money::FromCents(cents), numerator, denominator).cents(), expected);
}

void TestMoney::outOfRangeIsMathError() {
    QVERIFY_THROWS_EXCEPTION(MathError, Money::FromDollars(std::numeric_limits<double>::quiet_NaN()));
    QVERIFY_THROWS_EXCEPTION(MathError, Money::FromDollars(std::numeric_limits<double>::infinity()));
    QVERIFY_THROWS_EXCEPTION(MathError, Money::FromDollars(1e300));
    const Money largest = Money::FromCents(Money::MaxCents);
    QVERIFY_THROWS_EXCEPTION(MathError, largest + Money::FromCents(1));
    QVERIFY_THROWS_EXCEPTION(MathError, -largest - Money::FromCents(1));
    QVERIFY_THROWS_EXCEPTION(MathError, std::int64_t{3} * Money::FromCents(Money::MaxCents / 2));
    QVERIFY_THROWS_EXCEPTION(MathError, std::numeric_limits<std::int64_t>::max() * Money::FromCents(2));
    QCOMPARE((std::int64_t{360} * Money::FromCents(78670)).cents(), qint64(28'321'200));
}

// The payment of every calculator is the formula's payment rounded once, to the cent.
void TestMoney::levelPayment() {
    QCOMPARE(LevelPayment(360, 100000, 0.0875 / 12).cents(), qint64(78670));
    QCOMPARE(LevelPayment(360, 100000, 0.075 / 12).cents(), qint64(69921));
    QCOMPARE(LevelPayment(8, 1, 0).cents(), qint64(13));  // 0.125: the half goes up
    QCOMPARE(LevelPayment(0, 100000, 0.01).cents(), qint64(0));
    QCOMPARE(TMortgage(360, 100000, 0.0875, 12, 0, 0).Payment(),
             LevelPayment(360, 100000, 0.0875 / 12).dollars());
}

QTEST_APPLESS_MAIN(TestMoney)
#include "tst_money.moc"
