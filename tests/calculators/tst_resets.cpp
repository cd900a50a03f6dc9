#include <QTest>

#include <map>
#include <string>
#include <vector>

#include "calculators/CalculatorState.h"
#include "calculators/Resets.h"
#include "calculators/amort/AmortCalculations.h"
#include "calculators/ecc/EccCalculations.h"
#include "calculators/hsp/HspCalculations.h"
#include "calculators/ls/LsCalculations.h"
#include "calculators/qc/QcCalculations.h"
#include "document/DocumentLine.h"
#include "document/DocumentText.h"

// The zero and sample values: each calculator's reset, all calculators to zero and to samples,
// with their exceptions, on the calculator state.
class TestResets : public QObject {
    Q_OBJECT
private slots:
    void calculatorReset_data();
    void calculatorReset();
    void quickCalculatorLooksPlainAgain();
    void refinancingSamplesNeedNoCalculation();
    void sellerZeroValuesCloseThisMonth();
    void menuResetsNothing();
    void amortSamplesMakeTheSchedule();
    void allToZero();
    void allToZeroRecalculatesTheLoanSpread();
    void allToSamples();
    void allToSamplesKeepsTheValueSet_data();
    void allToSamplesKeepsTheValueSet();
};

namespace {

QString T(const MaskedValue& v) {
    return QString::fromStdString(v.text());
}

// A state far from both value sets: every field 7 (counts 7), texts and selections changed, an
// old schedule with prepayments, the closing-cost values typed.
CalculatorState Busy() {
    CalculatorState s;
    s.date = StartDateOf(2024, 3);
    for (const DocumentLine& line : DocumentLines(s)) {
        if (line.field)
            line.field->set(7);
    }
    s.hsp.cbHSPClosingMonth = "October";
    s.amort.cbMonth = "Oct";
    s.ls.rgCalculate = 2;
    s.ls.LoanSpreadMode = 2;
    s.mq.edtCalculatedHousingRatio = 7;
    s.mq.edtCalculatedDebtRatio = 7;
    s.ppc.edtPPCExtraAmount = 7;
    s.amort.edtFromPmt = 7;
    s.amort.edtToPmt = 9;
    s.amort.edtExtraAmount = 7;
    s.amort.pnlAddExtraVisible = true;
    s.amort.grdAmortization = {
        {"1", "Jan 2000", "$5,057.53", "$729.17", "$5,057.53", "$729.17", "$5,000.00", "$94,942.47"}};
    s.ecc.PurchasePriceLocked = false;
    s.ecc.DownPaymentLocked = false;
    s.prefs.DefaultValueSet = 5;
    s.prefs.DefaultCalc = static_cast<CalcId>(4);
    return s;
}

using Probe = QStringList (*)(const CalculatorState&);

}  // namespace

Q_DECLARE_METATYPE(Probe)
Q_DECLARE_METATYPE(CalcId)

void TestResets::calculatorReset_data() {
    QTest::addColumn<CalcId>("id");
    QTest::addColumn<int>("valueSet");
    QTest::addColumn<Probe>("probe");
    QTest::addColumn<QStringList>("expected");
    Probe mq = [](const CalculatorState& s) -> QStringList {
        return {T(s.mq.edtIncome1), T(s.mq.edtMQLoan1), T(s.mq.edtCalculatedHousingRatio)};
    };
    QTest::newRow("MQ samples") << CalcId::MQ << 1 << mq << QStringList{"$4,000.00", "$135,866.75", "19"};
    QTest::newRow("MQ zero") << CalcId::MQ << 0 << mq << QStringList{"$0.00", "", "0"};
    Probe rvb = [](const CalculatorState& s) -> QStringList {
        return {T(s.rvb.edtRVBMonthlyRent), T(s.rvb.edtRVBValueOfRenting), T(s.rvb.edtRVBGain)};
    };
    QTest::newRow("RVB samples") << CalcId::RVB << 1 << rvb
                                 << QStringList{"$950.00", "-$59,873.13", "$68,743.51"};
    QTest::newRow("RVB zero") << CalcId::RVB << 0 << rvb << QStringList{"$0.00", "", ""};
    Probe bw = [](const CalculatorState& s) -> QStringList {
        return {T(s.bw.edtMortgageAmount), T(s.bw.edtTimeSavedMonths)};
    };
    QTest::newRow("BW samples") << CalcId::BW << 1 << bw << QStringList{"$100,000.00", "94.19"};
    QTest::newRow("BW zero") << CalcId::BW << 0 << bw << QStringList{"$0.00", ""};
    Probe ppc = [](const CalculatorState& s) -> QStringList {
        return {T(s.ppc.edtPPCNewTerm), T(s.ppc.edtPPCExtraAmount),
                s.ppc.selection == PpcSheet::PrepaymentSelection::All ? "All" : "other",
                QString::number(s.ppc.engine.Payments().size())};
    };
    // The reset recalculates: the sample loan's schedule, none for a loan without a term.
    QTest::newRow("PPC samples") << CalcId::PPC << 1 << ppc << QStringList{"238", "$100.00", "All", "360"};
    QTest::newRow("PPC zero") << CalcId::PPC << 0 << ppc << QStringList{"", "$0.00", "All", "0"};
    Probe ls = [](const CalculatorState& s) -> QStringList {
        return {T(s.ls.edtLoan), QString::number(s.ls.rgCalculate), QString::number(s.ls.LoanSpreadMode)};
    };
    QTest::newRow("LS samples") << CalcId::LS << 1 << ls << QStringList{"$100,000.00", "0", "0"};
    QTest::newRow("LS zero") << CalcId::LS << 0 << ls << QStringList{"$0.00", "0", "0"};
    Probe ecc = [](const CalculatorState& s) -> QStringList {
        return {T(s.ecc.edtECCIncome), T(s.ecc.edtPMIIMonths), AllLocked(s.ecc) ? "locked" : "unlocked"};
    };
    QTest::newRow("ECC samples") << CalcId::ECC << 1 << ecc << QStringList{"$4,000.00", "2", "locked"};
    QTest::newRow("ECC zero keeps the hidden reserve months")
        << CalcId::ECC << 0 << ecc << QStringList{"$0.00", "2", "locked"};
}

