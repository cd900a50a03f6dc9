#include <QTest>

#include "calculators/CalculatorState.h"
#include "calculators/Resets.h"
#include "calculators/ecc/EccCalculations.h"
#include "core/MathError.h"

// The closing-cost rules on the sheet: the PMI table, the affordability estimate, every lock
// state, the line items and the reset.
class TestEcc : public QObject {
    Q_OBJECT
private slots:
    void pmiPremium_data();
    void pmiPremium();
    void affordability_data();
    void affordability();
    void lockStates_data();
    void lockStates();
    void fullDownPaymentIsAMathError_data();
    void fullDownPaymentIsAMathError();
    void lineItemsAndCashToClose();
    void countsAndZeroCostsGiveZeroRows();
    void negativeCashToCloseIsShown();
    void lockButtonsKeepPriceAndLoanApart();
    void panelsTotalTheirLineItems();
    void resetRelocksLoadsAndRecalculates_data();
    void resetRelocksLoadsAndRecalculates();
    void resetsFillThePanelsFromTheirSet_data();
    void resetsFillThePanelsFromTheirSet();
    void annualPercentageRate_data();
    void annualPercentageRate();
    void pmiEnd_data();
    void pmiEnd();
};

namespace {

QString T(const MaskedValue& v) {
    return QString::fromStdString(v.text());
}

struct Inputs {
    double income = 4000, debt = 450, housing = 28, debtRatio = 36, rate = 7;
    int years = 30;
    double downPercent = 20, tax = 1800, insurance = 360, fee = 0;
};

void Fill(EccSheet& s, const Inputs& in) {
    s.edtECCIncome = in.income;
    s.edtECCDebt = in.debt;
    s.edtEccHousingRatio = in.housing;
    s.edtEccDebtRatio = in.debtRatio;
    s.edtEccInterest = in.rate;
    s.edtEccTerm = in.years;
    s.edtEccDownPaymentPercent = in.downPercent;
    s.edtECCTax = in.tax;
    s.edtECCInsurance = in.insurance;
    s.edtECCAssociationFee = in.fee;
}

enum class Locks { Price, PriceAndDown, Down, DownAndLoan, Loan, PriceAndLoan };

void Unlock(EccSheet& s, Locks locks) {
    s.PurchasePriceLocked =
        !(locks == Locks::Price || locks == Locks::PriceAndDown || locks == Locks::PriceAndLoan);
    s.DownPaymentLocked =
        !(locks == Locks::PriceAndDown || locks == Locks::Down || locks == Locks::DownAndLoan);
    s.LoanAmountLocked =
        !(locks == Locks::DownAndLoan || locks == Locks::Loan || locks == Locks::PriceAndLoan);
}

}  // namespace

void TestEcc::pmiPremium_data() {
    QTest::addColumn<int>("years");
    QTest::addColumn<double>("ltv");
    QTest::addColumn<double>("premium");
    // A table of distinct rates, so a wrong column or band shows.
    QTest::newRow("30 years, 80 exactly has no PMI") << 30 << 80.0 << 0.0;
    QTest::newRow("30 years, just over 80") << 30 << 80.0001 << 0.11;
    QTest::newRow("30 years, 85 belongs to 80-85") << 30 << 85.0 << 0.11;
    QTest::newRow("30 years, just over 85") << 30 << 85.0001 << 0.12;
    QTest::newRow("30 years, 90") << 30 << 90.0 << 0.12;
    QTest::newRow("30 years, 95 uses 90-95") << 30 << 95.0 << 0.13;
    QTest::newRow("30 years, 97") << 30 << 97.0 << 0.14;
    QTest::newRow("30 years, above 97 has no PMI") << 30 << 97.0001 << 0.0;
    QTest::newRow("16 years uses the 30-year column") << 16 << 85.0 << 0.11;
    QTest::newRow("15 years uses the 15-year column") << 15 << 85.0 << 0.21;
    QTest::newRow("15 years, 90") << 15 << 90.0 << 0.22;
    QTest::newRow("15 years, 95") << 15 << 95.0 << 0.23;
    QTest::newRow("15 years, 97") << 15 << 97.0 << 0.24;
    QTest::newRow("15 years, 100 has no PMI") << 15 << 100.0 << 0.0;
    QTest::newRow("0 years uses the 15-year column") << 0 << 96.0 << 0.24;
}

