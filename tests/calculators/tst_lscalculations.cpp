#include <QTest>

#include "calculators/CalculationRefusal.h"
#include "calculators/CalculatorState.h"
#include "calculators/ls/LsCalculations.h"
#include "core/NumberText.h"

// The loan spread calculator on its sheet: the four fills, the clean layout, the mode switch,
// the selection from code and the error paths.
class TestLoanSpread : public QObject {
    Q_OBJECT
private slots:
    void fills_data();
    void fills();
    void spreads_data();
    void spreads();
    void termIsRoundedToTheNearestMonth_data();
    void termIsRoundedToTheNearestMonth();
    void incrementTexts();
    void cleanLayout_data();
    void cleanLayout();
    void centreWithoutValue_data();
    void centreWithoutValue();
    void termOutsideTheCountRangeKeepsTheField();
    void emptyCellsAreCounted();
    void modeSwitch_data();
    void modeSwitch();
    void selectionFromCode();
    void noSelectionFillsOnceThenNothing();
    void resetLS_data();
    void resetLS();
};

namespace {

LsSheet Sample(int calculation) {
    LsSheet s;
    LoadLsValues(s, true, {});
    s.rgCalculate = calculation;
    return s;
}

QString T(const std::string& text) {
    return QString::fromStdString(text);
}
QString T(const MaskedValue& value) {
    return QString::fromStdString(value.text());
}

// Corner, row 1, row 11, column 1, column 7 and the centre cell.
QStringList Frame(const LsSheet& s) {
    const auto& g = s.grdLS;
    return {T(g[0][0]), T(g[1][0]), T(g[11][0]), T(g[0][1]), T(g[0][7]), T(g[6][4])};
}

}  // namespace

void TestLoanSpread::fills_data() {
    QTest::addColumn<int>("calculation");
    QTest::addColumn<QStringList>("frame");
    QTest::addColumn<QStringList>("fields");  // payment, loan, rate, term, total paid, interest paid

    QTest::newRow("0 payments") << 0 << QStringList{" Loan / Rate", " $95,000", " $105,000",
                                                    "  7.25%",      "  10.25%", " $786.70"}
                                << QStringList{"$786.70", "$100,000.00", "8.7500%",
                                               "360",     "$283,212.97", "$183,212.97"};
    QTest::newRow("1 loan amounts") << 1 << QStringList{" Pmt / Rate", " $411.70", " $1,161.70",
                                                        "  7.25%",     "  10.25%", " $100,000"}
                                    << QStringList{"$786.70", "$99,999.95",  "8.7500%",
                                                   "360",     "$283,212.23", "$183,212.28"};
    QTest::newRow("2 rates") << 2 << QStringList{" Loan / Pmt", " $95,000",    " $105,000",
                                                 "  $561.70",   "  $1,011.70", " 8.750%"}
                             << QStringList{"$786.70", "$100,000.00", "8.7500%",
                                            "360",     "$283,212.97", "$183,212.97"};
    QTest::newRow("3 terms") << 3 << QStringList{" Loan / Pmt", " $95,000",    " $105,000",
                                                 "  $561.70",   "  $1,011.70", " 360.00"}
                             << QStringList{"$786.70", "$100,000.00", "8.7500%",
                                            "360",     "$283,212.97", "$183,212.97"};
}

void TestLoanSpread::fills() {
    QFETCH(int, calculation);
    QFETCH(QStringList, frame);
    QFETCH(QStringList, fields);
    LsSheet s = Sample(calculation);
    // The typed value of the calculated field is replaced by the centre result.
    (calculation == 0   ? s.edtPayment
     : calculation == 1 ? s.edtLoan
     : calculation == 2 ? s.edtInterest
                        : s.edtTerm) = 1;
    rgCalculateClick(s);
    QCOMPARE(s.LoanSpreadMode, calculation);
    QCOMPARE(Frame(s), frame);
    QCOMPARE((QStringList{T(s.edtPayment), T(s.edtLoan), T(s.edtInterest), T(s.edtTerm), T(s.edtTotalPaid),
                          T(s.edtInterestPaid)}),
             fields);
    for (int k = 1; k < 12; ++k) {
        for (int j = 1; j < 8; ++j) {
            QVERIFY(!s.grdLS[size_t(k)][size_t(j)].empty());
            // Terms have no leading blank in the first column only.
            bool blank = s.grdLS[size_t(k)][size_t(j)].front() == ' ';
            QCOMPARE(blank, calculation != 3 || j != 1);
        }
    }
}