void TestResets::calculatorReset() {
    QFETCH(CalcId, id);
    QFETCH(int, valueSet);
    QFETCH(Probe, probe);
    QFETCH(QStringList, expected);
    CalculatorState s = Busy();
    s.prefs.DefaultValueSet = valueSet;
    ResetCalculator(s, id, PreferredValueSet(s.prefs));
    QCOMPARE(probe(s), expected);
    QCOMPARE(s.prefs.DefaultValueSet, valueSet);
}

void TestResets::quickCalculatorLooksPlainAgain() {
    CalculatorState s = Busy();
    s.qc.missing = QcSheet::Missing::Payment;
    s.qc.calculateEnabled = true;
    s.qc.lookPMT = QcSheet::Look::Answer;
    s.qc.lookN = QcSheet::Look::Missing;
    s.prefs.DefaultValueSet = 1;
    ResetQC(s, PreferredValueSet(s.prefs));
    QCOMPARE(T(s.qc.edtPMT), QString("$786.70"));
    QVERIFY(!s.qc.calculateEnabled);
    for (QcSheet::Look look : {s.qc.lookLA, s.qc.lookIR, s.qc.lookPMT, s.qc.lookN})
        QVERIFY(look == QcSheet::Look::Normal);
}

void TestResets::refinancingSamplesNeedNoCalculation() {
    CalculatorState s = Busy();
    s.prefs.DefaultValueSet = 1;
    s.rc.edtRefiClosingCosts = 5000;  // a calculation would take this into the total
    ResetCalculator(s, CalcId::RC, PreferredValueSet(s.prefs));
    QCOMPARE(T(s.rc.edtNewPayment), QString("$790.38"));
    QCOMPARE(T(s.rc.edtTotalSaved), QString("$61,891.30"));
    QCOMPARE(T(s.rc.edtRefiClosingCosts), QString("$0.00"));
    QCOMPARE(SplitDocumentLines(WriteDocument(s))[0], std::string_view("1"));
}

void TestResets::sellerZeroValuesCloseThisMonth() {
    CalculatorState s = Busy();
    s.prefs.DefaultValueSet = 0;
    ResetHSP(s, PreferredValueSet(s.prefs));
    const auto lines = DocumentLines(s);
    for (int number = 142; number <= 156; ++number) {
        const DocumentLine& line = lines[size_t(number - 1)];
        if (line.field)
            QVERIFY2(line.field->value() == 0, line.name);
    }
    QCOMPARE(s.hsp.cbHSPClosingMonth, std::string("March"));
    s.prefs.DefaultValueSet = 1;
    ResetHSP(s, PreferredValueSet(s.prefs));
    QCOMPARE(s.hsp.cbHSPClosingMonth, std::string("July"));
    QCOMPARE(T(s.hsp.edtHSPNetGain), QString("$91,911.67"));
}

