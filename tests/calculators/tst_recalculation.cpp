#include <QTest>

#include <functional>

#include "calculators/CalculatorState.h"
#include "calculators/InputError.h"
#include "calculators/bw/BwCalculations.h"
#include "calculators/ecc/EccCalculations.h"
#include "calculators/hsp/HspCalculations.h"
#include "calculators/ls/LsCalculations.h"
#include "calculators/mq/MqCalculations.h"
#include "calculators/ppc/PpcCalculations.h"
#include "calculators/qc/QcCalculations.h"
#include "calculators/rc/RcCalculations.h"
#include "calculators/rvb/RvbCalculations.h"
#include "core/MathError.h"

// Every calculator's recalculation on its sheet: computed from valid inputs first, so each result
// holds a figure, then from inputs that cannot be computed. Every result that depends on them
// (fields, answer highlights, tables, sentences, chart series) is blank afterwards, the inputs stay
// as typed, and the error comes back instead of being thrown or told.
class TestRecalculation : public QObject {
    Q_OBJECT
private slots:
    void quickQualifierAndSpread_data();
    void quickQualifierAndSpread();
    void otherCalculators_data();
    void otherCalculators();
};

namespace quick {

QString T(const MaskedValue& value) {
    return QString::fromStdString(value.text());
}

// What one case makes of a state: the recalculation's outcome, the results it shows (all of them
// should be blank) and its inputs after and before it (the same).
struct Outcome {
    Recalculation result;
    QStringList results;
    QStringList inputs;
    QStringList typed;
};
using Case = std::function<Outcome(CalculatorState&)>;

// The centre cell of the loan spread table: the other cells belong to loans of their own.
QString CentreCell(const LsSheet& s) {
    return QString::fromStdString(s.grdLS[LsCentreRow][LsCentreColumn]);
}

Outcome LoanSpread(CalculatorState& state, int calculation, const std::function<void(LsSheet&)>& spoil) {
    LsSheet& s = state.ls;
    LoadLsValues(s, true, state.date);
    s.rgCalculate = calculation;
    [&] { QVERIFY(rgCalculateClick(s).computed()); }();
    spoil(s);
    const LsSheet before = s;
    Outcome o{Recalculate(s, state.prefs), {}, {}, {}};
    MaskedValue LsSheet::*const fields[] = {&LsSheet::edtPayment, &LsSheet::edtLoan, &LsSheet::edtInterest,
                                            &LsSheet::edtTerm};
    for (int i = 0; i < 4; ++i) {
        if (i == calculation) {
            o.results << T(s.*fields[i]);
        } else {
            o.inputs << T(s.*fields[i]);
            o.typed << T(before.*fields[i]);
        }
    }
    o.results << T(s.edtTotalPaid) << T(s.edtInterestPaid) << CentreCell(s);
    return o;
}

}  // namespace quick

Q_DECLARE_METATYPE(quick::Case)