void TestLoanSpread::spreads_data() {
    QTest::addColumn<int>("calculation");
    QTest::addColumn<double>("loan");
    QTest::addColumn<double>("rate");
    QTest::addColumn<int>("rateStep");
    QTest::addColumn<QStringList>("cells");  // row 1 caption, column 1 caption, cell (1, 1), cell (6, 1)

    // A loan, rate or payment below zero has an empty heading and empty cells; the spread stays
    // centred on the typed loan.
    QTest::newRow("loan rows below zero are empty")
        << 0 << 3000.0 << 8.75 << 3 << QStringList{"", "  7.25%", "", " $20.47"};
    QTest::newRow("a zero-rate column gives loan / term")
        << 0 << 100000.0 << 1.5 << 3 << QStringList{" $95,000", "  0%", " $263.89", " $277.78"};
    QTest::newRow("rate columns below zero are empty")
        << 0 << 100000.0 << 0.25 << 7 << QStringList{" $95,000", "", "", ""};
    QTest::newRow("loan rows below zero have no terms")
        << 3 << 3000.0 << 8.75 << 3 << QStringList{"", "  $561.70", "", "5.47"};
    QTest::newRow("payment rows below zero have no loans")
        << 1 << 100000.0 << 8.75 << 3 << QStringList{"", "  7.25%", "", " $29,318"};
}

void TestLoanSpread::spreads() {
    QFETCH(int, calculation);
    QFETCH(double, loan);
    QFETCH(double, rate);
    QFETCH(int, rateStep);
    QFETCH(QStringList, cells);
    LsSheet s = Sample(calculation);
    s.edtLoan = loan;
    s.edtInterest = rate;
    s.rgInterest = rateStep;
    if (calculation == 1)
        s.edtPayment = 200;
    rgCalculateClick(s);
    QCOMPARE((QStringList{T(s.grdLS[1][0]), T(s.grdLS[0][1]), T(s.grdLS[1][1]), T(s.grdLS[6][1])}), cells);
}

void TestLoanSpread::termIsRoundedToTheNearestMonth_data() {
    QTest::addColumn<double>("loan");
    QTest::addColumn<QString>("centre");
    QTest::addColumn<QString>("term");
    QTest::addColumn<QString>("totalPaid");
    QTest::newRow("3.5 months rounds to 4") << 1400.0 << " 3.50"
                                            << "4"
                                            << "$1,400.00";
    QTest::newRow("2.5 months rounds to 2, ties to even") << 1000.0 << " 2.50"
                                                          << "2"
                                                          << "$1,000.00";
    QTest::newRow("2.75 months rounds to 3") << 1100.0 << " 2.75"
                                             << "3"
                                             << "$1,100.00";
}

void TestLoanSpread::termIsRoundedToTheNearestMonth() {
    QFETCH(double, loan);
    QFETCH(QString, centre);
    QFETCH(QString, term);
    QFETCH(QString, totalPaid);
    LsSheet s = Sample(3);
    s.edtLoan = loan;
    s.edtInterest = 0;
    s.edtPayment = 400;
    s.rgLoan = 0;
    s.rgPayments = 0;
    rgCalculateClick(s);
    QCOMPARE(T(s.grdLS[6][4]), centre);
    QCOMPARE(T(s.edtTerm), term);
    // The totals use the term with its fraction.
    QCOMPARE(T(s.edtTotalPaid), totalPaid);
    QCOMPARE(T(s.edtInterestPaid), QString("$0.00"));
}