void TestResets::menuResetsNothing() {
    CalculatorState s = Busy();
    const std::string before = DocumentText(s);
    ResetCalculator(s, CalcId::Menu, PreferredValueSet(s.prefs));
    QCOMPARE(DocumentText(s), before);
    QCOMPARE(QString(ResetFocusName(CalcId::Menu)), QString());
    QCOMPARE(QString(ResetFocusName(CalcId::HSP)), QString("edtHSPHouseSalesPrice"));
}

void TestResets::amortSamplesMakeTheSchedule() {
    CalculatorState s = Busy();
    s.prefs.DefaultValueSet = 1;
    ResetCalculator(s, CalcId::Amort, PreferredValueSet(s.prefs));
    QCOMPARE(s.amort.grdAmortization.size(), size_t(360));
    QCOMPARE(QString::fromStdString(s.amort.grdAmortization[0][1]), QString("Mar 2024"));
    QCOMPARE(QString::fromStdString(s.amort.grdAmortization[0][6]), QString("$0.00"));
    QCOMPARE(T(s.amort.edtAmortPayment), QString("$786.70"));
    QVERIFY(!s.amort.pnlAddExtraVisible);
    QCOMPARE(T(s.amort.edtExtraAmount), QString("$0.00"));
}

void TestResets::allToZero() {
    CalculatorState s = Busy();
    s.qc.lookPMT = QcSheet::Look::Answer;
    ResetAllToZero(s, PreferredReset::ToZero);

    const PreferredValues& p = s.prefs;
    QCOMPARE(p.DefaultValueSet, 0);
    QCOMPARE(int(p.DefaultCalc), 0);
    for (double v : {p.Loan, p.Interest, p.Payment, p.Federal, p.State, p.Downpayment})
        QCOMPARE(v, 0.0);
    QCOMPARE(p.Term, 0);
    QCOMPARE(p.Year, 2024);

    // Every field of lines 10 to 186 holds 0 (or is blank) but for the stated exceptions: among
    // them the closing-cost panels' line items and counts, which are the preferences' (their
    // defaults here), the totals they make and the qualifying ratios the page shows.
    const EccSheet& e = s.ecc;
    const std::map<const MaskedValue*, double> exceptions{{&e.edtPMIIMonths, 2},
                                                          {&s.amort.edtYear, 2024},
                                                          {&e.edtAF, 300},
                                                          {&e.edtCR, 42},
                                                          {&e.edtTSF, 85},
                                                          {&e.edtTIF, 200},
                                                          {&e.edtTS, 100},
                                                          {&e.edtSTT, 75},
                                                          {&e.edtRF, 50},
                                                          {&e.edtOF, 300},
                                                          {&e.edtIIDays, 15},
                                                          {&e.edtPTIMonths, 3},
                                                          {&e.edtHOIPMonths, 12},
                                                          {&e.edtHOIIMonths, 2},
                                                          {&e.edtEccHousingRatio, 28},
                                                          {&e.edtEccDebtRatio, 36},
                                                          {&e.edtEccCClosingCosts, 1152},
                                                          {&e.edtEccCCashRequiredToClose, 1152}};
    const auto lines = DocumentLines(s);
    for (int number = 10; number <= 186; ++number) {
        const DocumentLine& line = lines[size_t(number - 1)];
        if (!line.field)
            continue;
        const auto exception = exceptions.find(line.field);
        const double want = exception == exceptions.end() ? 0 : exception->second;
        QVERIFY2(line.field->value() == want, line.name);
    }
    QCOMPARE(s.amort.cbMonth, std::string("Mar"));
    QCOMPARE(s.hsp.cbHSPClosingMonth, std::string("March"));
    QCOMPARE(s.ls.rgCalculate, 0);
    QCOMPARE(s.ls.LoanSpreadMode, 0);  // the new selection acted as a click
    // Kept: the qualifier's taxes and insurance, the extra-payment entries and extra amount.
    QCOMPARE(T(s.mq.edtMQPropertyTaxes), QString("$7.00"));
    QCOMPARE(T(s.mq.edtMQHomeownersInsurance), QString("$7.00"));
    QCOMPARE(T(s.ppc.edtPPCExtraAmount), QString("$7.00"));
    QCOMPARE(T(s.amort.edtExtraAmount), QString("$7.00"));
    QCOMPARE(T(s.amort.edtToPmt), QString("9"));
    QVERIFY(s.amort.pnlAddExtraVisible);
    // Zeroed although no document holds them: they showed the old values' ratios.
    QCOMPARE(T(s.mq.edtCalculatedHousingRatio), QString("0"));
    QCOMPARE(T(s.mq.edtCalculatedDebtRatio), QString("0"));
    QVERIFY(AllLocked(s.ecc));
    QVERIFY(s.qc.lookPMT == QcSheet::Look::Answer);
    // The schedule follows the zeroed loan on any page: no old rows or prepayments remain.
    QVERIFY(!HasSchedule(s.amort));
    QCOMPARE(s.amort.grdAmortization.size(), size_t(1));
    QVERIFY(s.amort.grdAnnualAmortization.empty());
    // The fixed lines and one named line: the kept extra amount of the prepayment calculator,
    // whose blank figures imply none.
    const std::string written = WriteDocument(s);
    const auto writtenLines = SplitDocumentLines(written);
    QCOMPARE(writtenLines.size(), size_t(189));
    QCOMPARE(std::string(writtenLines.back()), std::string("edtPPCExtraAmount=7"));
}

