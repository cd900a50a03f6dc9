#include <QTest>

#include <stdexcept>

#include "calculators/CalculatorState.h"
#include "calculators/ppc/PpcCalculations.h"
#include "core/MessageSink.h"

// The prepayment calculator on its sheet and engine: worked loans, zero rates and terms, Clear,
// refused extra amounts and the silent reset after a floating-point error.
class TestPpc : public QObject {
    Q_OBJECT
private slots:
    void calculates_data();
    void calculates();
    void termOfZeroOrBelowShowsOnlyThePayments_data();
    void termOfZeroOrBelowShowsOnlyThePayments();
    void clear_data();
    void clear();
    void clearWithoutTermOnlyZeroesTheExtraAmount();
    void negativeExtraAmountIsRefused();
    void mathErrorResetsSilently_data();
    void mathErrorResetsSilently();
    void resetMakesNewEngine();
    void initNeedsASchedule();
};

namespace {

class RecordingSink : public MessageSink {
public:
    void showInformation(const std::string& text) override { texts << QString::fromStdString(text); }
    QStringList texts;
};

QString T(const MaskedValue& v) {
    return QString::fromStdString(v.text());
}

// The page's fields in their order on screen (the extra amount last), as they show.
QStringList Shown(const PpcSheet& s) {
    return {T(s.edtPPCAmountBorrowed),
            T(s.edtPPCInterest),
            T(s.edtPPCTerm),
            T(s.edtPPCPropertyTaxes),
            T(s.edtPPCInsurance),
            T(s.edtPPCPMI),
            T(s.edtPPCPayment),
            T(s.edtPPCTotalPayment),
            T(s.edtPPCTotalInterest),
            T(s.edtPPCTotalPrincipalAndInterest),
            T(s.edtPPCNewPayment),
            T(s.edtPPCNewTotalPayment),
            T(s.edtPPCTotalInterestWithPrepayments),
            T(s.edtPPCTotalInterestAndPrincipalWithPrepayments),
            T(s.edtPPCNewTerm),
            T(s.edtPPCSavings),
            T(s.edtPPCExtraAmount)};
}

const QStringList SampleTexts = {"$100,000.00", "8.7500%",   "360",         "$1,200.00",   "$580.00",
                                 "$600.00",     "$786.70",   "$985.03",     "$183,212.97", "$283,212.97",
                                 "$886.70",     "$1,085.03", "$110,882.68", "$210,882.68", "238",
                                 "$72,330.29",  "$100.00"};
const QStringList ZeroTexts = {"$0.00", "0.0000%", "0",     "$0.00", "$0.00", "$0.00",
                               "$0.00", "$0.00",   "$0.00", "$0.00", "$0.00", "$0.00",
                               "$0.00", "$0.00",   "0",     "$0.00", "$0.00"};

struct Loan {
    double amount, rate, term, taxes, insurance, pmi, extra;
};

void Enter(PpcSheet& s, const Loan& loan) {
    s.edtPPCAmountBorrowed = loan.amount;
    s.edtPPCInterest = loan.rate;
    s.edtPPCTerm = loan.term;
    s.edtPPCPropertyTaxes = loan.taxes;
    s.edtPPCInsurance = loan.insurance;
    s.edtPPCPMI = loan.pmi;
    s.edtPPCExtraAmount = loan.extra;
}

constexpr Loan SampleLoan{100000, 8.75, 360, 1200, 580, 600, 100};

}  // namespace

Q_DECLARE_METATYPE(Loan)