void TestEcc::pmiPremium() {
    QFETCH(int, years);
    QFETCH(double, ltv);
    QFETCH(double, premium);
    PreferredValues prefs;
    prefs.PmiPremiums = {0.11, 0.12, 0.13, 0.14, 0.21, 0.22, 0.23, 0.24};
    QCOMPARE(DeterminePMIPremium(prefs, years, ltv), premium);
}

void TestEcc::affordability_data() {
    QTest::addColumn<double>("debt");
    QTest::addColumn<double>("rate");
    QTest::addColumn<int>("years");
    QTest::addColumn<double>("downPercent");
    QTest::addColumn<QStringList>("expected");  // price, down, loan, P&I, PMI, total, ratios
    QTest::newRow("20 % down: loan divided by 1 - f, no PMI")
        << 450.0 << 7.0 << 30 << 20.0
        << QStringList{"$152,000.00", "$30,400.00", "$121,600.00", "$809.01", "$0.00", "$989.01", "25", "36"};
    QTest::newRow("10 % down: PMI of the 85-90 band")
        << 450.0 << 7.0 << 30 << 10.0 << QStringList{"$126,000.00", "$12,600.00", "$113,400.00", "$754.45",
                                                     "$49.14",      "$983.59",    "25",          "36"};
    QTest::newRow("no down payment: the price is the loan, no PMI above 97")
        << 450.0 << 7.0 << 30 << 0.0
        << QStringList{"$122,000.00", "$0.00", "$122,000.00", "$811.67", "$0.00", "$991.67", "25", "36"};
    QTest::newRow("zero rate: straight line, a half thousand rounds to even")
        << 450.0 << 0.0 << 30 << 20.0
        << QStringList{"$364,000.00", "$72,800.00", "$291,200.00", "$808.89", "$0.00", "$988.89", "25", "36"};
    QTest::newRow("debts above the allowance: no loan")
        << 2000.0 << 7.0 << 30 << 20.0
        << QStringList{"$0.00", "$0.00", "$0.00", "$0.00", "$0.00", "$180.00", "5", "55"};
    // No term is no loan: nothing worked out from a payment is shown.
    QTest::newRow("term 0: no loan and no payment") << 450.0 << 7.0 << 0 << 20.0 << QStringList(8, QString());
}

void TestEcc::affordability() {
    QFETCH(double, debt);
    QFETCH(double, rate);
    QFETCH(int, years);
    QFETCH(double, downPercent);
    QFETCH(QStringList, expected);
    EccSheet s;
    PreferredValues prefs;
    Inputs in;
    in.debt = debt;
    in.rate = rate;
    in.years = years;
    in.downPercent = downPercent;
    Fill(s, in);
    Recalculate(s, prefs);
    QStringList got{T(s.edtEccCPurchasePrice), T(s.edtEccCDownPayment), T(s.edtEccCLoanAmount),
                    T(s.edtEccCPandI),         T(s.edtEccCpmi),         T(s.edtEccCMonthlyPayment),
                    T(s.edtEccCHousingRatio),  T(s.edtEccCDebtRatio)};
    QCOMPARE(got, expected);
    QCOMPARE(T(s.edtEccCMonthlyTax), QString("$150.00"));
    QCOMPARE(T(s.edtEccCMonthlyInsurance), QString("$30.00"));
    QCOMPARE(T(s.edtClosingPMI), T(s.edtEccCpmi));
}

