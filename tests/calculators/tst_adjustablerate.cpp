#include <QTest>

#include "calculators/CalculatorState.h"
#include "calculators/InputError.h"
#include "calculators/Resets.h"
#include "calculators/amort/AdjustableRate.h"
#include "calculators/amort/AmortCalculations.h"
#include "core/ConversionError.h"
#include "document/DocumentError.h"
#include "document/DocumentText.h"

Q_DECLARE_METATYPE(ArmPath)

// The adjustable rate on the amortization sheet: the results beside the schedule, the rate
// column, the borrower's own changes, what documents keep, and that an unchecked box changes
// nothing.
class TestAdjustableRate : public QObject {
    Q_OBJECT
private slots:
    void init();
    void results_data();
    void results();
    void rateColumns();
    void ownRateChanges();
    void prepaymentsWithAnAdjustableRate();
    void impossibleTermsLeaveNoSchedule_data();
    void impossibleTermsLeaveNoSchedule();
    void uncheckedBoxChangesNothing();
    void documentsKeepTheAdjustableValues();
    void ratesLine_data();
    void ratesLine();
    void airTable();

private:
    // The 5/1 loan of $200,000 for 30 years at 6 %, limits 2/2/5, index 5.25 %, margin 2.75 %.
    void fiveOne(ArmPath path);
    void calculate() { (void)Recalculate(state.amort, state.prefs); }

    CalculatorState state;
};

void TestAdjustableRate::init() {
    state = CalculatorState();
}

void TestAdjustableRate::fiveOne(ArmPath path) {
    AmortSheet& s = state.amort;
    s.edtMortAmt = 200000;
    s.edtIRate = 6;
    s.edtNumPmts = 360;
    s.cbMonth = "Jan";
    s.edtYear = 2027;
    s.cbAdjustable = true;
    s.cbArmPath = path;
    calculate();
}

void TestAdjustableRate::results_data() {
    QTest::addColumn<ArmPath>("path");
    QTest::addColumn<QString>("firstChange");
    QTest::addColumn<QString>("totalInterest");
    QTest::addColumn<QString>("sentence");
    // Worked out apart from the program; fixed at 6 % the loan costs $231,677.04 in interest.
    QTest::newRow("index as typed")
        << ArmPath::IndexAsTyped << "$1,436.42"
        << "$302,871.09"
        << "On this path the loan costs $71,194.05 more in interest than at 6.000% fixed ($231,677.04).";
    QTest::newRow("worst case") << ArmPath::WorstCase << "$1,436.42"
                                << "$409,483.40"
                                << "On this path the loan costs $177,806.36 more in interest than at 6.000% "
                                   "fixed ($231,677.04).";
    QTest::newRow("best case")
        << ArmPath::BestCase << "$982.35"
        << "$132,123.03"
        << "On this path the loan costs $99,554.01 less in interest than at 6.000% fixed ($231,677.04).";
}

void TestAdjustableRate::results() {
    QFETCH(ArmPath, path);
    QFETCH(QString, firstChange);
    QFETCH(QString, totalInterest);
    QFETCH(QString, sentence);
    fiveOne(path);
    const AmortSheet& s = state.amort;
    QCOMPARE(QString::fromStdString(s.edtAmortPayment.text()), "$1,199.10");
    QCOMPARE(QString::fromStdString(s.edtArmFirstChangePmt.text()), firstChange);
    QCOMPARE(QString::fromStdString(s.edtArmTotalInterest.text()), totalInterest);
    QCOMPARE(QString::fromStdString(s.lblArmSentence), sentence);
    // The highest payment is the worst case's whatever the path: 11 % from payment 85 on.
    QCOMPARE(QString::fromStdString(s.edtArmMaxPmt.text()), "$1,811.89");
    QCOMPARE(s.edtArmMaxPmtAt.toInt(), 85);
    // The totals under the grid agree with the result.
    QCOMPARE(QString::fromStdString(ScheduleTotals(s)[2].value), totalInterest);
}

void TestAdjustableRate::rateColumns() {
    fiveOne(ArmPath::WorstCase);
    const AmortSheet& s = state.amort;
    QCOMPARE(s.armRowRates.size(), s.grdAmortization.size());
    QCOMPARE(s.armRowRates[59], "6.000%");
    QCOMPARE(s.armRowRates[60], "8.000%");
    QCOMPARE(s.armRowRates[72], "10.000%");
    QCOMPARE(s.armRowRates[359], "11.000%");
    // A rate for each loan year, its December payment's: 2031 ends at 6 %, 2032 at 8 %.
    QCOMPARE(s.armYearRates.size(), s.grdAnnualAmortization.size());
    QCOMPARE(s.armYearRates[4], "6.000%");
    QCOMPARE(s.armYearRates[5], "8.000%");
    // The document's rows keep their eight cells; the grid shows a ninth.
    QCOMPARE(s.grdAmortization[0].size(), size_t(8));
    QCOMPARE(WithRates(s.grdAmortization, s.armRowRates)[60].back(), "8.000%");
}

