#include <QTest>

#include "calculators/CalculatorState.h"
#include "calculators/Resets.h"
#include "calculators/amort/AmortCalculations.h"
#include "calculators/ecc/EccCalculations.h"
#include "calculators/rc/RcCalculations.h"
#include "document/DocumentComparison.h"
#include "document/DocumentError.h"
#include "document/DocumentText.h"

// Documents side by side: the key figures each holds, the best of each row, a bad document.
class TestDocumentComparison : public QObject {
    Q_OBJECT
private slots:
    void figuresOfTheSampleDocument();
    void bestValuesOfEachRow();
    void badDocumentThrowsAndScheduleFiguresMayBeMissing();
    void highestPaymentOfAnAdjustableRate();
};

namespace {

CalculatorState Samples() {
    CalculatorState state;
    state.date = StartDateOf(2024, 7);
    ResetAllToSamples(state);
    Recalculate(state.amort, state.prefs);
    return state;
}

// The sample at another rate with 1,000 each December, dearer refinancing costs, and 10 % down
// on the closing costs (a smaller loan with PMI).
std::string SecondDocument() {
    CalculatorState state = Samples();
    state.ecc.edtEccDownPaymentPercent = 10;
    Recalculate(state.ecc, state.prefs);
    state.amort.edtIRate = 7.5;
    Recalculate(state.amort, state.prefs);
    state.amort.pnlAddExtraVisible = true;
    SelectPrepaymentMode(state.amort, AmortSheet::PrepaymentMode::Yearly);
    state.amort.cbExtraMonth = "Dec";
    state.amort.edtFromPmt = 1;
    state.amort.edtExtraAmount = 1000;
    btnRecalcExtraClick(state.amort);
    state.rc.edtRefiClosingCosts = 2000;
    Recalculate(state.rc, state.prefs);
    return WriteDocument(state);
}

QString Text(const ComparedDocument& d, KeyFigure f) {
    return QString::fromStdString(d.texts[size_t(f)]);
}

}  // namespace

void TestDocumentComparison::figuresOfTheSampleDocument() {
    CalculatorState samples = Samples();
    const ComparedDocument d = CompareDocumentText(CalculatorState(), WriteDocument(samples), "sample.qlm");
    QCOMPARE(d.name, std::string("sample.qlm"));
    QCOMPARE(Text(d, KeyFigure::Loan), "$100,000.00");
    QCOMPARE(Text(d, KeyFigure::Rate), "8.7500%");
    QCOMPARE(Text(d, KeyFigure::Term), "360");
    QCOMPARE(Text(d, KeyFigure::Payment), "$786.70");
    QCOMPARE(Text(d, KeyFigure::TotalInterest),
             QString::fromStdString(samples.amort.grdAmortization.back()[5]));
    QCOMPARE(Text(d, KeyFigure::PayoffMonth),
             QString::fromStdString(samples.amort.grdAmortization.back()[1]));
    QCOMPARE(Text(d, KeyFigure::CashToClose),
             QString::fromStdString(samples.ecc.edtEccCCashRequiredToClose.text()));
    // The loan estimate is worked out again from the loan and line items the document holds.
    QCOMPARE(Text(d, KeyFigure::Apr), QString::fromStdString(samples.ecc.edtEccCAPR.text()));
    QCOMPARE(Text(d, KeyFigure::In5Paid), QString::fromStdString(samples.ecc.edtEccCIn5Paid.text()));
    QCOMPARE(Text(d, KeyFigure::In5Principal),
             QString::fromStdString(samples.ecc.edtEccCIn5Principal.text()));
    QCOMPARE(Text(d, KeyFigure::TotalInterestPercent), QString::fromStdString(samples.ecc.edtEccCTip.text()));
    QVERIFY(!samples.ecc.edtEccCIn5Paid.blank() && samples.ecc.edtEccCIn5Paid > 0);
    QCOMPARE(Text(d, KeyFigure::TotalSaved), QString::fromStdString(samples.rc.edtTotalSaved.text()));
    QCOMPARE(Text(d, KeyFigure::NetProceeds), QString::fromStdString(samples.hsp.edtHSPNetGain.text()));
}