void TestPpc::calculates_data() {
    QTest::addColumn<Loan>("loan");
    QTest::addColumn<QStringList>("expected");
    // The sample case: its results are the sample values of the page.
    QTest::newRow("sample loan recomputes the sample values") << SampleLoan << SampleTexts;
    QTest::newRow("no extra amount saves nothing")
        << Loan{100000, 8.75, 360, 1200, 580, 600, 0}
        << QStringList{"$100,000.00", "8.7500%",     "360",         "$1,200.00",   "$580.00", "$600.00",
                       "$786.70",     "$985.03",     "$183,212.97", "$283,212.97", "$786.70", "$985.03",
                       "$183,212.97", "$283,212.97", "360",         "$0.00",       "$0.00"};
    // Only the part of the first prepayment the payoff needs is applied.
    QTest::newRow("extra above the loan repays it with the first payment")
        << Loan{100000, 8.75, 360, 0, 0, 0, 200000}
        << QStringList{"$100,000.00", "8.7500%",     "360",     "$0.00",       "$0.00",
                       "$0.00",       "$786.70",     "$786.70", "$183,212.97", "$283,212.97",
                       "$200,786.70", "$200,786.70", "$729.17", "$100,729.17", "1",
                       "$182,483.80", "$200,000.00"};
    // 360 payments of 333.33 leave 1.20 owed, so without the extra amount the term stays 360.
    QTest::newRow("zero rate") << Loan{120000, 0, 360, 0, 0, 0, 100}
                               << QStringList{"$120,000.00", "0.0000%",     "360",     "$0.00",
                                              "$0.00",       "$0.00",       "$333.33", "$333.33",
                                              "$0.00",       "$120,000.00", "$433.33", "$433.33",
                                              "$0.00",       "$120,000.00", "277",     "$0.00",
                                              "$100.00"};
}

void TestPpc::calculates() {
    QFETCH(Loan, loan);
    QFETCH(QStringList, expected);
    CalculatorState state;
    Enter(state.ppc, loan);
    RecordingSink sink;
    QVERIFY(CalcPPC(state, sink));
    QCOMPARE(Shown(state.ppc), expected);
    QCOMPARE(state.ppc.engine.NumberOfPayments(), state.ppc.edtPPCTerm.toInt());
    QCOMPARE(sink.texts, QStringList());
}

void TestPpc::termOfZeroOrBelowShowsOnlyThePayments_data() {
    QTest::addColumn<double>("term");
    QTest::newRow("zero term") << 0.0;
    QTest::newRow("negative term") << -12.0;
}

void TestPpc::termOfZeroOrBelowShowsOnlyThePayments() {
    QFETCH(double, term);
    CalculatorState state;
    Enter(state.ppc, SampleLoan);
    RecordingSink sink;
    QVERIFY(CalcPPC(state, sink));
    state.ppc.edtPPCTerm = term;
    QVERIFY(CalcPPC(state, sink));
    // No payments (never a negative one); the escrow alone; every other result as it was.
    QStringList expected = SampleTexts;
    expected[2] = QString::number(static_cast<int>(term));
    expected[6] = "$0.00";
    expected[7] = "$198.33";
    QCOMPARE(Shown(state.ppc), expected);
    QCOMPARE(state.ppc.engine.NumberOfPayments(), 0);
    QVERIFY(state.ppc.engine.Payments().empty());
}

void TestPpc::clear_data() {
    QTest::addColumn<bool>("calculateFirst");
    QTest::addColumn<bool>("resetFirst");
    QTest::newRow("after a calculation") << true << false;
    QTest::newRow("before any calculation") << false << false;
    QTest::newRow("after a reset that followed a calculation") << true << true;
}

void TestPpc::clear() {
    QFETCH(bool, calculateFirst);
    QFETCH(bool, resetFirst);
    CalculatorState state;
    RecordingSink sink;
    LoadPpcValues(state.ppc, true, state.date);
    if (calculateFirst)
        QVERIFY(CalcPPC(state, sink));
    if (resetFirst)
        ResetPPC(state, PreferredValueSet(state.prefs));
    QVERIFY(ClearPPC(state, sink));
    // The results with prepayments equal those without: the full term and no saving.
    QCOMPARE(Shown(state.ppc),
             (QStringList{"$100,000.00", "8.7500%", "360", "$1,200.00", "$580.00", "$600.00", "$786.70",
                          "$985.03", "$183,212.97", "$283,212.97", "$786.70", "$985.03", "$183,212.97",
                          "$283,212.97", "360", "$0.00", "$0.00"}));
    QCOMPARE(state.ppc.engine.NumberOfPayments(), 360);
    QCOMPARE(state.ppc.engine.Payments().back().Balance, 0.97);
    for (const TPayment& row : state.ppc.engine.Payments())
        QCOMPARE(row.Prepayment, 0.0);
    QCOMPARE(sink.texts, QStringList());
}

