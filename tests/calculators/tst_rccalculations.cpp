#include <QTest>

#include "calculators/StartDate.h"
#include "calculators/rc/RcCalculations.h"

// The refinancing rules on the sheet: the worked sample, the mended counts, and the itemized
// closing costs.
class TestRcCalculations : public QObject {
    Q_OBJECT
private slots:
    void sampleValuesRecompute();
    void calcRefi_data();
    void calcRefi();
    void closingCostsSumIntoThePage();
    void panelOpensClosesAndClears();
    void breakEven_data();
    void breakEven();
};

namespace {

QString T(const MaskedValue& v) {
    return QString::fromStdString(v.text());
}

std::vector<MaskedValue*> Results(RcSheet& s) {
    return {&s.edtOldPaymentsRemaining,
            &s.edtOldPayment,
            &s.edtNewPayment,
            &s.edtPaymentSaved,
            &s.edtTotalPaymentSaved,
            &s.edtOldEquity,
            &s.edtNewEquity,
            &s.edtEquitySavings,
            &s.edtTotalSaved};
}

}  // namespace

void TestRcCalculations::sampleValuesRecompute() {
    RcSheet expected;
    LoadRcValues(expected, true, StartDateOf(2024, 7));
    RcSheet s;
    LoadRcValues(s, true, StartDateOf(2024, 7));
    for (MaskedValue* v : Results(s))
        *v = 0;
    Recalculate(s, PreferredValues());
    const auto got = Results(s);
    const auto want = Results(expected);
    for (size_t i = 0; i < got.size(); ++i)
        QCOMPARE(T(*got[i]), T(*want[i]));
    QCOMPARE(T(s.edtNewPayment), QString("$790.38"));
    QCOMPARE(T(s.edtTotalSaved), QString("$61,891.30"));
    QCOMPARE(SellText(s), std::string("If you sell in 240 months,"));
}

void TestRcCalculations::calcRefi_data() {
    QTest::addColumn<QList<double>>(
        "inputs");  // old loan, term, rate, made; new loan, term, rate; costs; sell
    QTest::addColumn<QStringList>("results");  // remaining, payments, savings, equities, total
    QTest::addColumn<int>("sellMonths");

    QTest::newRow("sale beyond the new term counts the new term")
        << QList<double>{100000, 360, 8.75, 0, 100000, 240, 7.25, 0, 300}
        << QStringList{"360",        "$786.70",     "$790.38",    "-$3.68",    "-$881.03",
                       "$37,227.67", "$100,000.00", "$62,772.33", "$61,891.30"}
        << 240;
    // The current loan ends after 12 months while the new one is paid for 240: a loss, although
    // counting only 12 months of the new payment would show a saving of 3,851.01.
    QTest::newRow("old loan ends before the sale")
        << QList<double>{10000, 360, 8.75, 348, 10000, 360, 7.25, 0, 240}
        << QStringList{"12",         "$873.36",   "$68.22",     "$805.14",    "-$5,892.52",
                       "$10,000.00", "$4,190.69", "-$5,809.31", "-$11,701.83"}
        << 240;
    // Inputs that cannot describe the loans leave every result blank.
    const QStringList blank(9, QString());
    QTest::newRow("payments made beyond the old term")
        << QList<double>{100000, 360, 8.75, 400, 100000, 240, 7.25, 0, 240} << blank << 240;
    QTest::newRow("zero rates pay in a straight line")
        << QList<double>{12000, 120, 0, 0, 12000, 60, 0, 500, 60}
        << QStringList{"120",       "$100.00",    "$200.00",   "-$100.00", "-$6,000.00",
                       "$6,000.00", "$12,000.00", "$6,000.00", "-$500.00"}
        << 60;
    QTest::newRow("zero terms") << QList<double>{100000, 0, 8.75, 0, 100000, 0, 7.25, 1500, 240} << blank
                                << 0;
    QTest::newRow("the same loan again saves nothing")
        << QList<double>{100000, 360, 8.75, 0, 100000, 360, 8.75, 2500, 120}
        << QStringList{"360",        "$786.70",    "$786.70", "$0.00",     "$0.00",
                       "$10,977.48", "$10,977.48", "$0.00",   "-$2,500.00"}
        << 120;
}

void TestRcCalculations::calcRefi() {
    QFETCH(QList<double>, inputs);
    QFETCH(QStringList, results);
    QFETCH(int, sellMonths);
    RcSheet s;
    MaskedValue* fields[] = {&s.edtOldLoan,         &s.edtOldTerm,          &s.edtOldInterestRate,
                             &s.edtOldPaymentsMade, &s.edtNewLoan,          &s.edtNewTerm,
                             &s.edtNewInterestRate, &s.edtRefiClosingCosts, &s.edtMonthsUntilSell};
    for (qsizetype i = 0; i < inputs.size(); ++i)
        *fields[i] = inputs[i];
    Recalculate(s, PreferredValues());
    QStringList got;
    for (MaskedValue* v : Results(s))
        got << T(*v);
    QCOMPARE(got, results);
    QCOMPARE(s.sellMonths, sellMonths);
    QCOMPARE(SellText(s), "If you sell in " + std::to_string(sellMonths) + " months,");
}

