#include <QTest>

#include "core/ConversionError.h"
#include "core/MaskedValue.h"
#include "core/MathError.h"
#include "core/NumberText.h"

class TestNumberText : public QObject {
    Q_OBJECT
private slots:
    void textForms_data();
    void textForms();
    void generalText_data();
    void generalText();
    void maskedFields_data();
    void maskedFields();
    void countFieldRange();
    void typedCommas_data();
    void typedCommas();
    void nonFiniteWriteIsMathError();
    void textToCurrency_data();
    void textToCurrency();
    void textToCurrencyErrorText();
    void currencyStringToFloat();
    void monthAndYearOfCell();
    void strictParsing_data();
    void strictParsing();
};

using Form = std::string (*)(double);
Q_DECLARE_METATYPE(Form)

void TestNumberText::textForms_data() {
    QTest::addColumn<Form>("form");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");
    QTest::newRow("money") << Form(MoneyText) << 1234.56 << "$1,234.56";
    QTest::newRow("money zero") << Form(MoneyText) << 0.0 << "$0.00";
    QTest::newRow("money negative in parentheses") << Form(MoneyText) << -5.0 << "($5.00)";
    QTest::newRow("money tiny negative is zero") << Form(MoneyText) << -0.001 << "$0.00";
    QTest::newRow("money 10 digits lose cents") << Form(MoneyText) << 123456789.126 << "$123,456,789.10";
    QTest::newRow("money half cent rounds up") << Form(MoneyText) << 1.005 << "$1.01";
    QTest::newRow("long money") << Form(LongMoneyText) << 100000.0 << "$100,000.00";
    QTest::newRow("long money keeps cents") << Form(LongMoneyText) << 123456789.126 << "$123,456,789.13";
    QTest::newRow("whole dollar") << Form(WholeDollarText) << 100000.0 << "$100,000";
    QTest::newRow("whole dollar negative") << Form(WholeDollarText) << -2000.0 << "($2,000)";
    QTest::newRow("short money") << Form(ShortMoneyText) << 786.7004 << "$786.70";
    QTest::newRow("short money 5 digits") << Form(ShortMoneyText) << 1234.56 << "$1,234.60";
    QTest::newRow("short money scientific") << Form(ShortMoneyText) << 123456.0 << "$1.2346E5";
    QTest::newRow("rate") << Form(RateText) << 8.75 << "8.750";
    QTest::newRow("rate negative") << Form(RateText) << -2.75 << "-2.750";
    QTest::newRow("term") << Form(TermText) << 359.996 << "360.00";
    QTest::newRow("term scientific") << Form(TermText) << 123456.0 << "1.2346E5";
    QTest::newRow("grouped") << Form(GroupedText) << 1234.5678 << "1,234.568";
    QTest::newRow("grouped negative") << Form(GroupedText) << -1234.5678 << "-1,234.568";
}

void TestNumberText::textForms() {
    QFETCH(Form, form);
    QFETCH(double, value);
    QFETCH(QString, expected);
    QCOMPARE(QString::fromStdString(form(value)), expected);
}

void TestNumberText::generalText_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("digits");
    QTest::addColumn<QString>("expected");
    QTest::newRow("whole") << 100000.0 << 15 << "100000";
    QTest::newRow("rate") << 8.75 << 15 << "8.75";
    QTest::newRow("payment") << 786.7 << 15 << "786.7";
    QTest::newRow("small") << 0.0032 << 15 << "0.0032";
    QTest::newRow("below 0.0001") << 0.00005 << 15 << "5E-5";
    QTest::newRow("zero") << 0.0 << 15 << "0";
    QTest::newRow("negative") << -59873.13 << 15 << "-59873.13";
    QTest::newRow("binary noise removed") << 0.1 + 0.2 << 15 << "0.3";
    QTest::newRow("16 integer digits") << 1.5e20 << 15 << "1.5E20";
    QTest::newRow("5 digits") << 8.75 << 5 << "8.75";
    QTest::newRow("5 digits rounds") << 7.123456 << 5 << "7.1235";
}

void TestNumberText::generalText() {
    QFETCH(double, value);
    QFETCH(int, digits);
    QFETCH(QString, expected);
    QCOMPARE(QString::fromStdString(GeneralText(value, digits)), expected);
}