void TestAdjustableRate::ownRateChanges() {
    AmortSheet& s = state.amort;
    // No limits apply: a jump of 6 % on payment 25, then back down; payment 400 is beyond the term.
    s.grdArmRates = {{25, 120000}, {49, 50000}, {400, 90000}};
    fiveOne(ArmPath::Custom);
    QCOMPARE(s.armRowRates[23], "6.000%");
    QCOMPARE(s.armRowRates[24], "12.000%");
    QCOMPARE(s.armRowRates[48], "5.000%");
    QCOMPARE(s.armRowRates[359], "5.000%");
    const auto& rows = s.engine.Payments();
    QVERIFY(DuePayment(rows[24]) > DuePayment(rows[23]));
    QVERIFY(DuePayment(rows[48]) < DuePayment(rows[47]));
    // The payment after the first change is that of the table's first row, payment 25.
    QCOMPARE(s.edtArmFirstChangePmt.value(), DuePayment(rows[24]));
    QCOMPARE(QString::fromStdString(s.grdAmortization.back()[7]), "$0.00");
    // The worst case does not follow the borrower's table.
    QCOMPARE(QString::fromStdString(s.edtArmMaxPmt.text()), "$1,811.89");
}

void TestAdjustableRate::prepaymentsWithAnAdjustableRate() {
    fiveOne(ArmPath::WorstCase);
    AmortSheet& s = state.amort;
    s.prepaymentMode = AmortSheet::PrepaymentMode::All;
    s.edtExtraAmount = 500;
    QCOMPARE(btnRecalcExtraClick(s), std::string());
    s.prepaymentMode = AmortSheet::PrepaymentMode::Single;
    s.edtFromPmt = 62;
    s.edtExtraAmount = 20000;
    QCOMPARE(btnRecalcExtraClick(s), std::string());
    // Worked out apart from the program: the payment recast at 8 % and 10 % on what is left.
    QCOMPARE(QString::fromStdString(s.edtArmFirstChangePmt.text()), "$1,167.17");
    QCOMPARE(DuePayment(s.engine.Payments()[72]), 1120.86);
    QCOMPARE(s.grdAmortization.size(), size_t(266));
    // The highest payment is the worst case's without prepayments.
    QCOMPARE(QString::fromStdString(s.edtArmMaxPmt.text()), "$1,811.89");
    // A refresh keeps the prepayments and the rates.
    const auto rows = s.grdAmortization;
    calculate();
    QCOMPARE(s.grdAmortization, rows);
}

void TestAdjustableRate::impossibleTermsLeaveNoSchedule_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<double>("value");
    QTest::newRow("initial period beyond the term") << "edtArmFixedMonths" << 361.0;
    QTest::newRow("no months between changes") << "edtArmAdjustMonths" << 0.0;
    QTest::newRow("margin above 30 %") << "edtArmMargin" << 31.0;
}

void TestAdjustableRate::impossibleTermsLeaveNoSchedule() {
    QFETCH(QString, field);
    QFETCH(double, value);
    fiveOne(ArmPath::WorstCase);
    AmortSheet& s = state.amort;
    for (MaskedValue* v : {&s.edtArmFixedMonths, &s.edtArmAdjustMonths, &s.edtArmMargin}) {
        if (v->name() == field.toStdString())
            *v = value;
    }
    calculate();
    QVERIFY(!HasSchedule(s));
    QVERIFY(s.edtArmMaxPmt.blank());
    QVERIFY(s.armRowRates.empty());
    try {
        CheckAmort(s);
        QFAIL("no refusal");
    } catch (const InputError& e) {
        QCOMPARE(QString::fromStdString(e.field()), field);
    }
    // Unchecked, the panel's values do not matter.
    s.cbAdjustable = false;
    calculate();
    QVERIFY(HasSchedule(s));
}