void TestLoanSpread::incrementTexts() {
    LsSheet s = Sample(0);
    s.rgLoan = 0;
    s.rgInterest = 7;
    s.rgPayments = 8;
    rgCalculateClick(s);
    QCOMPARE(T(s.LoanIncrementText), QString("$100"));
    QCOMPARE(T(s.RateIncrementText), QString("1%"));
    QCOMPARE(T(s.PaymentIncrementText), QString("$75"));  // not used by this table
    QCOMPARE(T(s.grdLS[1][0]), QString(" $99,500"));
    QCOMPARE(T(s.grdLS[0][1]), QString("  5.75%"));
    s.rgCalculate = 1;
    rgCalculateClick(s);
    QCOMPARE(T(s.PaymentIncrementText), QString("$200"));
    QCOMPARE(T(s.LoanIncrementText), QString("$100"));
}

void TestLoanSpread::cleanLayout_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("frame");
    // No headings of a loan the table does not show.
    QTest::newRow("0") << 0 << QStringList{" Loan / Rate", "", "", "", "", ""};
    QTest::newRow("1, payments down and rates across") << 1 << QStringList{" Pmt / Rate", "", "", "", "", ""};
    QTest::newRow("2") << 2 << QStringList{" Loan / Pmt", "", "", "", "", ""};
    QTest::newRow("3") << 3 << QStringList{" Loan / Pmt", "", "", "", "", ""};
    QTest::newRow("none") << -1 << QStringList{"", "", "", "", "", ""};
}

void TestLoanSpread::cleanLayout() {
    QFETCH(int, mode);
    QFETCH(QStringList, frame);
    LsSheet s = Sample(0);
    rgCalculateClick(s);
    s.LoanSpreadMode = mode;
    CleanGrid(s);
    QVERIFY(s.gridCleaned);
    QCOMPARE(Frame(s), frame);
    QCOMPARE(int(s.grdLS.size()), 12);
    for (int k = 1; k < 12; ++k) {
        for (int j = 1; j < 8; ++j)
            QVERIFY(s.grdLS[size_t(k)][size_t(j)].empty());
    }
}

void TestLoanSpread::centreWithoutValue_data() {
    QTest::addColumn<int>("calculation");
    QTest::addColumn<double>("loan");
    QTest::addColumn<double>("rate");
    QTest::addColumn<double>("payment");
    QTest::addColumn<QString>("message");
    QTest::newRow("no payment has no rate")
        << 2 << 100000.0 << 8.75 << 0.0
        << "Loan Spread Calculator:\nThe interest rate cannot be calculated for a loan of $100,000.00 with "
           "payments of $0.00 over 360 months.";
    // 1e12 months is no whole number of months the term field takes.
    QTest::newRow("term beyond any integer")
        << 3 << 9999999999.0 << 0.0 << 0.01
        << "Loan Spread Calculator:\nThe term cannot be calculated for a loan of $9,999,999,999.00 at "
           "0.000% with payments of $0.01.";
}

// Without a centre value the result and the totals are blank, the refusal names the case, and
// the other cells and every heading still belong to the loan typed.
void TestLoanSpread::centreWithoutValue() {
    QFETCH(int, calculation);
    QFETCH(double, loan);
    QFETCH(double, rate);
    QFETCH(double, payment);
    QFETCH(QString, message);
    LsSheet s = Sample(calculation);
    rgCalculateClick(s);  // a complete table of the sample loan
    s.edtLoan = loan;
    s.edtInterest = rate;
    s.edtPayment = payment;
    const LsSheet before = s;
    const Recalculation result = Recalculate(s, PreferredValues());
    try {
        result.raise();
        QFAIL("no refusal");
    } catch (const CalculationRefusal& e) {
        QCOMPARE(QString(e.what()), message);
    }
    QCOMPARE(T(s.grdLS[LsCentreRow][LsCentreColumn]), QString());
    QCOMPARE(T(s.grdLS[LsCentreRow][0]), QString(" ") + QString::fromStdString(WholeDollarText(loan)));
    QVERIFY(!s.grdLS[LsCentreRow][7].empty());
    QCOMPARE(T(s.edtLoan), T(before.edtLoan));
    QCOMPARE(T(s.edtPayment), T(before.edtPayment));
    QCOMPARE((QStringList{T(s.edtTotalPaid), T(s.edtInterestPaid)}), (QStringList{"", ""}));
    QCOMPARE(T(calculation == 2 ? s.edtInterest : s.edtTerm), QString());
}

