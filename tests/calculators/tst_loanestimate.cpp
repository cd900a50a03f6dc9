#include <QTest>

#include <cmath>
#include <vector>

#include "calculators/CalculatorState.h"
#include "calculators/ecc/EccCalculations.h"
#include "core/LoanFormulas.h"

// The loan-estimate figures of the closing costs, checked against a schedule and a payment stream
// worked out here, apart from the program: the APR with mortgage insurance, the end of PMI (78 %
// of the price or the midpoint), "In 5 Years", the total interest percentage and the projected
// payments.
class TestLoanEstimate : public QObject {
    Q_OBJECT
private slots:
    void publishedExamples_data();
    void publishedExamples();
    void aprWithPmi_data();
    void aprWithPmi();
    void in5YearsAndTotalInterest_data();
    void in5YearsAndTotalInterest();
    void projectedPayments_data();
    void projectedPayments();
};

namespace {

QString T(const MaskedValue& v) {
    return QString::fromStdString(v.text());
}

long long Cents(double dollars) {
    return std::llround(dollars * 100);
}

// A loan with a typed price: 30-year column of the default PMI table, the sample's line items.
struct Loan {
    double price = 200000, downPercent = 10, rate = 6.5;
    int years = 30;
    double originationPoints = 0, discountPoints = 0;
};

EccSheet Calculated(const Loan& loan) {
    EccSheet s;
    PreferredValues prefs;
    s.edtEccInterest = loan.rate;
    s.edtEccTerm = loan.years;
    s.edtEccDownPaymentPercent = loan.downPercent;
    s.edtECCTax = 2400;
    s.edtECCInsurance = 900;
    s.edtECCAssociationFee = 35;  // no escrow: never in the projected payments
    s.edtEccOriginationPoints = loan.originationPoints;
    s.edtEccDiscountPoints = loan.discountPoints;
    // Lender's and third parties' charges, and two that are neither (recording, other fees).
    s.edtAF = 450;
    s.edtCR = 30;
    s.edtTSF = 85;
    s.edtLPF = 120;
    s.edtTIF = 800;
    s.edtTS = 200;
    s.edtSTT = 375;
    s.edtRF = 111;
    s.edtOF = 222;
    s.edtIIDays = 15;
    s.edtPTIMonths = 3;
    s.edtHOIIMonths = 2;
    s.edtPMIIMonths = 2;
    UnlockPurchasePrice(s);
    s.edtEccCPurchasePrice = loan.price;
    Recalculate(s, prefs);
    return s;
}

// The scheduled rows in cents: the level payment rounded to cents, interest rounded each month,
// the last payment taking what is left.
struct Row {
    long long principal, interest, balance;
};

std::vector<Row> Schedule(double amount, double ratePercent, int months) {
    const double i = ratePercent / 1200;
    const double level = i == 0 ? amount / months : amount * i / (1 - std::pow(1 + i, -months));
    const long long payment = Cents(level);
    long long balance = Cents(amount);
    std::vector<Row> rows;
    for (int k = 1; k <= months; ++k) {
        const long long interest = std::llround(double(balance) * i);
        long long principal = payment - interest;
        if (k == months || principal > balance)
            principal = balance;
        balance -= principal;
        rows.push_back({principal, interest, balance});
    }
    return rows;
}

// The last payment with PMI: the first balance at 78 % of the price or below, at the latest the
// midpoint of the term.
int LastPmiPayment(const std::vector<Row>& rows, double price) {
    const int midpoint = int(rows.size()) / 2;
    for (int k = 0; k < midpoint; ++k) {
        if (rows[size_t(k)].balance * 100 <= Cents(price) * 78)
            return k + 1;
    }
    return midpoint;
}

// The annual percent at which `payments` repay `amount`, by bisection on the monthly rate.
double RateByBisection(double amount, const std::vector<double>& payments) {
    auto value = [&](double i) {
        double sum = 0;
        for (size_t k = 0; k < payments.size(); ++k)
            sum += payments[k] / std::pow(1 + i, double(k + 1));
        return sum;
    };
    double lo = 0, hi = 0.05;
    for (int step = 0; step < 100; ++step) {
        const double mid = (lo + hi) / 2;
        (value(mid) > amount ? lo : hi) = mid;
    }
    return (lo + hi) / 2 * 1200;
}

}  // namespace