void TestEcc::lockStates_data() {
    QTest::addColumn<int>("locks");
    QTest::addColumn<double>("price");
    QTest::addColumn<double>("down");
    QTest::addColumn<double>("loan");
    QTest::addColumn<double>("percent");
    QTest::addColumn<QStringList>("expected");  // price, down, loan, percent, PMI rate, P&I
    auto row = [](const char* name, Locks locks, double price, double down, double loan, double percent,
                  QStringList expected) {
        QTest::newRow(name) << int(locks) << price << down << loan << percent << expected;
    };
    row("typed price: down payment from the percent", Locks::Price, 200000, 0, 0, 10,
        {"$200,000.00", "$20,000.00", "$180,000.00", "10.0000%", "0.52%", "$1,197.54"});
    row("typed price and down payment: the percent follows", Locks::PriceAndDown, 200000, 30000, 0, 10,
        {"$200,000.00", "$30,000.00", "$170,000.00", "15.0000%", "0.32%", "$1,131.01"});
    row("typed down payment keeps the price the field holds", Locks::Down, 200000, 30000, 0, 10,
        {"$200,000.00", "$30,000.00", "$170,000.00", "15.0000%", "0.32%", "$1,131.01"});
    row("a dollar more down crosses into the 80-85 band", Locks::PriceAndDown, 100000, 15000, 0, 10,
        {"$100,000.00", "$15,000.00", "$85,000.00", "15.0000%", "0.32%", "$565.51"});
    row("a dollar less down stays in the 85-90 band", Locks::PriceAndDown, 100000, 14999, 0, 10,
        {"$100,000.00", "$14,999.00", "$85,001.00", "14.9990%", "0.52%", "$565.51"});
    row("typed down payment with a zero price: percent 0", Locks::Down, 0, 5000, 0, 10,
        {"$0.00", "$5,000.00", "-$5,000.00", "0.0000%", "0.00%", "-$33.27"});
    row("typed down payment and loan: the price is their sum", Locks::DownAndLoan, 0, 30000, 170000, 10,
        {"$200,000.00", "$30,000.00", "$170,000.00", "15.0000%", "0.32%", "$1,131.01"});
    row("typed loan: price is loan / (1 - f)", Locks::Loan, 0, 0, 180000, 10,
        {"$200,000.00", "$20,000.00", "$180,000.00", "10.0000%", "0.52%", "$1,197.54"});
    row("typed loan without down payment: the price is the loan", Locks::Loan, 0, 0, 180000, 0,
        {"$180,000.00", "$0.00", "$180,000.00", "0.0000%", "0.00%", "$1,197.54"});
}

void TestEcc::lockStates() {
    QFETCH(int, locks);
    QFETCH(double, price);
    QFETCH(double, down);
    QFETCH(double, loan);
    QFETCH(double, percent);
    QFETCH(QStringList, expected);
    EccSheet s;
    PreferredValues prefs;
    Inputs in;
    in.downPercent = percent;
    Fill(s, in);
    Unlock(s, Locks(locks));
    s.edtEccCPurchasePrice = price;
    s.edtEccCDownPayment = down;
    s.edtEccCLoanAmount = loan;
    Recalculate(s, prefs);
    QStringList got{T(s.edtEccCPurchasePrice),     T(s.edtEccCDownPayment), T(s.edtEccCLoanAmount),
                    T(s.edtEccDownPaymentPercent), T(s.edtPMIPercent),      T(s.edtEccCPandI)};
    QCOMPARE(got, expected);
    double pmi = s.edtPMIPercent * s.edtEccCLoanAmount / 12;
    QCOMPARE(T(s.edtEccCpmi), T(MaskedValue("pmi", PictureMask::Money17) = pmi));
}

void TestEcc::fullDownPaymentIsAMathError_data() {
    QTest::addColumn<int>("locks");
    QTest::addColumn<double>("percent");
    QTest::newRow("all computed, 100 %") << -1 << 100.0;
    QTest::newRow("all computed, 120 %") << -1 << 120.0;
    QTest::newRow("typed loan, 100 %") << int(Locks::Loan) << 100.0;
    QTest::newRow("typed loan, 150 %") << int(Locks::Loan) << 150.0;
}