// Whatever page shows, the loan spread follows its zeroed fields: no table of the old loan stays.
void TestResets::allToZeroRecalculatesTheLoanSpread() {
    CalculatorState s = Busy();
    s.ls.rgCalculate = 0;  // no change of selection: only the recalculation changes the table
    s.ls.LoanSpreadMode = 0;
    LoadLsValues(s.ls, true, s.date);
    Recalculate(s.ls, s.prefs);
    const auto filled = s.ls.grdLS;
    ResetAllToZero(s, PreferredReset::ToZero);
    QVERIFY(s.ls.grdLS != filled);
    LsSheet fresh = s.ls;
    Recalculate(fresh, s.prefs);
    QVERIFY(s.ls.grdLS == fresh.grdLS);
}

void TestResets::allToSamples() {
    CalculatorState s = Busy();
    ResetAllToSamples(s);
    QCOMPARE(s.prefs.DefaultValueSet, 5);
    QCOMPARE(int(s.prefs.DefaultCalc), 4);

    QCOMPARE(T(s.qc.edtLA), QString("$100,000.00"));
    QCOMPARE(T(s.mq.edtMQPurchasePrice3), QString("$125,693.16"));
    QCOMPARE(T(s.rvb.edtRVBGain), QString("$68,743.51"));
    QCOMPARE(T(s.rc.edtTotalSaved), QString("$61,891.30"));
    QCOMPARE(T(s.bw.edtInterestSaved), QString("$56,671.92"));
    QCOMPARE(T(s.ppc.edtPPCExtraAmount), QString("$100.00"));
    QCOMPARE(s.hsp.cbHSPClosingMonth, std::string("July"));
    QCOMPARE(s.ls.rgCalculate, 0);
    QVERIFY(!s.ls.grdLS[LsCentreRow][LsCentreColumn].empty());
    // The estimate is computed, not the stored zeros: the reserves come out the other way round.
    QVERIFY(AllLocked(s.ecc));
    QVERIFY(s.ecc.edtEccCPurchasePrice.value() > 0);
    QCOMPARE(T(s.ecc.edtPMII), QString("$0.00"));
    QCOMPARE(T(s.ecc.edtPTI), QString("$450.00"));
    // The schedule is made on any page; the prepayment panel stays as it was.
    QCOMPARE(s.amort.grdAmortization.size(), size_t(360));
    QCOMPARE(QString::fromStdString(s.amort.grdAmortization[0][1]), QString("Mar 2024"));
    QCOMPARE(s.amort.grdAnnualAmortization.size(), size_t(31));
    QVERIFY(s.amort.pnlAddExtraVisible);
    QCOMPARE(T(s.amort.edtExtraAmount), QString("$7.00"));
    const std::string document = WriteDocument(s);
    const std::vector<std::string_view> lines = SplitDocumentLines(document);
    QCOMPARE(lines[121], std::string_view("100000"));
    QCOMPARE(lines[122], std::string_view("8.75"));
    QCOMPARE(lines[123], std::string_view("360"));
    QCOMPARE(lines[124], std::string_view("786.7"));
}

void TestResets::allToSamplesKeepsTheValueSet_data() {
    QTest::addColumn<int>("valueSet");
    QTest::newRow("zero values") << 0;
    QTest::newRow("sample values") << 1;
}

void TestResets::allToSamplesKeepsTheValueSet() {
    QFETCH(int, valueSet);
    CalculatorState s = Busy();
    s.prefs.DefaultValueSet = valueSet;
    ResetAllToSamples(s);
    QCOMPARE(s.prefs.DefaultValueSet, valueSet);
}

QTEST_APPLESS_MAIN(TestResets)
#include "tst_resets.moc"
