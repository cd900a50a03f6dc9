#include <QTest>

#include <stdexcept>

#include "calculators/CalculatorState.h"
#include "calculators/StartDate.h"

// The zero and sample value sets of every calculator, checked through the texts the fields show,
// so a wrong mask shows up as a wrong text.
class TestSampleValues : public QObject {
    Q_OBJECT
private slots:
    void valueSets_data();
    void valueSets();
    void startDate_data();
    void startDate();
    void startDateRejectsBadMonth();
};

using Loader = void (*)(CalculatorState&, bool samples);
using Probe = QStringList (*)(const CalculatorState&);
Q_DECLARE_METATYPE(Loader)
Q_DECLARE_METATYPE(Probe)

namespace {

QString T(const MaskedValue& v) {
    return QString::fromStdString(v.text());
}
QString T(const std::string& s) {
    return QString::fromStdString(s);
}

QString SelectionText(PpcSheet::PrepaymentSelection s) {
    switch (s) {
        case PpcSheet::PrepaymentSelection::Single:
            return "Single";
        case PpcSheet::PrepaymentSelection::Range:
            return "Range";
        case PpcSheet::PrepaymentSelection::All:
            return "All";
    }
    return "?";
}

void AddRows(const char* id, Loader load, Probe probe, const QStringList& samples, const QStringList& zeros) {
    QTest::addRow("%s samples", id) << load << probe << true << samples;
    QTest::addRow("%s zero", id) << load << probe << false << zeros;
}

}  // namespace

void TestSampleValues::valueSets_data() {
    QTest::addColumn<Loader>("load");
    QTest::addColumn<Probe>("probe");
    QTest::addColumn<bool>("samples");
    QTest::addColumn<QStringList>("expected");

    AddRows(
        "QC", [](CalculatorState& s, bool b) { LoadQcValues(s.qc, b); },
        [](const CalculatorState& s) -> QStringList {
            return {T(s.qc.edtLA), T(s.qc.edtIR), T(s.qc.edtN), T(s.qc.edtMPIPayment)};
        },
        {"$100,000.00", "8.7500%", "360", "$786.70"}, {"$0.00", "0.0000%", "0", "$0.00"});
    AddRows(
        "MQ", [](CalculatorState& s, bool b) { LoadMqValues(s.mq, b, s.date); },
        [](const CalculatorState& s) -> QStringList {
            return {T(s.mq.edtIncome1),
                    T(s.mq.edtHousingRatio),
                    T(s.mq.edtCalculatedHousingRatio),
                    T(s.mq.edtMQir2),
                    T(s.mq.edtMQTerm3),
                    T(s.mq.edtMQLoan1),
                    T(s.mq.edtMQPurchasePrice3),
                    T(s.mq.edtMQDownPayment)};
        },
        {"$4,000.00", "28", "19", "7.2500%", "15", "$135,866.75", "$125,693.16", "$20,000.00"},
        {"$0.00", "0", "0", "0.0000%", "0", "$0.00", "$0.00", "$0.00"});
    AddRows(
        "LS", [](CalculatorState& s, bool b) { LoadLsValues(s.ls, b, s.date); },
        [](const CalculatorState& s) -> QStringList {
            return {T(s.ls.edtLoan), T(s.ls.edtInterest), T(s.ls.edtTerm), T(s.ls.edtPayment),
                    QString::number(s.ls.rgCalculate)};
        },
        {"$100,000.00", "8.7500%", "360", "$786.70", "0"}, {"$0.00", "0.0000%", "0", "$0.00", "0"});
    AddRows(
        "Amort", [](CalculatorState& s, bool b) { LoadAmortValues(s.amort, b, s.date); },
        [](const CalculatorState& s) -> QStringList {
            return {T(s.amort.edtMortAmt),      T(s.amort.edtIRate), T(s.amort.edtNumPmts),
                    T(s.amort.edtAmortPayment), T(s.amort.cbMonth),  T(s.amort.edtYear)};
        },
        {"$100,000.00", "8.7500%", "360", "$786.70", "Mar", "2024"},
        {"$0.00", "0.0000%", "0", "$0.00", "Mar", "2024"});
    AddRows(
        "ECC", [](CalculatorState& s, bool b) { LoadEccValues(s.ecc, b, s.date); },
        [](const CalculatorState& s) -> QStringList {
            return {T(s.ecc.edtECCIncome),
                    T(s.ecc.edtEccInterest),
                    T(s.ecc.edtEccTerm),
                    T(s.ecc.edtEccHousingRatio),
                    T(s.ecc.edtEccDebtRatio),
                    T(s.ecc.edtEccCPurchasePrice),
                    T(s.ecc.edtII),
                    T(s.ecc.edtIIDays),
                    T(s.ecc.edtPMIIMonths),
                    T(s.ecc.edtLPF),
                    T(s.ecc.edtEccDownPaymentPercent)};
        },
        {"$4,000.00", "7.0000%", "30", "28", "40", "$0.00", "$391.23", "15", "2", "$525.00", "20.0000%"},
        {"$0.00", "0.0000%", "0", "0", "0", "$0.00", "$0.00", "0", "2", "$0.00", "0.0000%"});
    AddRows(
        "RC", [](CalculatorState& s, bool b) { LoadRcValues(s.rc, b, s.date); },
        [](const CalculatorState& s) -> QStringList {
            return {T(s.rc.edtOldPaymentsRemaining), T(s.rc.edtNewInterestRate), T(s.rc.edtNewPayment),
                    T(s.rc.edtPaymentSaved), T(s.rc.edtTotalSaved)};
        },
        {"360", "7.2500%", "$790.38", "-$3.68", "$61,891.30"}, {"0", "0.0000%", "$0.00", "$0.00", "$0.00"});
    AddRows(
        "RVB", [](CalculatorState& s, bool b) { LoadRvbValues(s.rvb, b, s.date); },
        [](const CalculatorState& s) -> QStringList {
            return {T(s.rvb.edtRVBTerm), T(s.rvb.edtRVBPropertyTax), T(s.rvb.edtRVBHousePrice),
                    T(s.rvb.edtRVBValueOfRenting), T(s.rvb.edtRVBGain)};
        },
        {"5", "1.2000%", "$147,793.00", "-$59,873.13", "$68,743.51"},
        {"0", "0.0000%", "$0.00", "$0.00", "$0.00"});
    AddRows(
        "BW", [](CalculatorState& s, bool b) { LoadBwValues(s.bw, b, s.date); },
        [](const CalculatorState& s) -> QStringList {
            return {T(s.bw.edtMortgagePeriods), T(s.bw.edtMortgageTotalPaid), T(s.bw.edtTimeSavedMonths),
                    T(s.bw.edtTimeSavedYears), T(s.bw.edtInterestSaved)};
        },
        {"360", "$283,212.97", "94.19", "7.85", "$56,671.92"}, {"0", "$0.00", "0.00", "0.00", "$0.00"});
    AddRows(
        "PPC", [](CalculatorState& s, bool b) { LoadPpcValues(s.ppc, b, s.date); },
        [](const CalculatorState& s) -> QStringList {
            return {T(s.ppc.edtPPCTerm), T(s.ppc.edtPPCTotalInterest), T(s.ppc.edtPPCNewTerm),
                    T(s.ppc.edtPPCExtraAmount), SelectionText(s.ppc.selection)};
        },
        {"360", "$183,212.97", "238", "$100.00", "All"}, {"0", "$0.00", "0", "$0.00", "All"});
    AddRows(
        "HSP", [](CalculatorState& s, bool b) { LoadHspValues(s.hsp, b, s.date); },
        [](const CalculatorState& s) -> QStringList {
            return {T(s.hsp.edtHSPTransferTaxPercent), T(s.hsp.edtHSPPropertyTaxesPaid),
                    T(s.hsp.edtHSPNetGain), T(s.hsp.cbHSPClosingMonth)};
        },
        {"2.0000%", "$338.33", "$91,911.67", "July"}, {"0.0000%", "$0.00", "$0.00", "March"});
}