void TestRecalculation::quickQualifierAndSpread_data() {
    using namespace quick;
    QTest::addColumn<Case>("run");
    QTest::newRow("QC missing variable") << Case([](CalculatorState& state) {
        QcSheet& s = state.qc;
        ChooseMissingVariable(s, QcSheet::Missing::Payment);
        s.edtLA = 100000;
        s.edtIR = 8.75;
        s.edtN = 360;
        AskForMissingVariable(s);
        [&] { QVERIFY(Recalculate(s, state.prefs).computed()); }();
        s.edtN = 0;  // no payments
        AskForMissingVariable(s);
        const QStringList typed{T(s.edtLA), T(s.edtIR), T(s.edtN)};
        Outcome o{Recalculate(s, state.prefs), {T(s.edtPMT)}, {T(s.edtLA), T(s.edtIR), T(s.edtN)}, typed};
        o.results << (AnswerShown(s) ? "highlighted" : "");
        return o;
    });
    QTest::newRow("QC monthly payment") << Case([](CalculatorState& state) {
        QcSheet& s = state.qc;
        LoadQcValues(s, true);
        [&] { QVERIFY(Recalculate(s, state.prefs).computed()); }();
        s.edtMPIDownPaymentSum = 130000;  // above the price
        const QStringList typed{T(s.edtMPISalesPrice), T(s.edtMPIDownPaymentSum)};
        return Outcome{Recalculate(s, state.prefs),
                       {T(s.edtMPILoanAmount), T(s.edtMPIPayment)},
                       {T(s.edtMPISalesPrice), T(s.edtMPIDownPaymentSum)},
                       typed};
    });
    QTest::newRow("MQ scenarios") << Case([](CalculatorState& state) {
        MqSheet& s = state.mq;
        LoadMqValues(s, true, state.date);
        [&] { QVERIFY(Recalculate(s, state.prefs).computed()); }();
        s.edtMQTerm1 = 0;
        s.edtMQir2 = -1;
        s.edtMQTerm3 = 0;
        const QStringList typed{T(s.edtMQTerm1), T(s.edtMQir2), T(s.edtMQTerm3)};
        Outcome o{Recalculate(s, state.prefs), {}, {T(s.edtMQTerm1), T(s.edtMQir2), T(s.edtMQTerm3)}, typed};
        for (const MaskedValue* v :
             {&s.edtMQPayment1, &s.edtMQLoan1, &s.edtMQPurchasePrice1, &s.edtMQPayment2, &s.edtMQLoan2,
              &s.edtMQPurchasePrice2, &s.edtMQPayment3, &s.edtMQLoan3, &s.edtMQPurchasePrice3})
            o.results << T(*v);
        return o;
    });
    QTest::newRow("LS rates") << Case([](CalculatorState& state) {
        // No payment repays a loan at any rate.
        return LoanSpread(state, 2, [](LsSheet& s) { s.edtPayment = 0; });
    });
    QTest::newRow("LS terms") << Case([](CalculatorState& state) {
        // 1e12 months is no whole number of months at all.
        return LoanSpread(state, 3, [](LsSheet& s) {
            s.edtLoan = 9999999999.0;
            s.edtInterest = 0;
            s.edtPayment = 0.01;
        });
    });
}

void TestRecalculation::quickQualifierAndSpread() {
    using namespace quick;
    QFETCH(Case, run);
    CalculatorState state;
    const Outcome o = run(state);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(!o.result.computed());
    for (const QString& result : o.results)
        QCOMPARE(result, QString());
    QCOMPARE(o.inputs, o.typed);
    // Whatever the recalculation met, it hands it back rather than throwing it.
    QVERIFY_THROWS_EXCEPTION(std::exception, o.result.raise());
}