void TestRcCalculations::closingCostsSumIntoThePage() {
    RcSheet s;
    MaskedValue* fees[] = {&s.edtDiscountPoints,    &s.edtOriginationPoints, &s.edtCreditCheck,
                           &s.edtAttyFeeY,          &s.edtAttyFeeL,          &s.edtTitleSearchFee,
                           &s.edtTitleInsuranceFee, &s.edtAppraisalFee,      &s.edtInspections,
                           &s.edtLocalFees,         &s.edtOtherFees,         &s.edtPrepaymentPenalty};
    double amount = 100;
    for (MaskedValue* fee : fees) {
        *fee = amount;
        amount += 0.01;  // every fee distinct, so a missing one shows in the cents
    }
    CalcClosingCosts(s);
    Recalculate(s, PreferredValues());
    QCOMPARE(T(s.edtClosingFees), QString("$1,200.66"));
    QCOMPARE(T(s.edtRefiClosingCosts), QString("$1,200.66"));
}

void TestRcCalculations::panelOpensClosesAndClears() {
    RcSheet s;
    LoadRcValues(s, true, StartDateOf(2024, 7));
    QVERIFY(!s.closingCostsVisible);
    OpenClosingCosts(s);
    QVERIFY(s.closingCostsVisible);
    s.edtAppraisalFee = 300;
    s.edtPrepaymentPenalty = 1000;
    CalcClosingCosts(s);
    CloseClosingCosts(s);
    Recalculate(s, PreferredValues());
    QVERIFY(!s.closingCostsVisible);
    QCOMPARE(T(s.edtTotalSaved), QString("$60,591.30"));  // recomputed with the 1,300.00

    ClearClosingCosts(s);
    Recalculate(s, PreferredValues());
    QCOMPARE(T(s.edtAppraisalFee), QString("$0.00"));
    QCOMPARE(T(s.edtPrepaymentPenalty), QString("$0.00"));
    QCOMPARE(T(s.edtClosingFees), QString("$0.00"));
    QCOMPARE(T(s.edtRefiClosingCosts), QString("$1,300.00"));  // follows when a fee field is left
}

// The break-even is the first month whose payment savings cover the closing costs; the sentence
// never reads as a saving where the monthly figures show none.
void TestRcCalculations::breakEven_data() {
    QTest::addColumn<double>("newRate");
    QTest::addColumn<double>("costs");
    QTest::addColumn<int>("monthsUntilSell");
    QTest::addColumn<int>("paymentsMade");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("sentence");
    QTest::newRow("paid back before the sale")
        << 6.0 << 3000.0 << 120 << 0 << "15"
        << "The monthly savings pay back the closing costs in 15 months, before you sell in 120 months.";
    QTest::newRow("the sale comes first")
        << 6.0 << 3000.0 << 12 << 0 << "15"
        << "You sell in 12 months, before the monthly savings pay back the closing costs in 15 months.";
    QTest::newRow("no closing costs")
        << 6.0 << 0.0 << 120 << 0 << "0"
        << "With no closing costs to pay back, refinancing saves from the first month.";
    QTest::newRow("no savings: never")
        << 8.0 << 3000.0 << 120 << 0 << ""
        << "The new payment saves nothing each month, so refinancing never pays back its closing costs.";
    QTest::newRow("no savings and no closing costs: no month 0")
        << 8.0 << 0.0 << 120 << 0 << ""
        << "The new payment saves nothing each month.";
    QTest::newRow("a dearer payment: never")
        << 9.0 << 3000.0 << 120 << 0 << ""
        << "The new payment is $106.28 more each month, so refinancing never pays back its closing costs.";
    QTest::newRow("a dearer payment without closing costs: no month 0")
        << 9.0 << 0.0 << 120 << 0 << ""
        << "The new payment is $106.28 more each month, so refinancing costs more from the first month.";
    // Ten payments of about $15,450 left on the current loan: its savings stop after them.
    QTest::newRow("the current loan ends first") << 6.0 << 200000.0 << 120 << 350 << ""
                                                 << "The current loan is paid off in 10 months, before the "
                                                    "monthly savings pay back the closing costs.";
    // Its savings stop after ten months, the new payments go on to the sale.
    QTest::newRow("the current loan ends long before the sale: no month 0")
        << 6.0 << 0.0 << 240 << 350 << ""
        << "The current loan is paid off in 10 months; with the new payments going on, by the sale in 240 "
           "months the payments have cost $60,284.37 more than they saved.";
}

void TestRcCalculations::breakEven() {
    QFETCH(double, newRate);
    QFETCH(double, costs);
    QFETCH(int, monthsUntilSell);
    QFETCH(int, paymentsMade);
    QFETCH(QString, shown);
    QFETCH(QString, sentence);
    RcSheet s;
    s.edtOldLoan = 150000;
    s.edtOldTerm = 360;
    s.edtOldInterestRate = 8;
    s.edtNewLoan = 150000;
    s.edtNewTerm = 360;
    s.edtNewInterestRate = newRate;
    s.edtRefiClosingCosts = costs;
    s.edtMonthsUntilSell = monthsUntilSell;
    s.edtOldPaymentsMade = paymentsMade;
    Recalculate(s, PreferredValues());
    QCOMPARE(s.refiBreakEvenNever ? QString() : T(s.edtRefiBreakEven), shown);
    QCOMPARE(QString::fromStdString(s.lblRefiBreakEven), sentence);
    if (s.refiBreakEvenNever || costs == 0)
        return;
    // By the definition: the savings of the month before fall short, those of the month itself do not.
    const int months = s.edtRefiBreakEven.toInt();
    QVERIFY((months - 1) * s.edtPaymentSaved.value() < costs);
    QVERIFY(months * s.edtPaymentSaved.value() >= costs);
}

QTEST_APPLESS_MAIN(TestRcCalculations)
#include "tst_rccalculations.moc"