// Figures published by others, each as its source rounds it: the figure, the published value
// and half a unit of its last place.
void TestLoanEstimate::publishedExamples_data() {
    QTest::addColumn<double>("figure");
    QTest::addColumn<double>("published");
    QTest::addColumn<double>("tolerance");

    // Regulation Z, Appendix J: $5,000 repaid by 24 monthly payments of $230.00.
    QTest::newRow("Appendix J: 24 payments of $230 on $5,000")
        << CalcRateOfPayments(5000, std::vector<double>(24, 230)) << 9.69 << 0.005;

    // A calculator handbook: $160,000 at 8.5 % for 30 years with 2 points and no other charge.
    Loan points;
    points.downPercent = 20;  // no PMI
    points.rate = 8.5;
    points.discountPoints = 2;
    EccSheet s = Calculated(points);
    s.edtTSF = s.edtLPF = s.edtIIDays = 0;
    PreferredValues prefs;
    Recalculate(s, prefs);
    QTest::newRow("handbook: $160,000 at 8.5 %, 2 points") << s.edtEccCAPR.value() << 8.72 << 0.005;

    // The closing-cost sample as the page shows it (the preferences' ratios, 28 and 36) with 10 %
    // down: 7.099 % without the PMI, about 7.47 % with it, worked out by hand.
    CalculatorState sample;
    ResetECC(sample, ValueSet::Samples);
    sample.ecc.edtEccHousingRatio = sample.prefs.HRatio;
    sample.ecc.edtEccDebtRatio = sample.prefs.DRatio;
    sample.ecc.edtEccDownPaymentPercent = 10;
    Recalculate(sample.ecc, sample.prefs);
    QTest::newRow("the sample with 10 % down: APR with PMI")
        << sample.ecc.edtEccCAPR.value() << 7.47 << 0.005;

    // $200,000 with 3 % down at 10 % for 30 years: 78 % of the price would be reached after
    // payment 187; the midpoint of the term ends PMI after payment 180.
    Loan midpoint;
    midpoint.downPercent = 3;
    midpoint.rate = 10;
    QTest::newRow("3 % down at 10 %: the midpoint")
        << Calculated(midpoint).edtEccCPmiEndPmt.value() << 180.0 << 0.0;
}

void TestLoanEstimate::publishedExamples() {
    QFETCH(double, figure);
    QFETCH(double, published);
    QFETCH(double, tolerance);
    QVERIFY2(std::abs(figure - published) <= tolerance + 1e-9, qPrintable(QString::number(figure, 'f', 4)));
}

void TestLoanEstimate::aprWithPmi_data() {
    QTest::addColumn<double>("downPercent");
    QTest::addColumn<double>("points");   // origination and discount each
    QTest::addColumn<double>("premium");  // the default table's 30-year rate for the band
    QTest::newRow("5 % down") << 5.0 << 0.0 << 0.0078;
    QTest::newRow("5 % down, points") << 5.0 << 1.0 << 0.0078;
    QTest::newRow("10 % down") << 10.0 << 0.0 << 0.0052;
    QTest::newRow("10 % down, points") << 10.0 << 1.0 << 0.0052;
    QTest::newRow("20 % down: no PMI") << 20.0 << 0.0 << 0.0;
    QTest::newRow("20 % down, points") << 20.0 << 1.0 << 0.0;
}

// The payments are the level principal and interest plus the monthly premium until PMI ends;
// the amount financed is the loan less the points, the tax service and inspection fees, the
// prepaid interest and the PMI paid at closing.
void TestLoanEstimate::aprWithPmi() {
    QFETCH(double, downPercent);
    QFETCH(double, points);
    QFETCH(double, premium);
    Loan loan;
    loan.downPercent = downPercent;
    loan.originationPoints = loan.discountPoints = points;
    const EccSheet s = Calculated(loan);

    const double amount = loan.price * (1 - downPercent / 100);
    QCOMPARE(s.edtEccCLoanAmount.value(), amount);
    const int months = 360;
    const double i = loan.rate / 1200;
    const double level = amount * i / (1 - std::pow(1 + i, -months));
    const double pmi = double(Cents(premium * amount / 12)) / 100;
    const int pmiEnd = pmi > 0 ? LastPmiPayment(Schedule(amount, loan.rate, months), loan.price) : 0;
    std::vector<double> payments(months, level);
    for (int k = 0; k < pmiEnd; ++k)
        payments[size_t(k)] += pmi;
    const double pointsAmount = double(Cents(points * amount / 100)) / 100;
    const double prepaidInterest = double(Cents(loan.rate / 100 * amount / 365 * 15)) / 100;
    const double financed = amount - (2 * pointsAmount + 85 + 120 + prepaidInterest + pmi);
    const double expected = RateByBisection(financed, payments);

    QVERIFY2(std::abs(s.edtEccCAPR.value() - expected) <= 0.0005 + 1e-9,
             qPrintable(T(s.edtEccCAPR) + " against " + QString::number(expected, 'f', 6)));
    QCOMPARE(s.edtEccCPmiEndPmt.toInt(), pmiEnd);
    // Mortgage insurance costs the borrower more than the note rate shows.
    QVERIFY(s.edtEccCAPR.value() > loan.rate);
}

