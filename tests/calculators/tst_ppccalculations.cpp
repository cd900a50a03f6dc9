#include <QTest>

#include <stdexcept>

#include "calculators/CalculatorState.h"
#include "calculators/InputError.h"
#include "calculators/ppc/PpcCalculations.h"

// The prepayment calculator on its sheet and engine: worked loans, zero rates and terms, Clear,
// refused extra amounts and the silent reset after a floating-point error.
class TestPpc : public QObject {
    Q_OBJECT
private slots:
    void calculates_data();
    void calculates();
    void clear_data();
    void clear();
    void impossibleInputsBlankTheResults_data();
    void impossibleInputsBlankTheResults();
    void resetRecalculates();
    void initNeedsASchedule();
};

namespace {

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
// The zero values' inputs; their results are blank, since no loan has a term of 0.
const QStringList ZeroTexts = {"$0.00", "0.0000%", "0", "$0.00", "$0.00", "$0.00", "", "",     "",
                               "",      "",        "",  "",      "",      "",      "", "$0.00"};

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
    const Recalculation result = Recalculate(state.ppc, state.prefs);
    QVERIFY(result.computed());
    QCOMPARE(Shown(state.ppc), expected);
    QCOMPARE(state.ppc.engine.NumberOfPayments(), state.ppc.edtPPCTerm.toInt());
    QVERIFY(result.notices.empty());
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
    LoadPpcValues(state.ppc, true, state.date);
    if (calculateFirst)
        QVERIFY(Recalculate(state.ppc, state.prefs).computed());
    if (resetFirst)
        ResetPPC(state, PreferredValueSet(state.prefs));
    ClearPPC(state.ppc);
    const Recalculation result = Recalculate(state.ppc, state.prefs);
    QVERIFY(result.computed());
    // The results with prepayments equal those without: the full term and no saving.
    QCOMPARE(Shown(state.ppc),
             (QStringList{"$100,000.00", "8.7500%", "360", "$1,200.00", "$580.00", "$600.00", "$786.70",
                          "$985.03", "$183,212.97", "$283,212.97", "$786.70", "$985.03", "$183,212.97",
                          "$283,212.97", "360", "$0.00", "$0.00"}));
    QCOMPARE(state.ppc.engine.NumberOfPayments(), 360);
    QCOMPARE(state.ppc.engine.Payments().back().Balance, 0.0);
    for (const TPayment& row : state.ppc.engine.Payments())
        QCOMPARE(row.Prepayment, 0.0);
    QVERIFY(result.notices.empty());
}

void TestPpc::impossibleInputsBlankTheResults_data() {
    QTest::addColumn<double>("term");
    QTest::addColumn<double>("extra");
    QTest::newRow("no term") << 0.0 << 100.0;
    QTest::newRow("negative term") << -5.0 << 100.0;
    QTest::newRow("negative extra amount") << 360.0 << -100.0;
}

void TestPpc::impossibleInputsBlankTheResults() {
    QFETCH(double, term);
    QFETCH(double, extra);
    CalculatorState state;
    Enter(state.ppc, SampleLoan);
    QVERIFY(Recalculate(state.ppc, state.prefs).computed());
    state.ppc.edtPPCTerm = term;
    state.ppc.edtPPCExtraAmount = extra;
    const Recalculation result = Recalculate(state.ppc, state.prefs);
    QCOMPARE(state.ppc.edtPPCAmountBorrowed.value(), 100000.0);
    QCOMPARE(state.ppc.edtPPCTerm.value(), term);
    QCOMPARE(state.ppc.edtPPCExtraAmount.value(), extra);
    QVERIFY_THROWS_EXCEPTION(InputError, result.raise());
    for (const MaskedValue* v : {&state.ppc.edtPPCPayment, &state.ppc.edtPPCTotalInterest,
                                 &state.ppc.edtPPCNewTerm, &state.ppc.edtPPCSavings})
        QCOMPARE(QString::fromStdString(v->text()), QString());
    QVERIFY(state.ppc.engine.Payments().empty());
    QVERIFY(result.notices.empty());
}

// A reset recalculates: the zero values describe no loan, so their results are blank and there
// is no schedule; the samples come with theirs.
void TestPpc::resetRecalculates() {
    CalculatorState state;
    Enter(state.ppc, SampleLoan);
    QVERIFY(Recalculate(state.ppc, state.prefs).computed());
    state.ppc.selection = PpcSheet::PrepaymentSelection::Range;
    state.prefs.DefaultValueSet = 0;
    ResetPPC(state, PreferredValueSet(state.prefs));
    QCOMPARE(Shown(state.ppc), ZeroTexts);
    QVERIFY(state.ppc.engine.Payments().empty());
    QVERIFY(state.ppc.selection == PpcSheet::PrepaymentSelection::All);
    ResetPPC(state, ValueSet::Samples);
    QCOMPARE(Shown(state.ppc), SampleTexts);
    QCOMPARE(state.ppc.engine.Payments().size(), size_t(360));
}

void TestPpc::initNeedsASchedule() {
    PpcSheet sheet;
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, InitPPC(sheet));
}

QTEST_APPLESS_MAIN(TestPpc)
#include "tst_ppccalculations.moc"