void TestDocumentComparison::bestValuesOfEachRow() {
    CalculatorState samples = Samples();
    const std::vector<ComparedDocument> docs{
        CompareDocumentText(samples, WriteDocument(samples), "a.qlm"),
        CompareDocumentText(samples, SecondDocument(), "b.qlm"),
        CompareDocumentText(samples, WriteDocument(samples), "c.qlm"),
    };
    QCOMPARE(Text(docs[1], KeyFigure::Rate), "7.5000%");
    const auto best = BestValues(docs);
    auto row = [&](KeyFigure f) { return best[size_t(f)]; };
    using Marks = std::vector<bool>;
    QCOMPARE(row(KeyFigure::Loan), Marks({false, false, false}));
    QCOMPARE(row(KeyFigure::Term), Marks({false, false, false}));
    QCOMPARE(row(KeyFigure::Rate), Marks({false, true, false}));
    QCOMPARE(row(KeyFigure::Payment), Marks({false, true, false}));
    QCOMPARE(row(KeyFigure::TotalInterest), Marks({false, true, false}));
    QCOMPARE(row(KeyFigure::PayoffMonth), Marks({false, true, false}));
    // Equal values are all best; dearer closing costs save less; 10 % down needs less cash.
    QCOMPARE(row(KeyFigure::CashToClose), Marks({false, true, false}));
    QCOMPARE(row(KeyFigure::TotalSaved), Marks({true, false, true}));
    QCOMPARE(row(KeyFigure::NetProceeds), Marks({true, true, true}));
    // 10 % down: a smaller loan that carries PMI. Its APR is higher and it pays off less
    // principal, but less is paid in five years.
    QCOMPARE(row(KeyFigure::Apr), Marks({true, false, true}));
    QCOMPARE(row(KeyFigure::In5Paid), Marks({false, true, false}));
    QCOMPARE(row(KeyFigure::In5Principal), Marks({true, false, true}));
    // At one rate and term the total interest percentages differ only by the payments' cents:
    // 139.507 % on the $121,600 loan the preferences' ratios give, 139.511 % on $113,400.
    QCOMPARE(row(KeyFigure::TotalInterestPercent), Marks({true, false, true}));
    // One document marks nothing.
    QCOMPARE(BestValues({docs[0]})[size_t(KeyFigure::Rate)], Marks({false}));
}

void TestDocumentComparison::badDocumentThrowsAndScheduleFiguresMayBeMissing() {
    CalculatorState samples = Samples();
    std::string text = WriteDocument(samples);
    const size_t line20 = [&] {
        size_t at = 0;
        for (int i = 1; i < 20; ++i)
            at = text.find("\r\n", at) + 2;
        return at;
    }();
    std::string bad = text;
    bad.replace(line20, text.find("\r\n", line20) - line20, "abc");
    QVERIFY_THROWS_EXCEPTION(DocumentError, CompareDocumentText(samples, bad, "bad.qlm"));

    samples.amort.edtMortAmt = 0;
    Recalculate(samples.amort, samples.prefs);
    const ComparedDocument noSchedule = CompareDocumentText(samples, WriteDocument(samples), "empty.qlm");
    QVERIFY(!noSchedule.values[size_t(KeyFigure::TotalInterest)]);
    QVERIFY(!noSchedule.values[size_t(KeyFigure::PayoffMonth)]);
    QCOMPARE(BestValues({noSchedule, noSchedule})[size_t(KeyFigure::TotalInterest)],
             std::vector<bool>({false, false}));

    // Figures come from the recalculation opening the document makes: a closing-cost loan
    // without a term has no APR or "In 5 Years", which is then no lowest APR either.
    const ComparedDocument withTerm = CompareDocumentText(samples, WriteDocument(samples), "a.qlm");
    samples.ecc.edtEccTerm = 0;
    const ComparedDocument noTerm = CompareDocumentText(samples, WriteDocument(samples), "b.qlm");
    QVERIFY(withTerm.values[size_t(KeyFigure::Apr)]);
    for (KeyFigure f :
         {KeyFigure::Apr, KeyFigure::In5Paid, KeyFigure::In5Principal, KeyFigure::TotalInterestPercent})
        QVERIFY(!noTerm.values[size_t(f)] && noTerm.texts[size_t(f)].empty());
    QCOMPARE(BestValues({withTerm, noTerm})[size_t(KeyFigure::Apr)], std::vector<bool>({false, false}));
}

// An adjustable document shows its worst case's highest payment; the row shows only when a
// document has one.
void TestDocumentComparison::highestPaymentOfAnAdjustableRate() {
    CalculatorState state = Samples();
    const ComparedDocument fixed = CompareDocumentText(state, WriteDocument(state), "fixed.qlm");
    QVERIFY(!fixed.values[size_t(KeyFigure::HighestPayment)]);
    QVERIFY(!ShownFigure(KeyFigure::HighestPayment, {fixed, fixed}));
    QVERIFY(ShownFigure(KeyFigure::Payment, {fixed, fixed}));
    state.amort.edtMortAmt = 200000;
    state.amort.edtIRate = 6;
    state.amort.cbAdjustable = true;

    (void)Recalculate(state.amort, state.prefs);
    const ComparedDocument adjustable = CompareDocumentText(state, WriteDocument(state), "arm.qlm");
    QCOMPARE(Text(adjustable, KeyFigure::HighestPayment), "$1,811.89");
    QCOMPARE(Text(adjustable, KeyFigure::Payment), "$1,199.10");
    QVERIFY(ShownFigure(KeyFigure::HighestPayment, {fixed, adjustable}));
}

QTEST_APPLESS_MAIN(TestDocumentComparison)
#include "tst_documentcomparison.moc"