void TestSampleValues::valueSets() {
    QFETCH(Loader, load);
    QFETCH(Probe, probe);
    QFETCH(bool, samples);
    QFETCH(QStringList, expected);

    CalculatorState state;
    state.date = StartDateOf(2024, 3);
    // Controls the loads must set, left in other states first.
    state.ls.rgCalculate = 2;
    state.amort.cbMonth = "Dec";
    state.ppc.selection = PpcSheet::PrepaymentSelection::Single;
    // Zero values must clear what the samples wrote.
    if (!samples)
        load(state, true);

    load(state, samples);
    QCOMPARE(probe(state), expected);
}

void TestSampleValues::startDate_data() {
    QTest::addColumn<int>("month");
    QTest::addColumn<QString>("shortMonth");
    QTest::addColumn<QString>("longMonth");
    QTest::newRow("first month") << 1 << "Jan"
                                 << "January";
    QTest::newRow("last month") << 12 << "Dec"
                                << "December";
}

void TestSampleValues::startDate() {
    QFETCH(int, month);
    QFETCH(QString, shortMonth);
    QFETCH(QString, longMonth);
    StartDate date = StartDateOf(1999, month);
    QCOMPARE(T(date.shortMonth), shortMonth);
    QCOMPARE(T(date.longMonth), longMonth);
    QCOMPARE(date.year, 1999);
}

void TestSampleValues::startDateRejectsBadMonth() {
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, StartDateOf(2000, 0));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, StartDateOf(2000, 13));
}

QTEST_APPLESS_MAIN(TestSampleValues)
#include "tst_samplevalues.moc"