void TestPpc::clearWithoutTermOnlyZeroesTheExtraAmount() {
    CalculatorState state;
    RecordingSink sink;
    LoadPpcValues(state.ppc, true, state.date);
    state.ppc.edtPPCTerm = 0;
    QVERIFY(ClearPPC(state, sink));
    QStringList expected = SampleTexts;
    expected[2] = "0";
    expected[6] = expected[10] = "$0.00";
    expected[7] = expected[11] = "$198.33";
    expected[16] = "$0.00";
    QCOMPARE(Shown(state.ppc), expected);
    QVERIFY(state.ppc.engine.Payments().empty());
}

void TestPpc::negativeExtraAmountIsRefused() {
    CalculatorState state;
    RecordingSink sink;
    LoadPpcValues(state.ppc, true, state.date);
    state.ppc.edtPPCExtraAmount = -100;
    state.ppc.edtPPCAmountBorrowed = 90000;
    QVERIFY(CalcPPC(state, sink));
    QCOMPARE(sink.texts, QStringList{TMortgage::PrepaymentMessage});
    // The regular results follow the new loan; the prepayment results keep their values.
    QStringList expected = SampleTexts;
    expected[0] = "$90,000.00";
    expected[6] = "$708.03";
    expected[7] = "$906.36";
    expected[8] = "$164,891.99";
    expected[9] = "$254,891.99";
    expected[16] = "-$100.00";
    QCOMPARE(Shown(state.ppc), expected);
    for (const TPayment& row : state.ppc.engine.Payments())
        QCOMPARE(row.Prepayment, 0.0);
}

void TestPpc::mathErrorResetsSilently_data() {
    QTest::addColumn<int>("valueSet");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("to samples") << 1 << SampleTexts;
    QTest::newRow("to zeros") << 0 << ZeroTexts;
}

void TestPpc::mathErrorResetsSilently() {
    QFETCH(int, valueSet);
    QFETCH(QStringList, expected);
    CalculatorState state;
    state.prefs.DefaultValueSet = valueSet;
    RecordingSink sink;
    Enter(state.ppc, SampleLoan);
    QVERIFY(CalcPPC(state, sink));
    state.ppc.selection = PpcSheet::PrepaymentSelection::Single;
    // At -999 % a year over 40 years the payment formula overflows.
    state.ppc.edtPPCInterest = -999;
    state.ppc.edtPPCTerm = 480;
    state.ppc.edtPPCExtraAmount = 55;
    QVERIFY(!CalcPPC(state, sink));
    QCOMPARE(Shown(state.ppc), expected);
    QVERIFY(state.ppc.engine.Payments().empty());
    QVERIFY(state.ppc.selection == PpcSheet::PrepaymentSelection::All);
    QCOMPARE(sink.texts, QStringList());
    QCOMPARE(state.prefs.DefaultValueSet, valueSet);
}

void TestPpc::resetMakesNewEngine() {
    CalculatorState state;
    RecordingSink sink;
    Enter(state.ppc, SampleLoan);
    QVERIFY(CalcPPC(state, sink));
    state.ppc.selection = PpcSheet::PrepaymentSelection::Range;
    state.prefs.DefaultValueSet = 0;
    ResetPPC(state, PreferredValueSet(state.prefs));
    QCOMPARE(Shown(state.ppc), ZeroTexts);
    QVERIFY(state.ppc.engine.Payments().empty());
    QVERIFY(state.ppc.selection == PpcSheet::PrepaymentSelection::All);
}

void TestPpc::initNeedsASchedule() {
    PpcSheet sheet;
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, InitPPC(sheet));
}

QTEST_APPLESS_MAIN(TestPpc)
#include "tst_ppccalculations.moc"
