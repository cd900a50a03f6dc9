#include <QTest>

#include "calculators/StartDate.h"
#include "calculators/hsp/HspCalculations.h"

// The home seller's proceeds on the sheet: the worked sample, the month rules and loans above
// the price.
class TestHspCalculations : public QObject {
    Q_OBJECT
private slots:
    void sampleValuesRecompute();
    void closingMonth_data();
    void closingMonth();
    void loansAbovePriceGiveANegativeGain();
};

namespace {

QString T(const MaskedValue& v) {
    return QString::fromStdString(v.text());
}

std::vector<MaskedValue*> Results(HspSheet& s) {
    return {&s.edtHSPPropertyTaxesPaid, &s.edtHSPTransferTaxesPaid, &s.edtHSPCosts, &s.edtHSPNetGain};
}

HspSheet Sample() {
    HspSheet s;
    LoadHspValues(s, true, StartDateOf(2024, 7));
    for (MaskedValue* v : Results(s))
        *v = 0;
    return s;
}

}  // namespace

void TestHspCalculations::sampleValuesRecompute() {
    HspSheet expected;
    LoadHspValues(expected, true, StartDateOf(2024, 7));
    HspSheet s = Sample();
    QCOMPARE(s.cbHSPClosingMonth, std::string("July"));
    QVERIFY(Recalculate(s, PreferredValues()).computed());
    const auto got = Results(s);
    const auto want = Results(expected);
    for (size_t i = 0; i < got.size(); ++i)
        QCOMPARE(T(*got[i]), T(*want[i]));
    QCOMPARE(T(s.edtHSPNetGain), QString("$91,911.67"));
}

void TestHspCalculations::closingMonth_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("fromBox");
    QTest::addColumn<QString>("monthAfter");
    QTest::addColumn<QString>("taxesPaid");
    QTest::addColumn<QString>("netGain");
    const bool field = false, box = true;
    QTest::newRow("January charges a twelfth") << "January" << box << "January"
                                               << "$48.33"
                                               << "$92,201.67";
    QTest::newRow("December charges the year") << "December" << box << "December"
                                               << "$580.00"
                                               << "$91,670.00";
    QTest::newRow("one letter typed becomes January") << "J" << box << "January"
                                                      << "$48.33"
                                                      << "$92,201.67";
    QTest::newRow("lower case is no month name") << "july" << box << "January"
                                                 << "$48.33"
                                                 << "$92,201.67";
    QTest::newRow("empty box becomes January") << "" << box << "January"
                                               << "$48.33"
                                               << "$92,201.67";
    // A text the box did not check (read from a document) charges no taxes when another field
    // sets off the calculation.
    QTest::newRow("unchecked bad text charges nothing") << "Juli" << field << "Juli"
                                                        << "$0.00"
                                                        << "$92,250.00";
    QTest::newRow("a long text is no month") << "July           x" << field << "July           x"
                                             << "$0.00"
                                             << "$92,250.00";
}

void TestHspCalculations::closingMonth() {
    QFETCH(QString, text);
    QFETCH(bool, fromBox);
    QFETCH(QString, monthAfter);
    QFETCH(QString, taxesPaid);
    QFETCH(QString, netGain);
    HspSheet s = Sample();
    s.cbHSPClosingMonth = text.toStdString();
    if (fromBox)
        CorrectClosingMonth(s);
    QVERIFY(Recalculate(s, PreferredValues()).computed());
    QCOMPARE(QString::fromStdString(s.cbHSPClosingMonth), monthAfter);
    QCOMPARE(T(s.edtHSPPropertyTaxesPaid), taxesPaid);
    QCOMPARE(T(s.edtHSPTransferTaxesPaid), QString("$2,000.00"));
    QCOMPARE(T(s.edtHSPNetGain), netGain);
}

void TestHspCalculations::loansAbovePriceGiveANegativeGain() {
    HspSheet s = Sample();
    s.edtHSPFirstLoanBalance = 95000;
    s.edtHSPSecondLoanBalance = 10000;
    s.edtHSPOtherLoans = 1000.5;
    s.edtHSPPrepaymentPenalty = 250;
    QVERIFY(Recalculate(s, PreferredValues()).computed());
    QCOMPARE(T(s.edtHSPCosts), QString("$114,338.83"));
    QCOMPARE(T(s.edtHSPNetGain), QString("-$14,338.83"));
}

QTEST_APPLESS_MAIN(TestHspCalculations)
#include "tst_hspcalculations.moc"
