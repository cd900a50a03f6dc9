#include <QTest>

#include <functional>

#include "calculators/CalculatorState.h"
#include "calculators/ls/LsCalculations.h"
#include "calculators/mq/MqCalculations.h"
#include "calculators/qc/QcCalculations.h"

// Every calculator's recalculation, over all of them: from inputs that cannot be computed it
// leaves no result of the inputs before (each case first computes a valid loan, so a figure left
// over would show), keeps the inputs as typed and hands back why instead of telling anyone.
class TestRecalculation : public QObject {
    Q_OBJECT
private slots:
    void clearsEveryResultWhenItsInputsCannotBeComputed_data();
    void clearsEveryResultWhenItsInputsCannotBeComputed();
};

namespace {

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

// The data cells of the loan spread table (its headings are the clean layout's).
QStringList SpreadCells(const LsSheet& s) {
    QStringList cells;
    for (size_t k = 1; k < s.grdLS.size(); ++k) {
        for (size_t j = 1; j < s.grdLS[k].size(); ++j)
            cells << QString::fromStdString(s.grdLS[k][j]);
    }
    return cells;
}

Outcome LoanSpread(CalculatorState& state, int calculation, const std::function<void(LsSheet&)>& spoil) {
    LsSheet& s = state.ls;
    LoadLsValues(s, true, state.date);
    s.rgCalculate = calculation;
    [&] { QVERIFY(rgCalculateClick(s).computed()); }();
    spoil(s);
    const LsSheet before = s;
    Outcome o{Recalculate(s, state.prefs), {}, {}};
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
    o.results << T(s.edtTotalPaid) << T(s.edtInterestPaid) << SpreadCells(s);
    return o;
}

}  // namespace

void TestRecalculation::clearsEveryResultWhenItsInputsCannotBeComputed_data() {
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
        // Rows below zero have no rate.
        return LoanSpread(state, 2, [](LsSheet& s) { s.edtLoan = 3000; });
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

void TestRecalculation::clearsEveryResultWhenItsInputsCannotBeComputed() {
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

QTEST_APPLESS_MAIN(TestRecalculation)
#include "tst_recalculation.moc"