namespace others {

enum class Error { Input, Math };

// What one recalculation left: the texts of the results that must be blank, and its error.
struct Outcome {
    QStringList shown;
    Recalculation result;
};

// Sets the case's inputs on the sample values, spoiled when `broken`, and recalculates.
using Case = std::function<Outcome(CalculatorState&, bool broken)>;

QStringList Texts(std::initializer_list<const MaskedValue*> values) {
    QStringList texts;
    for (const MaskedValue* v : values)
        texts << QString::fromStdString(v->text());
    return texts;
}

QString PointCount(const ChartData& chart) {
    size_t points = 0;
    for (const ChartSeries& s : chart.series)
        points += s.points.size();
    return points == 0 ? QString() : QString::number(points);
}

QStringList Bw(const BwSheet& s) {
    return Texts({&s.edtMortgagePayments, &s.edtMortgageTotalPaid, &s.edtMortgageCostOfLoan,
                  &s.edtMortgageHalfPayments, &s.edtMortgageHalfTotalPaid, &s.edtMortgageHalfCostOfLoan,
                  &s.edtTimeSavedMonths, &s.edtTimeSavedYears, &s.edtInterestSaved});
}

QStringList Rvb(const RvbSheet& s) {
    return Texts({&s.edtRVBRentSpent, &s.edtRVBInvestmentValue, &s.edtRVBHousePrice, &s.edtRVBTaxDeductions,
                  &s.edtRVBAppreciation, &s.edtRVBValueOfPurchase, &s.edtRVBValueOfRenting, &s.edtRVBGain})
           << PointCount(RvbChart(s));
}

QStringList Rc(const RcSheet& s) {
    const ChartData chart = RcChart(s);
    return Texts({&s.edtOldPaymentsRemaining, &s.edtOldPayment, &s.edtNewPayment, &s.edtPaymentSaved,
                  &s.edtTotalPaymentSaved, &s.edtOldEquity, &s.edtNewEquity, &s.edtEquitySavings,
                  &s.edtTotalSaved})
           << (s.refiBreakEvenNever ? QString() : QString::fromStdString(s.edtRefiBreakEven.text()))
           << QString::fromStdString(s.lblRefiBreakEven) << PointCount(chart)
           << (chart.marker ? QString("marked") : QString());
}

QStringList Ppc(const PpcSheet& s) {
    return Texts({&s.edtPPCPayment, &s.edtPPCTotalPayment, &s.edtPPCTotalInterest,
                  &s.edtPPCTotalPrincipalAndInterest, &s.edtPPCNewPayment, &s.edtPPCNewTotalPayment,
                  &s.edtPPCTotalInterestWithPrepayments, &s.edtPPCTotalInterestAndPrincipalWithPrepayments,
                  &s.edtPPCNewTerm, &s.edtPPCSavings})
           << PointCount(PpcChart(s));
}

// The closing costs' figures that follow from the loan's payment.
QStringList EccMonthly(const EccSheet& s) {
    return Texts({&s.edtEccCPurchasePrice, &s.edtEccCDownPayment, &s.edtEccCLoanAmount, &s.edtEccCPandI,
                  &s.edtEccCpmi, &s.edtClosingPMI, &s.edtEccCMonthlyPayment, &s.edtEccCHousingRatio,
                  &s.edtEccCDebtRatio, &s.edtEccCAPR, &s.edtEccCPmiCancelPmt, &s.edtEccCPmiEndPmt,
                  &s.edtEccCPmiPaid, &s.edtEccCIn5Paid, &s.edtEccCIn5Principal, &s.edtEccCTip})
           << QString::fromStdString(s.lblEccPmiEnd)
           << (s.grdEccProjected.empty() ? QString() : QString::number(s.grdEccProjected.size()));
}

QStringList Hsp(const HspSheet& s) {
    return Texts({&s.edtHSPPropertyTaxesPaid, &s.edtHSPTransferTaxesPaid, &s.edtHSPCosts, &s.edtHSPNetGain});
}

CalculatorState Samples() {
    CalculatorState state;
    state.prefs.DefaultValueSet = 1;
    const ValueSet set = PreferredValueSet(state.prefs);
    ResetHSP(state, set);
    ResetBW(state, set);
    ResetRVB(state, set);
    ResetRC(state, set);
    ResetPPC(state, set);
    ResetECC(state, set);
    return state;
}

}  // namespace others

Q_DECLARE_METATYPE(others::Case)
Q_DECLARE_METATYPE(others::Error)