void TestNumberText::maskedFields_data() {
    QTest::addColumn<int>("mask");
    QTest::addColumn<double>("written");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<double>("readBack");
    QTest::newRow("money") << int(PictureMask::Money17) << 786.7012 << "$786.70" << 786.7;
    QTest::newRow("money negative") << int(PictureMask::Money13) << -1234.5 << "-$1,234.50" << -1234.5;
    QTest::newRow("money large") << int(PictureMask::Money17) << 1234567890.125 << "$1,234,567,890.13"
                                 << 1234567890.13;
    QTest::newRow("rate") << int(PictureMask::Rate) << 8.75 << "8.7500%" << 8.75;
    QTest::newRow("rate rounds") << int(PictureMask::Rate) << 7.49994 << "7.4999%" << 7.4999;
    QTest::newRow("rate three decimals") << int(PictureMask::Rate3) << 7.09956 << "7.100%" << 7.1;
    QTest::newRow("factor") << int(PictureMask::Factor) << 0.0032 << "0.0032" << 0.0032;
    // A premium is held as the fraction's four decimals and shown and typed as a percent.
    QTest::newRow("premium") << int(PictureMask::Premium) << 0.0052 << "0.52%" << 0.0052;
    QTest::newRow("premium rounds") << int(PictureMask::Premium) << 0.00518 << "0.52%" << 0.0052;
    QTest::newRow("premium whole") << int(PictureMask::Premium) << 0.09 << "9.00%" << 0.09;
    QTest::newRow("points wide") << int(PictureMask::PointsWide) << 1234.5 << "1,234.5000" << 1234.5;
    QTest::newRow("ratio") << int(PictureMask::Ratio) << 23.9 << "24" << 24.0;
    QTest::newRow("time saved") << int(PictureMask::Digits10) << 7.849 << "7.85" << 7.85;
    QTest::newRow("count") << int(PictureMask::Count) << 360.0 << "360" << 360.0;
    QTest::newRow("negative zero") << int(PictureMask::Money17) << -0.001 << "$0.00" << 0.0;
    QTest::newRow("beyond rounding") << int(PictureMask::Money17) << 1e200 << "$1E200" << 1e200;
}

void TestNumberText::maskedFields() {
    QFETCH(int, mask);
    QFETCH(double, written);
    QFETCH(QString, shown);
    QFETCH(double, readBack);
    MaskedValue field("edtTest", static_cast<PictureMask>(mask));
    field = written;
    QCOMPARE(QString::fromStdString(field.text()), shown);
    QCOMPARE(field.value(), readBack);
    MaskedValue typed("edtTyped", static_cast<PictureMask>(mask));
    typed.setText(field.text());
    QCOMPARE(typed.value(), readBack);
}

void TestNumberText::countFieldRange() {
    MaskedValue term("edtTerm", PictureMask::Count);
    term = 360;
    QVERIFY(!term.set(40000));
    QCOMPARE(term.toInt(), 360);
    QVERIFY(term.set(-32768));
    QCOMPARE(term.toInt(), -32768);
    QVERIFY_THROWS_EXCEPTION(ConversionError, term.set(1e12));
    term.setText("");
    QCOMPARE(term.toInt(), 0);
}

void TestNumberText::typedCommas_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("value");  // NaN: refused, the field keeps 7
    QTest::newRow("thousands") << "1,234" << 1234.0;
    QTest::newRow("millions with cents") << "$1,234,567.89" << 1234567.89;
    QTest::newRow("negative") << "-$12,345.5" << -12345.5;
    QTest::newRow("no comma") << "250000.50" << 250000.5;
    QTest::newRow("decimal comma") << "250000,50" << qQNaN();
    QTest::newRow("decimal comma after four digits") << "1234,56" << qQNaN();
    QTest::newRow("group of one") << "1,2" << qQNaN();
    QTest::newRow("group of two inside") << "1,23,456" << qQNaN();
    QTest::newRow("leading comma") << ",123" << qQNaN();
    QTest::newRow("first group of four") << "1234,567" << qQNaN();
    QTest::newRow("two commas together") << "1,,234" << qQNaN();
    QTest::newRow("comma after the point") << "1.234,5" << qQNaN();
    QTest::newRow("trailing comma") << "1,234," << qQNaN();
}

// A comma is a thousands separator only where one belongs; anywhere else it is refused, never
// dropped ("250000,50" was once taken as 25000050).
void TestNumberText::typedCommas() {
    QFETCH(QString, typed);
    QFETCH(double, value);
    MaskedValue field("edtLA", PictureMask::Money17);
    field = 7;
    if (qIsNaN(value)) {
        QVERIFY_THROWS_EXCEPTION(ConversionError, field.setText(typed.toStdString()));
        QCOMPARE(field.value(), 7.0);
    } else {
        field.setText(typed.toStdString());
        QCOMPARE(field.value(), value);
    }
}