void TestLoanSpread::termOutsideTheCountRangeKeepsTheField() {
    LsSheet s = Sample(3);
    s.edtLoan = 1000000;
    s.edtInterest = 0;
    s.edtPayment = 1;
    s.rgPayments = 0;
    rgCalculateClick(s);
    QCOMPARE(T(s.edtTerm), QString("360"));
    QCOMPARE(T(s.grdLS[6][4]), QString(" 1E6"));
    QCOMPARE(T(s.edtTotalPaid), QString("$1,000,000.00"));
}

// A loan of nothing has no rate: its row shows its heading with empty cells, counted in the
// notice, and the loan typed is computed as ever.
void TestLoanSpread::emptyCellsAreCounted() {
    LsSheet s = Sample(2);
    rgCalculateClick(s);
    s.edtLoan = 3000;
    s.edtPayment = 23.6;
    const Recalculation result = Recalculate(s, PreferredValues());
    QVERIFY(result.computed());
    QCOMPARE(result.notices, std::vector<std::string>{"Loan Spread Calculator:\nThe interest rate cannot be "
                                                      "calculated in 4 cells of the table; they are left "
                                                      "empty."});
    QCOMPARE(T(s.grdLS[3][0]), QString(" $0"));
    QCOMPARE(T(s.grdLS[3][4]), QString());
    QCOMPARE(T(s.grdLS[2][0]), QString());  // -$1,000
    QCOMPARE(T(s.grdLS[0][3]), QString());  // -$51.40
    QCOMPARE(T(s.grdLS[6][4]), QString(" 8.750%"));
    QCOMPARE(T(s.edtInterest), QString("8.7495%"));
}

void TestLoanSpread::modeSwitch_data() {
    QTest::addColumn<int>("calculation");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("hidden");
    QTest::addColumn<QStringList>("texts");  // lblLeft, lblRight, focus
    using G = LsGroup;
    QTest::newRow("0") << 0 << int(G::Loan) << int(G::Interest) << int(G::Payments)
                       << QStringList{"Increment Loan Amounts By", "Increment Interest Rates By", "edtLoan"};
    QTest::newRow("1") << 1 << int(G::Payments) << int(G::Interest) << int(G::Loan)
                       << QStringList{"Increment Payments By", "Increment Interest Rates By", "edtInterest"};
    QTest::newRow("2") << 2 << int(G::Loan) << int(G::Payments) << int(G::Interest)
                       << QStringList{"Increment Loan Amounts By", "Increment Payments By", "edtLoan"};
    QTest::newRow("3") << 3 << int(G::Loan) << int(G::Payments) << int(G::Interest)
                       << QStringList{"Increment Loan Amounts By", "Increment Payments By", "edtLoan"};
    QTest::newRow("before the first switch")
        << -1 << int(G::Loan) << int(G::Interest) << int(G::Payments)
        << QStringList{"Loan Amount Increment:", "Interest Rate Increment:", "edtLoan"};
}

void TestLoanSpread::modeSwitch() {
    QFETCH(int, calculation);
    QFETCH(int, left);
    QFETCH(int, right);
    QFETCH(int, hidden);
    QFETCH(QStringList, texts);
    const LsLayout& layout = LayoutOf(calculation);
    QCOMPARE(int(layout.left), left);
    QCOMPARE(int(layout.right), right);
    QCOMPARE(int(layout.hidden), hidden);
    QCOMPARE((QStringList{layout.lblLeft, layout.lblRight, layout.focus}), texts);
    LsSheet s = Sample(calculation);
    QCOMPARE(s.layoutCalculation, -1);
    rgCalculateClick(s);
    QCOMPARE(s.layoutCalculation, calculation);
    QCOMPARE(s.LoanSpreadMode, calculation);
}