void TestEcc::fullDownPaymentIsAMathError() {
    QFETCH(int, locks);
    QFETCH(double, percent);
    EccSheet s;
    PreferredValues prefs;
    Inputs in;
    in.downPercent = percent;
    Fill(s, in);
    if (locks >= 0)
        Unlock(s, Locks(locks));
    s.edtEccCLoanAmount = 100000;
    QVERIFY_THROWS_EXCEPTION(MathError, Recalculate(s, prefs).raise());
}

void TestEcc::lineItemsAndCashToClose() {
    EccSheet s;
    PreferredValues prefs;
    Fill(s, Inputs{});
    s.edtEccOriginationPoints = 1;
    s.edtEccDiscountPoints = 0.5;
    ShowClosingCosts(s, ClosingCostDefaults{});
    ShowEscrowCounts(s, EscrowCounts{});
    s.edtPMIIMonths = 2;
    Recalculate(s, prefs);
    QCOMPARE(T(s.edtOriginationFee), QString("$1,216.00"));
    QCOMPARE(T(s.edtLOF), QString("$608.00"));
    // 608 + 1216 + 42 + 300 + 85 + 0 + 75 + 100 + 200 + 50 + 300 + one month of PMI (0)
    QCOMPARE(T(s.edtEccCClosingCosts), QString("$2,976.00"));
    QCOMPARE(T(s.edtII), QString("$349.81"));  // 7 % of 121,600 over 365 days, 15 days
    QCOMPARE(T(s.edtPTI), QString("$450.00"));
    QCOMPARE(T(s.edtHOIP), QString("$360.00"));
    QCOMPARE(T(s.edtHOII), QString("$60.00"));
    QCOMPARE(T(s.edtPMII), QString("$0.00"));
    QCOMPARE(T(s.edtEccCEscrows), QString("$1,219.81"));
    QCOMPARE(T(s.edtEccCCashRequiredToClose), QString("$34,595.81"));

    // With PMI, one month goes into the closing costs and two into the reserves.
    s.edtEccDownPaymentPercent = 10;
    Recalculate(s, prefs);
    QCOMPARE(T(s.edtEccCpmi), QString("$49.14"));
    QCOMPARE(T(s.edtPMII), QString("$98.28"));
    QCOMPARE(T(s.edtPMIPercent), QString("0.52%"));
    QCOMPARE(T(s.edtEccCClosingCosts), QString("$2,902.14"));  // 1134 + 567 + 1152 + 49.14
}

void TestEcc::countsAndZeroCostsGiveZeroRows() {
    EccSheet s;
    PreferredValues prefs;
    Fill(s, Inputs{});
    ShowEscrowCounts(s, EscrowCounts{0, 3, 12, 0});
    Recalculate(s, prefs);
    QCOMPARE(T(s.edtII), QString("$0.00"));
    QCOMPARE(T(s.edtHOII), QString("$0.00"));
    QCOMPARE(T(s.edtHOIP), QString("$360.00"));
    s.edtECCTax = 0;
    s.edtECCInsurance = 0;
    Recalculate(s, prefs);
    QCOMPARE(T(s.edtPTI), QString("$0.00"));
    QCOMPARE(T(s.edtHOIP), QString("$0.00"));
}

void TestEcc::negativeCashToCloseIsShown() {
    EccSheet s;
    PreferredValues prefs;
    Fill(s, Inputs{});
    ShowClosingCosts(s, ClosingCostDefaults{});
    ShowEscrowCounts(s, EscrowCounts{});
    s.edtSellerPaid = 90000;
    Recalculate(s, prefs);
    // 30,400 + 1,152 + 1,219.81 - 90,000
    QCOMPARE(T(s.edtEccCCashRequiredToClose), QString("-$57,228.19"));
}

void TestEcc::lockButtonsKeepPriceAndLoanApart() {
    EccSheet s;
    QVERIFY(AllLocked(s));
    UnlockLoanAmount(s);
    QVERIFY(!s.LoanAmountLocked);
    UnlockPurchasePrice(s);
    QVERIFY(!s.PurchasePriceLocked);
    QVERIFY(s.LoanAmountLocked);
    UnlockLoanAmount(s);
    QVERIFY(s.PurchasePriceLocked);
    UnlockDownPayment(s);
    QVERIFY(!AllLocked(s));
    LockLoanAmount(s);
    QVERIFY(!AllLocked(s));
    LockDownPayment(s);
    QVERIFY(AllLocked(s));
    UnlockPurchasePrice(s);
    UnlockDownPayment(s);
    LockAll(s);
    QVERIFY(AllLocked(s));
}

