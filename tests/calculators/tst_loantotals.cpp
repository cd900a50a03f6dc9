#include <QTest>

#include <string>

#include "calculators/CalculatorState.h"
#include "calculators/PreferredValues.h"
#include "calculators/amort/AmortCalculations.h"
#include "calculators/bw/BwCalculations.h"
#include "calculators/ecc/EccCalculations.h"
#include "calculators/hsp/HspCalculations.h"
#include "calculators/ls/LsCalculations.h"
#include "calculators/mq/MqCalculations.h"
#include "calculators/ppc/PpcCalculations.h"
#include "calculators/rc/RcCalculations.h"
#include "core/LoanFormulas.h"
#include "core/MessageSink.h"
#include "core/NumberText.h"

// One loan, one set of totals: every page that shows what a loan costs shows what its schedule
// in cents adds up to, and every total is the sum of the parts shown beside it.
class TestLoanTotals : public QObject {
    Q_OBJECT
private slots:
    void oneInterestTotalOnEveryPage_data();
    void oneInterestTotalOnEveryPage();
    void monthlyPaymentIsTheSumOfItsParts();
    void refinancingTotalsAddUp();
    void proceedsAddUp();
};

namespace {

struct Silent : MessageSink {
    void showInformation(const std::string& text) override { QFAIL(text.c_str()); }
};

QString T(const MaskedValue& v) {
    return QString::fromStdString(v.text());
}

Money Cents(const std::string& text) {
    return Money::FromDollars(ParseDecimal(PlainNumberText(text)));
}

}  // namespace

void TestLoanTotals::oneInterestTotalOnEveryPage_data() {
    QTest::addColumn<double>("amount");
    QTest::addColumn<double>("rate");
    QTest::addColumn<int>("term");
    QTest::addColumn<QString>("interest");
    // The pages once showed 183,212.15, 183,212.00 and 183,212.97 for this one.
    QTest::newRow("sample loan") << 100000.0 << 8.75 << 360 << "$183,212.97";
    // The payment rounds up (786.7113 to 786.71): the last payment is the smaller one.
    QTest::newRow("payment rounded up") << 100001.0 << 8.75 << 360 << "$183,211.38";
    QTest::newRow("fifteen years") << 250000.0 << 6.5 << 180 << "$141,998.15";
    QTest::newRow("one year at 18 %") << 5000.0 << 18.0 << 12 << "$500.79";
    QTest::newRow("no interest") << 12345.67 << 0.0 << 60 << "$0.00";
}

void TestLoanTotals::oneInterestTotalOnEveryPage() {
    QFETCH(double, amount);
    QFETCH(double, rate);
    QFETCH(int, term);
    QFETCH(QString, interest);
    Silent silent;
    CalculatorState state;

    LsSheet& ls = state.ls;
    LoadLsValues(ls, false, state.date);
    ls.edtLoan = amount;
    ls.edtInterest = rate;
    ls.edtTerm = term;
    ls.rgCalculate = 0;
    QVERIFY(Recalculate(ls, state.prefs).computed());

    BwSheet& bw = state.bw;
    bw.edtMortgageAmount = amount;
    bw.edtMortgageInterest = rate;
    bw.edtMortgagePeriods = term;
    QVERIFY(Recalculate(bw, state.prefs).computed());

    AmortSheet& amort = state.amort;
    amort.edtMortAmt = amount;
    amort.edtIRate = rate;
    amort.edtNumPmts = term;
    amort.edtYear = 2030;
    amort.cbMonth = "Jan";
    CalcAmortization(amort, state.prefs, silent);

    PpcSheet& ppc = state.ppc;
    ppc.edtPPCAmountBorrowed = amount;
    ppc.edtPPCInterest = rate;
    ppc.edtPPCTerm = term;
    QVERIFY(Recalculate(ppc, state.prefs).computed());

    // One payment...
    QCOMPARE(T(bw.edtMortgagePayments), T(ls.edtPayment));
    QCOMPARE(T(amort.edtAmortPayment), T(ls.edtPayment));
    QCOMPARE(T(ppc.edtPPCPayment), T(ls.edtPayment));
    // ... one interest total ...
    QString amortInterest;
    for (const ScheduleTotal& total : ScheduleTotals(amort)) {
        if (total.caption == "Total Interest")
            amortInterest = QString::fromStdString(total.value);
    }
    QCOMPARE(T(ls.edtInterestPaid), interest);
    QCOMPARE(T(bw.edtMortgageCostOfLoan), interest);
    QCOMPARE(amortInterest, interest);
    QCOMPARE(T(ppc.edtPPCTotalInterest), interest);
    // ... and what is paid is the loan and that interest, cent for cent.
    const Money loan = Money::FromDollars(amount), paid = loan + Cents(interest.toStdString());
    QCOMPARE(ls.edtTotalPaid.money(), paid);
    QCOMPARE(bw.edtMortgageTotalPaid.money(), paid);
    QCOMPARE(ppc.edtPPCTotalPrincipalAndInterest.money(), paid);
    Money schedulePaid;
    for (const auto& row : amort.grdAmortization)
        schedulePaid += Cents(row[2]) + Cents(row[3]);
    QCOMPARE(schedulePaid, paid);
    // The biweekly totals follow the same rule.
    QCOMPARE(bw.edtMortgageHalfTotalPaid.money(), loan + bw.edtMortgageHalfCostOfLoan.money());
    QCOMPARE(bw.edtInterestSaved.money(),
             bw.edtMortgageCostOfLoan.money() - bw.edtMortgageHalfCostOfLoan.money());
}