void TestLoanSpread::selectionFromCode() {
    LsSheet s = Sample(0);
    rgCalculateClick(s);
    s.grdLS[6][4] = "marker";
    SelectLoanSpreadCalculation(s, 0);  // the same item: nothing happens
    QCOMPARE(T(s.grdLS[6][4]), QString("marker"));
    SelectLoanSpreadCalculation(s, 7);  // above 3 selects item 3
    QCOMPARE(s.rgCalculate, 3);
    QCOMPARE(s.layoutCalculation, 3);
    QCOMPARE(T(s.grdLS[6][4]), QString(" 360.00"));
    QCOMPARE(T(s.grdLS[0][0]), QString(" Loan / Pmt"));
    SelectLoanSpreadCalculation(s, 1);
    QCOMPARE(T(s.grdLS[0][0]), QString(" Pmt / Rate"));
    QCOMPARE(T(s.edtLoan), QString("$99,999.95"));
}

void TestLoanSpread::noSelectionFillsOnceThenNothing() {
    LsSheet s = Sample(1);
    rgCalculateClick(s);
    const auto table = s.grdLS;
    SelectLoanSpreadCalculation(s, -5);
    QCOMPARE(s.rgCalculate, -1);
    QCOMPARE(s.layoutCalculation, 1);  // nothing of the mode switch ran
    QVERIFY(s.grdLS == table);
    // The next refill still uses the previous calculation, then there is none.
    s.edtPayment = 700;
    QVERIFY(Recalculate(s, PreferredValues()).computed());
    QCOMPARE(s.LoanSpreadMode, -1);
    QCOMPARE(T(s.grdLS[6][0]), QString(" $700.00"));
    const auto last = s.grdLS;
    s.edtPayment = 600;
    QVERIFY(Recalculate(s, PreferredValues()).computed());
    QVERIFY(s.grdLS == last);
    // Selecting an item again switches to it.
    SelectLoanSpreadCalculation(s, 1);
    QCOMPARE(s.LoanSpreadMode, 1);
    QCOMPARE(T(s.grdLS[6][0]), QString(" $600.00"));
}

void TestLoanSpread::resetLS_data() {
    QTest::addColumn<int>("valueSet");
    QTest::addColumn<QStringList>("fields");  // payment, loan, rate, term
    QTest::addColumn<QStringList>("frame");
    QTest::newRow("samples") << 1 << QStringList{"$786.70", "$100,000.00", "8.7500%", "360"}
                             << QStringList{" Loan / Rate", " $95,000", " $105,000",
                                            "  7.25%",      "  10.25%", " $786.70"};
    QTest::newRow("zeros") << 0 << QStringList{"$0.00", "$0.00", "0.0000%", "0"}
                           << QStringList{" Loan / Rate", "", " $5,000", "", "  1.5%", " $0.00"};
}

void TestLoanSpread::resetLS() {
    QFETCH(int, valueSet);
    QFETCH(QStringList, fields);
    QFETCH(QStringList, frame);
    CalculatorState state;
    state.prefs.DefaultValueSet = valueSet;
    LsSheet& s = state.ls;
    LoadLsValues(s, true, {});
    s.rgCalculate = 2;
    rgCalculateClick(s);
    ResetLS(state, PreferredValueSet(state.prefs));
    QCOMPARE(s.rgCalculate, 0);
    QCOMPARE(s.layoutCalculation, 0);
    QCOMPARE(s.LoanSpreadMode, 0);
    QCOMPARE((QStringList{T(s.edtPayment), T(s.edtLoan), T(s.edtInterest), T(s.edtTerm)}), fields);
    QCOMPARE(Frame(s), frame);
}

QTEST_APPLESS_MAIN(TestLoanSpread)
#include "tst_lscalculations.moc"