void TestAdjustableRate::uncheckedBoxChangesNothing() {
    // The samples, their document and every result, with and without the panel's values touched.
    ResetAllToSamples(state);
    const std::string samples = WriteDocument(state);
    const auto rows = state.amort.grdAmortization;
    AmortSheet& s = state.amort;
    QVERIFY(!s.cbAdjustable);
    s.edtArmMargin = 3;
    s.cbArmPath = ArmPath::WorstCase;
    s.grdArmRates = {{61, 75000}};
    calculate();
    QCOMPARE(s.grdAmortization, rows);
    QVERIFY(s.armRowRates.empty());
    QVERIFY(s.edtArmTotalInterest.blank());
    QVERIFY(s.lblArmSentence.empty());
    QCOMPARE(WriteDocument(state), samples);
    QVERIFY(samples.find("Adjustable") == std::string::npos && samples.find("Arm") == std::string::npos);
}

void TestAdjustableRate::documentsKeepTheAdjustableValues() {
    fiveOne(ArmPath::Custom);
    AmortSheet& s = state.amort;
    s.edtArmFloor = 3.5;
    s.grdArmRates = {{61, 75000}, {73, 82500}};
    calculate();
    const std::string text = WriteDocument(state);
    // Only what differs from the starting values, after the schedule rows.
    const std::string named = text.substr(text.find("cbAdjustable="));
    QCOMPARE(QString::fromStdString(named),
             "cbAdjustable=1\r\nedtArmFloor=3.5\r\ncbArmPath=3\r\ngrdArmRates=61:7.5;73:8.25\r\n");

    CalculatorState read;
    ReadDocument(read, text);
    (void)Recalculate(read.amort, read.prefs);
    QVERIFY(read.amort.cbAdjustable);
    QCOMPARE(read.amort.cbArmPath, ArmPath::Custom);
    QCOMPARE(read.amort.edtArmFloor.value(), 3.5);
    QCOMPARE(read.amort.edtArmFixedMonths.toInt(), 60);
    QCOMPARE(read.amort.grdArmRates, s.grdArmRates);
    QCOMPARE(read.amort.armRowRates, s.armRowRates);
    QCOMPARE(WriteDocument(read), text);

    // A document without the lines means a fixed rate with the starting values.
    s.cbAdjustable = false;
    const std::string fixed = WriteDocument(state);
    QVERIFY(fixed.find("Arm") == std::string::npos);
    ReadDocument(read, fixed);
    QVERIFY(!read.amort.cbAdjustable);
    QVERIFY(read.amort.grdArmRates.empty());
    QCOMPARE(read.amort.edtArmFloor.value(), 0.0);
    QCOMPARE(read.amort.cbArmPath, ArmPath::IndexAsTyped);
}

void TestAdjustableRate::ratesLine_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("written");  // empty: refused
    QTest::newRow("two changes") << "61:7.5;73:8.25"
                                 << "61:7.5;73:8.25";
    QTest::newRow("out of order, four decimals") << "73:8.1234;61:7"
                                                 << "61:7;73:8.1234";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("five decimals") << "61:7.12345"
                                   << "";
    QTest::newRow("no colon") << "61-7.5"
                              << "";
    QTest::newRow("payment 0") << "0:7.5"
                               << "";
    QTest::newRow("rate above 100") << "61:101"
                                    << "";
    QTest::newRow("negative rate") << "61:-1"
                                   << "";
    QTest::newRow("trailing separator") << "61:7.5;"
                                        << "61:7.5";
}

void TestAdjustableRate::ratesLine() {
    QFETCH(QString, line);
    QFETCH(QString, written);
    const bool refused = written.isEmpty() && !line.isEmpty();
    try {
        const RateSchedule changes = ReadArmRatesLine(line.toStdString());
        QVERIFY2(!refused, "taken");
        QCOMPARE(QString::fromStdString(ArmRatesLine(changes)), written);
    } catch (const ConversionError& e) {
        QVERIFY2(refused, e.what());
        QVERIFY(std::string(e.what()).find("61:7.5;73:8.25") != std::string::npos);
    }
}

void TestAdjustableRate::airTable() {
    fiveOne(ArmPath::IndexAsTyped);
    QStringList lines;
    for (const AirTableLine& line : AirTable(state.amort))
        lines << QString::fromStdString(line.caption + ": " + line.value);
    QCOMPARE(lines,
             (QStringList{"Index + Margin: Expected index 5.250% + 2.750%", "Initial Interest Rate: 6.000%",
                          "Minimum/Maximum Interest Rate: 2.750%/11.000%",
                          "Change Frequency: ", "First Change: Beginning of payment 61",
                          "Subsequent Changes: Every 12 months after the first change",
                          "Limits on Interest Rate Changes: ", "First Change: 2.000%",
                          "Subsequent Changes: 2.000%", "Lifetime Limit: 5.000% over the initial rate"}));
}

QTEST_APPLESS_MAIN(TestAdjustableRate)
#include "tst_adjustablerate.moc"