// Parts whose exact values add up to a cent more than the parts shown.
void TestLoanTotals::monthlyPaymentIsTheSumOfItsParts() {
    CalculatorState state;
    EccSheet& s = state.ecc;
    ResetECC(state, ValueSet::Samples);
    s.edtECCTax = 1000;        // 83.333... a month, shown 83.33
    s.edtECCInsurance = 1000;  // the same
    s.edtECCAssociationFee = 0;
    QVERIFY(Recalculate(s, state.prefs).computed());
    QCOMPARE(T(s.edtEccCMonthlyTax), QString("$83.33"));
    const double loan = s.edtEccCLoanAmount;
    const double exact = 2 * 1000.0 / 12 + s.edtPMIPercent * loan / 12 +
                         CalcPayment(12 * s.edtEccTerm.toInt(), loan, s.edtEccInterest / 1200);
    QVERIFY(Money::FromDollars(exact) != s.edtEccCMonthlyPayment.money());  // the fixture shows the slip
    QCOMPARE(s.edtEccCMonthlyPayment.money(),
             s.edtEccCMonthlyTax.money() + s.edtEccCMonthlyInsurance.money() +
                 s.edtECCAssociationFee.money() + s.edtEccCpmi.money() + s.edtEccCPandI.money());
    // Months of taxes and insurance in escrow are that many of the monthly amounts shown.
    QCOMPARE(s.edtPTI.money(), s.edtPTIMonths.toInt() * s.edtEccCMonthlyTax.money());
    QCOMPARE(s.edtHOIP.money(), s.edtHOIPMonths.toInt() * s.edtEccCMonthlyInsurance.money());
    QCOMPARE(s.edtEccCEscrows.money(), Sum({&s.edtII, &s.edtPMII, &s.edtHOIP, &s.edtHOII, &s.edtPTI}));
}

void TestLoanTotals::refinancingTotalsAddUp() {
    RcSheet s;
    LoadRcValues(s, true, {});
    s.edtOldPaymentsMade = 100;
    s.edtRefiClosingCosts = 2000.01;
    QVERIFY(Recalculate(s, PreferredValues()).computed());
    QCOMPARE(s.edtPaymentSaved.money(), s.edtOldPayment.money() - s.edtNewPayment.money());
    QCOMPARE(s.edtEquitySavings.money(), s.edtNewEquity.money() - s.edtOldEquity.money());
    QCOMPARE(s.edtTotalSaved.money(),
             s.edtTotalPaymentSaved.money() + s.edtEquitySavings.money() - s.edtRefiClosingCosts.money());
}

void TestLoanTotals::proceedsAddUp() {
    HspSheet s;
    LoadHspValues(s, true, {});
    // Taxes of 338.333... (July, of 580) and transfer taxes of 2,000.0028 add up to a cent more
    // than the 338.33 and 2,000.00 shown.
    s.edtHSPHouseSalesPrice = 100000.14;
    QVERIFY(Recalculate(s, PreferredValues()).computed());
    const double exact = s.edtHSPPrepaymentPenalty + s.edtHSPSalesCommission + s.edtHSPOtherSalesCommission +
                         s.edtHSPOtherFees + s.edtHSPTransferTaxPercent / 100 * s.edtHSPHouseSalesPrice +
                         ClosingMonthNumber(s.cbHSPClosingMonth) * (580.0 / 12) + s.edtHSPFirstLoanBalance +
                         s.edtHSPSecondLoanBalance + s.edtHSPOtherLoans;
    QVERIFY(Money::FromDollars(exact) != s.edtHSPCosts.money());  // the fixture shows the slip
    QCOMPARE(s.edtHSPCosts.money(),
             Sum({&s.edtHSPPrepaymentPenalty, &s.edtHSPSalesCommission, &s.edtHSPOtherSalesCommission,
                  &s.edtHSPOtherFees, &s.edtHSPTransferTaxesPaid, &s.edtHSPPropertyTaxesPaid,
                  &s.edtHSPFirstLoanBalance, &s.edtHSPSecondLoanBalance, &s.edtHSPOtherLoans}));
    QCOMPARE(s.edtHSPNetGain.money(), s.edtHSPHouseSalesPrice.money() - s.edtHSPCosts.money());
}

QTEST_APPLESS_MAIN(TestLoanTotals)
#include "tst_loantotals.moc"