void TestNumberText::nonFiniteWriteIsMathError() {
    MaskedValue money("edtLA", PictureMask::Money17);
    money = 5;
    QVERIFY_THROWS_EXCEPTION(MathError, money = 1.0 / 0.0);
    QVERIFY_THROWS_EXCEPTION(MathError, money = 1.7976931348623157e308);
    QCOMPARE(money.value(), 5.0);
}

void TestNumberText::textToCurrency_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("count");
    QTest::newRow("thousands separators") << "5,000.00" << qint64(50000000);
    QTest::newRow("leading blanks and trailing text") << "  12.5 abc" << qint64(125000);
    QTest::newRow("second point stops") << "1.234.5" << qint64(12340);
    QTest::newRow("comma after point stops") << "1.5,0" << qint64(15000);
    QTest::newRow("negative") << "-42" << qint64(-420000);
    QTest::newRow("more than four decimals rounds") << "0.00005" << qint64(1);
}

void TestNumberText::textToCurrency() {
    QFETCH(QString, text);
    QFETCH(qint64, count);
    QCOMPARE(TextToCurrency(text.toStdString()), count);
}

void TestNumberText::textToCurrencyErrorText() {
    try {
        TextToCurrency("abc");
        QFAIL("no error");
    } catch (const ConversionError& e) {
        QCOMPARE(QString(e.what()), QString("abc is not a valid currency value!"));
    }
    QVERIFY_THROWS_EXCEPTION(ConversionError, TextToCurrency("$5.00"));
    QVERIFY_THROWS_EXCEPTION(ConversionError, TextToCurrency("5-"));
}

void TestNumberText::currencyStringToFloat() {
    QCOMPARE(ChangeCurrencyStringToFloat("$94,942.47"), 94942.47);
    QCOMPARE(ChangeCurrencyStringToFloat("$0.00"), 0.0);
    QVERIFY_THROWS_EXCEPTION(ConversionError, ChangeCurrencyStringToFloat("($5.00)"));
    QVERIFY_THROWS_EXCEPTION(ConversionError, ChangeCurrencyStringToFloat(" "));
    // The longest money text is read whole; longer text is refused, not cut to another amount.
    QCOMPARE(ChangeCurrencyStringToFloat("$9,999,999,999,999.99"), 9999999999999.99);
    QVERIFY_THROWS_EXCEPTION(ConversionError, ChangeCurrencyStringToFloat("$1,000,000,000,000,000,000.00"));
    try {
        ChangeCurrencyStringToFloat("lots");
        QFAIL("no error");
    } catch (const ConversionError& e) {
        QVERIFY(QString(e.what()).contains("\"lots\""));
    }
}

void TestNumberText::monthAndYearOfCell() {
    QCOMPARE(QString::fromStdString(ParseMonth("Jan 2000")), QString("Jan"));
    QCOMPARE(QString::fromStdString(ParseYear("Jan 2000")), QString("2000"));
    QCOMPARE(QString::fromStdString(ParseMonth("Feb 10001")), QString("Feb"));
    QCOMPARE(QString::fromStdString(ParseYear("Feb 10001")), QString("10001"));
    QCOMPARE(ShortMonthNumber("Dec"), 12);
    QCOMPARE(ShortMonthNumber("dec"), 0);
    QCOMPARE(LongMonthNumber("July"), 7);
    QCOMPARE(LongMonthNumber("J"), 0);
}

void TestNumberText::strictParsing_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<double>("value");
    QTest::newRow("plain") << "786.7" << true << 786.7;
    QTest::newRow("leading blanks") << "  8.75" << true << 8.75;
    QTest::newRow("exponent") << "5E-5" << true << 0.00005;
    QTest::newRow("signed") << "-59873.13" << true << -59873.13;
    QTest::newRow("nan") << "nan" << false << 0.0;
    QTest::newRow("inf") << "inf" << false << 0.0;
    QTest::newRow("hex") << "0x10" << false << 0.0;
    QTest::newRow("trailing text") << "12abc" << false << 0.0;
    QTest::newRow("empty") << "" << false << 0.0;
    QTest::newRow("overflow") << "1e999" << false << 0.0;
}

void TestNumberText::strictParsing() {
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(double, value);
    if (valid)
        QCOMPARE(ParseDecimal(text.toStdString()), value);
    else
        QVERIFY_THROWS_EXCEPTION(ConversionError, ParseDecimal(text.toStdString()));
}

QTEST_APPLESS_MAIN(TestNumberText)
#include "tst_numbertext.moc"