void TestLoanEstimate::in5YearsAndTotalInterest_data() {
    QTest::addColumn<double>("downPercent");
    QTest::addColumn<int>("years");
    QTest::addColumn<double>("points");
    QTest::newRow("PMI in all 60 payments") << 10.0 << 30 << 0.0;
    QTest::newRow("15 years: PMI ends within 5 years, points") << 15.0 << 15 << 1.0;
    QTest::newRow("no PMI") << 20.0 << 30 << 0.0;
    QTest::newRow("4 years: the whole term") << 10.0 << 4 << 0.0;
}

void TestLoanEstimate::in5YearsAndTotalInterest() {
    QFETCH(double, downPercent);
    QFETCH(int, years);
    QFETCH(double, points);
    Loan loan;
    loan.downPercent = downPercent;
    loan.years = years;
    loan.originationPoints = loan.discountPoints = points;
    const EccSheet s = Calculated(loan);

    const double amount = s.edtEccCLoanAmount;
    const std::vector<Row> rows = Schedule(amount, loan.rate, 12 * years);
    const int first = std::min(60, 12 * years);
    long long paid = 0, principal = 0, interest = 0;
    for (int k = 0; k < first; ++k) {
        paid += rows[size_t(k)].principal + rows[size_t(k)].interest;
        principal += rows[size_t(k)].principal;
    }
    for (const Row& row : rows)
        interest += row.interest;
    const long long pmi = Cents(s.edtEccCpmi);
    const int pmiMonths = pmi > 0 ? std::min(first, LastPmiPayment(rows, loan.price)) : 0;
    QVERIFY(years != 15 || (pmiMonths > 0 && pmiMonths < 60));
    // Points, appraisal, credit report, tax service, inspection, title insurance and search,
    // closing fee and the PMI paid at closing; not the recording fee or the other fees.
    const long long costs =
        2 * Cents(points * amount / 100) + Cents(450 + 30 + 85 + 120 + 800 + 200 + 375) + pmi;
    paid += pmi * pmiMonths + costs;

    QCOMPARE(Cents(s.edtEccCIn5Paid), paid);
    QCOMPARE(Cents(s.edtEccCIn5Principal), principal);
    QCOMPARE(T(s.edtEccCTip), QString::number(double(interest) / Cents(amount) * 100, 'f', 3) + "%");
}

void TestLoanEstimate::projectedPayments_data() {
    QTest::addColumn<double>("downPercent");
    QTest::addColumn<double>("rate");
    QTest::addColumn<int>("years");
    QTest::addColumn<QStringList>("ranges");  // with or without mortgage insurance
    // PMI ends with payment 109, in year 10.
    QTest::newRow("10 % down") << 10.0 << 6.5 << 30 << QStringList{"Years 1-10 PMI", "Years 11-30"};
    // The midpoint, payment 180, is the last of year 15.
    QTest::newRow("3 % down at 10 %") << 3.0 << 10.0 << 30 << QStringList{"Years 1-15 PMI", "Years 16-30"};
    QTest::newRow("no PMI") << 20.0 << 6.5 << 30 << QStringList{"Years 1-30"};
    QTest::newRow("one year, no PMI") << 20.0 << 6.5 << 1 << QStringList{"Year 1"};
}

void TestLoanEstimate::projectedPayments() {
    QFETCH(double, downPercent);
    QFETCH(double, rate);
    QFETCH(int, years);
    QFETCH(QStringList, ranges);
    Loan loan;
    loan.downPercent = downPercent;
    loan.rate = rate;
    loan.years = years;
    const EccSheet s = Calculated(loan);
    QCOMPARE(int(s.grdEccProjected.size()), ranges.size());
    const QString escrow = "$275.00";  // (2,400 + 900) / 12
    for (int r = 0; r < ranges.size(); ++r) {
        const std::vector<std::string>& row = s.grdEccProjected[size_t(r)];
        QCOMPARE(int(row.size()), 5);
        const bool pmi = ranges[r].endsWith(" PMI");
        QCOMPARE(QString::fromStdString(row[0]), pmi ? ranges[r].chopped(4) : ranges[r]);
        QCOMPARE(QString::fromStdString(row[1]), T(s.edtEccCPandI));
        QCOMPARE(QString::fromStdString(row[2]), pmi ? T(s.edtEccCpmi) : "$0.00");
        QCOMPARE(QString::fromStdString(row[3]), escrow);
        // The page's total monthly payment, less the association fee that is no escrow.
        const double total = pmi ? s.edtEccCMonthlyPayment - 35 : s.edtEccCPandI + 275;
        MaskedValue expected{"total", PictureMask::Money17};
        expected = total;
        QCOMPARE(QString::fromStdString(row[4]), T(expected));
    }
}

QTEST_APPLESS_MAIN(TestLoanEstimate)
#include "tst_loanestimate.moc"