void TestRecalculation::otherCalculators_data() {
    using namespace others;
    QTest::addColumn<Case>("recalculate");
    QTest::addColumn<int>("results");
    QTest::addColumn<Error>("error");

    QTest::newRow("ECC: no term leaves no loan to pay") << Case([](CalculatorState& s, bool broken) {
        s.ecc.edtEccDownPaymentPercent = 10;  // PMI and its end to lose
        if (broken)
            s.ecc.edtEccTerm = 0;
        Recalculation r = Recalculate(s.ecc, s.prefs);
        return Outcome{EccMonthly(s.ecc), r};
    }) << 18 << Error::Input;
    QTest::newRow("ECC: a full down payment leaves nothing to divide by")
        << Case([](CalculatorState& s, bool broken) {
               s.ecc.edtEccOriginationPoints = 1;
               s.ecc.edtEccDiscountPoints = 1;
               s.ecc.edtPMIIMonths = 2;
               s.ecc.edtEccDownPaymentPercent = broken ? 100 : 10;
               Recalculation r = Recalculate(s.ecc, s.prefs);
               const EccSheet& e = s.ecc;
               return Outcome{EccMonthly(e) << Texts({&e.edtOriginationFee, &e.edtLOF, &e.edtII, &e.edtPMII,
                                                      &e.edtPMIPercent, &e.edtEccCClosingCosts,
                                                      &e.edtEccCEscrows, &e.edtEccCCashRequiredToClose}),
                              r};
           })
        << 26 << Error::Math;
    QTest::newRow("RC: payments made beyond the term") << Case([](CalculatorState& s, bool broken) {
        s.rc.edtNewInterestRate = 6;  // a saving, its break-even month and its mark to lose
        s.rc.edtRefiClosingCosts = 3000;
        if (broken)
            s.rc.edtOldPaymentsMade = 400;
        Recalculation r = Recalculate(s.rc, s.prefs);
        return Outcome{Rc(s.rc), r};
    }) << 13 << Error::Input;
    QTest::newRow("RVB: no years before the move") << Case([](CalculatorState& s, bool broken) {
        if (broken)
            s.rvb.edtRVBTerm = 0;
        Recalculation r = Recalculate(s.rvb, s.prefs);
        return Outcome{Rvb(s.rvb), r};
    }) << 9 << Error::Input;
    QTest::newRow("BW: no term") << Case([](CalculatorState& s, bool broken) {
        if (broken)
            s.bw.edtMortgagePeriods = 0;
        Recalculation r = Recalculate(s.bw, s.prefs);
        return Outcome{Bw(s.bw), r};
    }) << 9 << Error::Input;
    QTest::newRow("PPC: no term") << Case([](CalculatorState& s, bool broken) {
        if (broken)
            s.ppc.edtPPCTerm = 0;
        Recalculation r = Recalculate(s.ppc, s.prefs);
        return Outcome{Ppc(s.ppc), r};
    }) << 11 << Error::Input;
    QTest::newRow("HSP: costs beyond what a figure holds") << Case([](CalculatorState& s, bool broken) {
        if (broken) {
            s.hsp.edtHSPFirstLoanBalance = 9e299;
            s.hsp.edtHSPSecondLoanBalance = 9e299;
        }
        Recalculation r = Recalculate(s.hsp, s.prefs);
        return Outcome{Hsp(s.hsp), r};
    }) << 4 << Error::Math;
}

void TestRecalculation::otherCalculators() {
    using namespace others;
    QFETCH(Case, recalculate);
    QFETCH(int, results);
    QFETCH(Error, error);
    CalculatorState state = Samples();
    const Outcome before = recalculate(state, false);
    QVERIFY(before.result.computed());
    QCOMPARE(before.shown.size(), results);
    QVERIFY2(!before.shown.contains(QString()), qPrintable(before.shown.join(" | ")));

    Outcome after;
    try {
        after = recalculate(state, true);
    } catch (...) {
        QFAIL("the recalculation threw");
    }
    QCOMPARE(after.shown, QStringList(results, QString()));
    QVERIFY(!after.result.computed());
    QVERIFY(after.result.notices.empty());
    if (error == Error::Input)
        QVERIFY_THROWS_EXCEPTION(InputError, after.result.raise());
    else
        QVERIFY_THROWS_EXCEPTION(MathError, after.result.raise());
}

QTEST_APPLESS_MAIN(TestRecalculation)
#include "tst_recalculation.moc"
