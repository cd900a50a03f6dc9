#include <QTest>
#include <string>

#include "core/DeskCalculator.h"

// The desk calculator's arithmetic, key by key. Sequences are written as the keys' characters,
// with "E" for CE and "~" for +/-.
class TestDeskCalculator : public QObject {
    Q_OBJECT
private slots:
    void sequences_data();
    void sequences();
    void errorHoldsUntilClear();
    void keyboardCharacters();
};

namespace {

void Press(DeskCalculator& calculator, std::string_view keys) {
    for (char c : keys) {
        if (c == 'E') {
            calculator.press(DeskKey::ClearEntry);
        } else if (c == '~') {
            calculator.press(DeskKey::ChangeSign);
        } else {
            auto key = DeskKeyOfCharacter(c);
            QVERIFY(key);
            calculator.press(*key);
        }
    }
}

std::string Repeated(std::string_view part, int times) {
    std::string s;
    for (int k = 0; k < times; ++k) {
        s += part;
    }
    return s;
}

}  // namespace

void TestDeskCalculator::sequences_data() {
    QTest::addColumn<std::string>("keys");
    QTest::addColumn<QString>("display");
    const std::string nines(15, '9');
    QTest::newRow("starts at zero") << std::string() << "0";
    QTest::newRow("operations chain left to right") << std::string("12+3*2=") << "30";
    QTest::newRow("division by zero") << std::string("7/0=") << "Error";
    QTest::newRow("leading zeros dropped") << std::string("007") << "7";
    QTest::newRow("point first") << std::string(".5") << "0.5";
    QTest::newRow("one point only") << std::string("1..2") << "1.2";
    QTest::newRow("trailing zeros kept while typing") << std::string("2.50") << "2.50";
    QTest::newRow("last operator wins") << std::string("5+*2=") << "10";
    QTest::newRow("percent of the accumulator") << std::string("200+10%") << "20";
    QTest::newRow("percent then equals") << std::string("200+10%=") << "220";
    QTest::newRow("clear entry keeps the operation") << std::string("5+3E2=") << "7";
    QTest::newRow("result shows 12 digits") << std::string("1/3=") << "0.333333333333";
    QTest::newRow("result taken as shown") << std::string("1/3=*3=") << "0.999999999999";
    QTest::newRow("large result scientific") << std::string("1000000*1000000=") << "1E12";
    QTest::newRow("entry holds 15 digits") << std::string("1234567890123456789") << "123456789012345";
    QTest::newRow("309 digits then equals") << Repeated("9", 309) + "="
                                            << "1E15";
    QTest::newRow("fraction zeros count as digits") << "0." + Repeated("0", 330) + "1"
                                                    << "0.000000000000000";
    QTest::newRow("330 zeros and 1 then equals") << "0." + Repeated("0", 330) + "1="
                                                 << "0";
    QTest::newRow("sign while typing, then digits") << std::string("1234567890123~456") << "-123456789012345";
    QTest::newRow("sign while typing, then equals")
        << std::string("1234567890123~456=") << "-1.23456789012E14";
    QTest::newRow("sign, point, equals") << std::string("10000000000000~.=") << "-1E13";
    QTest::newRow("small fraction, sign, digit") << std::string("0.00001~9") << "-0.000019";
    QTest::newRow("small fraction, sign, digit, equals") << std::string("0.00001~9=") << "-1.9E-5";
    QTest::newRow("sign keeps the point") << std::string("5.~3") << "-5.3";
    QTest::newRow("sign before the first fraction digit") << std::string("0.~5") << "-0.5";
    QTest::newRow("sign twice") << std::string("5~~") << "5";
    QTest::newRow("sign of zero") << std::string("~") << "0";
    QTest::newRow("sign of a result") << std::string("2*3=~") << "-6";
    QTest::newRow("signed result is the next operand") << std::string("2*3=~+1=") << "-5";
    QTest::newRow("digit after a result starts anew") << std::string("2*3=4") << "4";
    QTest::newRow("overflow") << nines + Repeated("*" + nines, 21) + "="
                              << "Error";
    QTest::newRow("underflow is zero") << "0.000000000000001" + Repeated("*0.000000000000001", 22) + "="
                                       << "0";
    QTest::newRow("smallest results still show")
        << "0.00000000000001" + Repeated("*0.00000000000001", 22) + "="
        << "9.88131291682E-323";
}

void TestDeskCalculator::sequences() {
    QFETCH(std::string, keys);
    QFETCH(QString, display);
    DeskCalculator calculator;
    Press(calculator, keys);
    QCOMPARE(QString::fromStdString(calculator.display()), display);
}

void TestDeskCalculator::errorHoldsUntilClear() {
    DeskCalculator calculator;
    Press(calculator, "1/0=");
    Press(calculator, "5+E~.=%");
    QCOMPARE(calculator.display(), std::string("Error"));
    Press(calculator, "C");
    QCOMPARE(calculator.display(), std::string("0"));
    Press(calculator, "4+5=");
    QCOMPARE(calculator.display(), std::string("9"));
}

void TestDeskCalculator::keyboardCharacters() {
    QCOMPARE(DeskKeyOfCharacter(','), DeskKey::Point);
    QCOMPARE(DeskKeyOfCharacter('c'), DeskKey::Clear);
    QCOMPARE(DeskKeyOfCharacter('9'), DeskKey::Digit9);
    QVERIFY(!DeskKeyOfCharacter('x'));
    QVERIFY(!DeskKeyOfCharacter('E'));
}

QTEST_APPLESS_MAIN(TestDeskCalculator)
#include "tst_deskcalculator.moc"