void TestEcc::panelsTotalTheirLineItems() {
    EccSheet s;
    PreferredValues prefs;
    Fill(s, Inputs{});
    OpenClosingPanel(s);
    QCOMPARE(s.openPanel, EccSheet::Panel::ClosingCosts);
    ClosingCostDefaults costs{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    ShowClosingCosts(s, costs);
    s.edtEccOriginationPoints = 1;
    ClosingCostDefaults typed = TypedClosingCosts(s);
    QCOMPARE(typed.TitleSearch, 6.0);
    QCOMPARE(typed.SellerPaid, 10.0);
    CloseClosingPanel(s);
    QCOMPARE(s.openPanel, EccSheet::Panel::None);
    QVERIFY(Recalculate(s, prefs).computed());
    QCOMPARE(T(s.edtEccCClosingCosts), QString("$1,261.00"));  // 1..9 + 1 % of 121,600, seller-paid apart

    OpenEscrowPanel(s);
    QCOMPARE(s.openPanel, EccSheet::Panel::Escrows);
    ShowEscrowCounts(s, EscrowCounts{10, 4, 11, 3});
    QCOMPARE(T(s.edtHOIPMonths), QString("11"));
    EscrowCounts counts = TypedEscrowCounts(s);
    QCOMPARE(counts.InterimInterestDays, 10);
    QCOMPARE(counts.HomeownersRenewalMonths, 3);
    CloseEscrowPanel(s);
    QCOMPARE(s.openPanel, EccSheet::Panel::None);
    QVERIFY(Recalculate(s, prefs).computed());
    // 7 % of 121,600 for 10 days, 11 and 3 months of 30, 4 months of 150
    QCOMPARE(T(s.edtEccCEscrows), QString("$1,253.21"));
}

void TestEcc::resetRelocksLoadsAndRecalculates_data() {
    QTest::addColumn<int>("valueSet");
    QTest::addColumn<QStringList>("expected");  // price, loan, P&I, total, escrows, cash, ratios
    QTest::newRow("samples") << 1 << QStringList{"$177,000.00", "$141,600.00", "$942.07", "$1,122.07",
                                                 "$1,277.34",   "$38,004.34",  "28",      "39"};
    // The closing costs of the zero values are the preferences' line items.
    // The zero values have no term: no price, loan or payment to show.
    QTest::newRow("zero values") << 0 << QStringList{"", "", "", "", "$0.00", "$1,152.00", "", ""};
}

void TestEcc::resetRelocksLoadsAndRecalculates() {
    QFETCH(int, valueSet);
    QFETCH(QStringList, expected);
    CalculatorState state;
    state.prefs.DefaultValueSet = valueSet;
    UnlockLoanAmount(state.ecc);
    UnlockDownPayment(state.ecc);
    state.ecc.edtECCIncome = 123;
    ResetECC(state, PreferredValueSet(state.prefs));
    const EccSheet& s = state.ecc;
    QVERIFY(AllLocked(s));
    QStringList got{T(s.edtEccCPurchasePrice),  T(s.edtEccCLoanAmount), T(s.edtEccCPandI),
                    T(s.edtEccCMonthlyPayment), T(s.edtEccCEscrows),    T(s.edtEccCCashRequiredToClose),
                    T(s.edtEccCHousingRatio),   T(s.edtEccCDebtRatio)};
    QCOMPARE(got, expected);
}

enum class Reset { EccZero, EccSamples, AllZero, AllSamples };

void TestEcc::resetsFillThePanelsFromTheirSet_data() {
    QTest::addColumn<Reset>("reset");
    QTest::addColumn<QStringList>("expected");  // appraisal, seller-paid, days, closing costs, escrows, cash
    const QStringList zero{"$400.00", "$100.00", "20", "$1,252.00", "$0.00", "$1,152.00"};
    // The samples' loan is worked out with the preferences' ratios (28/36), as the page shows it.
    const QStringList samples{"$275.00", "$100.00", "15", "$1,327.00", "$1,219.81", "$32,846.81"};
    QTest::newRow("ECC to zero values") << Reset::EccZero << zero;
    QTest::newRow("ECC to samples") << Reset::EccSamples << samples;
    QTest::newRow("all to zero values") << Reset::AllZero << zero;
    QTest::newRow("all to samples") << Reset::AllSamples << samples;
}

// Zero values take the user's line items and counts from the preferences, the samples keep their
// own; the seller-paid costs are the preferences' in both. The totals are the line items' sums.
void TestEcc::resetsFillThePanelsFromTheirSet() {
    QFETCH(Reset, reset);
    QFETCH(QStringList, expected);
    CalculatorState state;
    state.prefs.ClosingCosts.AppraisalFee = 400;
    state.prefs.ClosingCosts.SellerPaid = 100;
    state.prefs.Escrows.InterimInterestDays = 20;
    state.ecc.edtAF = 9999;
    state.ecc.edtIIDays = 9;
    switch (reset) {
        case Reset::EccZero:
            ResetCalculator(state, CalcId::ECC, ValueSet::Zero);
            break;
        case Reset::EccSamples:
            ResetCalculator(state, CalcId::ECC, ValueSet::Samples);
            break;
        case Reset::AllZero:
            ResetAllToZero(state, PreferredReset::ToZero);
            break;
        case Reset::AllSamples:
            ResetAllToSamples(state);
            break;
    }
    const EccSheet& s = state.ecc;
    const QStringList got{T(s.edtAF),          T(s.edtSellerPaid),
                          T(s.edtIIDays),      T(s.edtEccCClosingCosts),
                          T(s.edtEccCEscrows), T(s.edtEccCCashRequiredToClose)};
    QCOMPARE(got, expected);
    QCOMPARE(state.prefs.ClosingCosts.AppraisalFee, 400.0);  // the defaults stay the user's
}

// The expected rates solve the level-payment equation for the loan less the prepaid charges by
// bisection, outside this program; the payment is that of the note rate.
void TestEcc::annualPercentageRate_data() {
    QTest::addColumn<double>("rate");
    QTest::addColumn<int>("years");
    QTest::addColumn<QList<double>>("charges");  // origination and discount points, TSF, LPF, interest days
    QTest::addColumn<double>("thirdParty");      // appraisal, spread over the other third-party fees
    QTest::addColumn<QString>("apr");
    QTest::newRow("no charges: the note rate")
        << 7.0 << 30 << QList<double>{0, 0, 0, 0, 0} << 0.0 << "7.000%";
    QTest::newRow("third-party fees are no finance charge")
        << 7.0 << 30 << QList<double>{0, 0, 0, 0, 0} << 527.0 << "7.000%";
    QTest::newRow("one origination point") << 7.0 << 30 << QList<double>{1, 0, 0, 0, 0} << 0.0 << "7.100%";
    QTest::newRow("points, lender's fees and 15 days of interest")
        << 7.0 << 30 << QList<double>{1, 1, 275, 525, 15} << 527.0 << "7.314%";
    QTest::newRow("15 years, two discount points")
        << 6.0 << 15 << QList<double>{0, 2, 0, 0, 0} << 0.0 << "6.317%";
    QTest::newRow("no interest, one point") << 0.0 << 30 << QList<double>{1, 0, 0, 0, 0} << 0.0 << "0.067%";
    // Nothing is lent: no rate, rather than an APR of 0 that would win a comparison.
    QTest::newRow("charges above the loan leave it blank")
        << 7.0 << 30 << QList<double>{0, 0, 0, 200000, 0} << 0.0 << "";
}

void TestEcc::annualPercentageRate() {
    QFETCH(double, rate);
    QFETCH(int, years);
    QFETCH(QList<double>, charges);
    QFETCH(double, thirdParty);
    QFETCH(QString, apr);
    EccSheet s;
    PreferredValues prefs;
    Inputs in;
    in.rate = rate;
    in.years = years;
    Fill(s, in);
    Unlock(s, Locks::Loan);
    s.edtEccCLoanAmount = 100000;
    s.edtEccOriginationPoints = charges[0];
    s.edtEccDiscountPoints = charges[1];
    s.edtTSF = charges[2];
    s.edtLPF = charges[3];
    s.edtIIDays = charges[4];
    s.edtAF = thirdParty;
    s.edtCR = thirdParty / 2;
    s.edtRF = thirdParty / 4;
    s.edtPTIMonths = 3;
    s.edtHOIIMonths = 2;
    Recalculate(s, prefs);
    QCOMPARE(T(s.edtEccCAPR), apr);
    if (charges == QList<double>{0, 0, 0, 0, 0})
        QCOMPARE(s.edtEccCAPR.value(), rate);
}

void TestEcc::pmiEnd_data() {
    QTest::addColumn<double>("downPercent");
    QTest::addColumn<double>("rate");
    QTest::addColumn<int>("cancel");
    QTest::addColumn<int>("end");
    QTest::addColumn<QString>("paid");
    QTest::addColumn<QString>("sentence");
    QTest::newRow("10 % down: 78 % of the price comes first")
        << 10.0 << 6.5 << 95 << 109 << "$8,502.00"
        << "PMI may be cancelled on request after payment 95 (7 years 10 months after the first "
           "payment) and ends by itself after payment 109 (9 years), at 78 % of the purchase price.";
    QTest::newRow("5 % down") << 5.0 << 6.5 << 124 << 135 << "$16,672.50"
                              << "PMI may be cancelled on request after payment 124 (10 years 3 months "
                                 "after the first payment) and ends by itself after payment 135 (11 years "
                                 "2 months), at 78 % of the purchase price.";
    // 78 % would come with payment 187: the midpoint of 360 payments ends PMI first.
    QTest::newRow("3 % down at 10 %: the midpoint")
        << 3.0 << 10.0 << 176 << 180 << "$26,190.00"
        << "PMI may be cancelled on request after payment 176 (14 years 7 months after the first "
           "payment) and ends by itself after payment 180 (14 years 11 months), the midpoint of the "
           "term.";
    // 80 % would come with payment 198 only: PMI has ended before it could be cancelled.
    QTest::newRow("3 % down at 12 %: the midpoint before 80 %")
        << 3.0 << 12.0 << 180 << 180 << "$26,190.00"
        << "PMI ends by itself after payment 180 (14 years 11 months after the first payment), the "
           "midpoint of the term; it cannot be cancelled on request any earlier.";
    QTest::newRow("20 % down: no PMI") << 20.0 << 6.5 << 0 << 0 << "$0.00" << NoPmiText;
    QTest::newRow("2 % down: the premium table gives none") << 2.0 << 6.5 << 0 << 0 << "$0.00" << NoPmiText;
}

// Independently scheduled: 200,000 for 30 years, the balance after each payment in cents against
// 80 % and 78 % of the price.
void TestEcc::pmiEnd() {
    QFETCH(double, downPercent);
    QFETCH(double, rate);
    QFETCH(int, cancel);
    QFETCH(int, end);
    QFETCH(QString, paid);
    QFETCH(QString, sentence);
    EccSheet s;
    PreferredValues prefs;
    Inputs in;
    in.rate = rate;
    in.downPercent = downPercent;
    Fill(s, in);
    Unlock(s, Locks::Price);
    s.edtEccCPurchasePrice = 200000;
    Recalculate(s, prefs);
    QCOMPARE(s.edtEccCPmiCancelPmt.toInt(), cancel);
    QCOMPARE(s.edtEccCPmiEndPmt.toInt(), end);
    QCOMPARE(T(s.edtEccCPmiPaid), paid);
    QCOMPARE(QString::fromStdString(s.lblEccPmiEnd), sentence);
}

QTEST_APPLESS_MAIN(TestEcc)
#include "tst_ecccalculations.moc"
