#include <QTest>

#include <random>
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
#include "core/NumberText.h"

// One loan, one set of totals: every page that shows what a loan costs shows what its schedule
// in cents adds up to, and every total is the sum of the parts shown beside it.
class TestLoanTotals : public QObject {
    Q_OBJECT
private slots:
    void oneInterestTotalOnEveryPage_data();
    void oneInterestTotalOnEveryPage();
    void pagesAgreeOnAnyLoan();
    void monthlyPaymentIsTheSumOfItsParts();
    void refinancingTotalsAddUp();
    void proceedsAddUp();
};

namespace {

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

namespace {

// Types the loan into every page that shows what it costs and checks that they agree: one
// payment, one interest total, and what is paid is the loan and that interest, cent for cent.
// Hands back the interest they show.
QString InterestOnEveryPage(double amount, double rate, int term) {
    CalculatorState state;

    LsSheet& ls = state.ls;
    LoadLsValues(ls, false, state.date);
    ls.edtLoan = amount;
    ls.edtInterest = rate;
    ls.edtTerm = term;
    ls.rgCalculate = 0;
    BwSheet& bw = state.bw;
    bw.edtMortgageAmount = amount;
    bw.edtMortgageInterest = rate;
    bw.edtMortgagePeriods = term;
    AmortSheet& amort = state.amort;
    amort.edtMortAmt = amount;
    amort.edtIRate = rate;
    amort.edtNumPmts = term;
    amort.edtYear = 2030;
    amort.cbMonth = "Jan";
    PpcSheet& ppc = state.ppc;
    ppc.edtPPCAmountBorrowed = amount;
    ppc.edtPPCInterest = rate;
    ppc.edtPPCTerm = term;
    const bool computed = Recalculate(ls, state.prefs).computed() &&
                          Recalculate(bw, state.prefs).computed() && Recalculate(ppc, state.prefs).computed();
    const Recalculation schedule = Recalculate(amort, state.prefs);
    if (!computed || !schedule.computed() || !schedule.notices.empty())
        return "not computed";

    const QString payment = T(ls.edtPayment), interest = T(ls.edtInterestPaid);
    QString amortInterest;
    for (const ScheduleTotal& total : ScheduleTotals(amort)) {
        if (total.caption == "Total Interest")
            amortInterest = QString::fromStdString(total.value);
    }
    Money schedulePaid;
    for (const auto& row : amort.grdAmortization)
        schedulePaid += Cents(row[2]) + Cents(row[3]);
    const Money loan = Money::FromDollars(amount), paid = loan + ls.edtInterestPaid.money();
    const QStringList shown{T(bw.edtMortgagePayments),
                            T(amort.edtAmortPayment),
                            T(ppc.edtPPCPayment),
                            T(bw.edtMortgageCostOfLoan),
                            amortInterest,
                            T(ppc.edtPPCTotalInterest)};
    const QStringList expected{payment, payment, payment, interest, interest, interest};
    if (shown != expected)
        return "pages disagree: " + shown.join(' ') + " against " + expected.join(' ');
    const QList<Money> paidShown{ls.edtTotalPaid.money(), bw.edtMortgageTotalPaid.money(),
                                 ppc.edtPPCTotalPrincipalAndInterest.money(), schedulePaid};
    for (const Money p : paidShown) {
        if (p != paid)
            return "a total paid is not the loan and its interest";
    }
    // The biweekly totals follow the same rule.
    if (bw.edtMortgageHalfTotalPaid.money() != loan + bw.edtMortgageHalfCostOfLoan.money() ||
        bw.edtInterestSaved.money() !=
            bw.edtMortgageCostOfLoan.money() - bw.edtMortgageHalfCostOfLoan.money())
        return "the biweekly totals do not add up";
    return interest;
}

}  // namespace

void TestLoanTotals::oneInterestTotalOnEveryPage() {
    QFETCH(double, amount);
    QFETCH(double, rate);
    QFETCH(int, term);
    QFETCH(QString, interest);
    QCOMPARE(InterestOnEveryPage(amount, rate, term), interest);
}

// Loans of every size, rate and term, from a fixed seed: the pages always agree.
void TestLoanTotals::pagesAgreeOnAnyLoan() {
    std::mt19937_64 random(20261230);
    std::uniform_int_distribution<std::int64_t> cents(100'000, 200'000'000);
    std::uniform_int_distribution<int> rateThousandths(0, 20'000), term(1, 480);
    for (int i = 0; i < 200; ++i) {
        const double amount = Money::FromCents(cents(random)).dollars(),
                     rate = rateThousandths(random) / 1000.0;
        const int months = term(random);
        const QString interest = InterestOnEveryPage(amount, rate, months);
        QVERIFY2(interest.startsWith('$'), qPrintable(QString("%1 at %2 % for %3 months: %4")
                                                          .arg(amount, 0, 'f', 2)
                                                          .arg(rate)
                                                          .arg(months)
                                                          .arg(interest)));
    }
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
