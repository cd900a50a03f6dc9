#include <QStringList>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <random>

#include "calculators/CalculatorModule.h"
#include "calculators/CalculatorState.h"
#include "calculators/Resets.h"
#include "calculators/amort/AmortCalculations.h"
#include "calculators/ppc/PpcCalculations.h"
#include "calculators/qc/QcCalculations.h"
#include "calculators/rc/RcCalculations.h"
#include "calculators/rvb/RvbCalculations.h"
#include "document/DocumentText.h"

// Over every calculator, from inputs drawn around its sample values with a fixed seed: entering
// its page, leaving its fields without typing, a reset, saving and opening the document again and
// a change of the preferences each leave every figure shown equal to what a fresh recalculation
// of every calculator makes from the inputs shown.
class TestRecalculationProperty : public QObject {
    Q_OBJECT
private slots:
    void everyActLeavesFiguresThatFollowTheInputs_data();
    void everyActLeavesFiguresThatFollowTheInputs();
};

namespace {

constexpr int CasesPerCalculator = 24;

QString Points(const ChartData& chart) {
    QString text = QString::fromStdString(chart.xTitle);
    for (const ChartSeries& series : chart.series) {
        text += " | " + QString::fromStdString(series.name) + ":";
        for (const ChartPoint& p : series.points)
            text += QString(" %1,%2").arg(p.x, 0, 'f', 2).arg(p.y, 0, 'f', 2);
    }
    if (chart.marker)
        text += QString(" | %1 at %2,%3")
                    .arg(QString::fromStdString(chart.markerName))
                    .arg(chart.marker->x, 0, 'f', 2)
                    .arg(chart.marker->y, 0, 'f', 2);
    return text;
}

void AddRows(QStringList& shown, const char* what, const std::vector<std::vector<std::string>>& rows) {
    for (const auto& row : rows) {
        QString line = what;
        for (const std::string& cell : row)
            line += " | " + QString::fromStdString(cell);
        shown << line;
    }
}

// Everything the pages show: every field and schedule row (the document's text holds them, with
// the named values), the tables, sentences, highlights and chart series beyond them.
QStringList Shown(const CalculatorState& s) {
    QStringList shown = QString::fromStdString(DocumentText(s)).split("\r\n");
    AddRows(shown, "loan spread", s.ls.grdLS);
    AddRows(shown, "annual", s.amort.grdAnnualAmortization);
    for (const ScheduleTotal& total : ScheduleTotals(s.amort))
        shown << QString::fromStdString(total.caption + " " + total.value);
    shown << QString::fromStdString(s.rc.lblRefiBreakEven) << QString::fromStdString(SellText(s.rc));
    shown << QString("quick looks %1 %2 %3 %4")
                 .arg(int(s.qc.lookLA))
                 .arg(int(s.qc.lookIR))
                 .arg(int(s.qc.lookPMT))
                 .arg(int(s.qc.lookN));
    shown << Points(AmortChart(s.amort)) << Points(RcChart(s.rc)) << Points(RvbChart(s.rvb))
          << Points(PpcChart(s.ppc));
    return shown;
}

// What every calculator's recalculation makes of the inputs `s` shows.
QStringList Fresh(const CalculatorState& s) {
    CalculatorState fresh = s;
    RecalculateAll(fresh);
    return Shown(fresh);
}

// The first line where the two differ, for the failure message.
QString FirstDifference(const QStringList& shown, const QStringList& fresh) {
    for (qsizetype i = 0; i < std::min(shown.size(), fresh.size()); ++i) {
        if (shown[i] != fresh[i])
            return QString("line %1: shown \"%2\", recalculated \"%3\"").arg(i + 1).arg(shown[i], fresh[i]);
    }
    return QString("%1 lines shown, %2 recalculated").arg(shown.size()).arg(fresh.size());
}

// Each of the calculator's inputs, with a chance of 2 in 3, moved to between half and one and a
// half times its sample value, within its range; the masks round what they are given.
void DrawInputs(CalculatorState& state, const CalculatorModule& module, std::mt19937& random) {
    std::uniform_real_distribution<double> factor(0.5, 1.5);
    std::bernoulli_distribution move(2.0 / 3);
    for (const FieldSpec& entry : module.fields) {
        if (!entry.range)
            continue;  // a result
        MaskedValue* field = entry.value(state).field;
        if (!field || !move(random))
            continue;
        double value = field->value() * factor(random);
        value = std::clamp(value, entry.range->min, entry.range->max);
        if (field->isCount())
            value = std::round(value);
        field->set(value);
    }
    // The schedule's prepayments are one of its inputs too.
    if (module.id == CalcId::Amort && HasSchedule(state.amort)) {
        AmortSheet& a = state.amort;
        SelectPrepaymentMode(a, AmortSheet::PrepaymentMode::Range);
        a.edtFromPmt = std::uniform_int_distribution<int>(1, 12)(random);
        a.edtToPmt = a.edtFromPmt.toInt() + std::uniform_int_distribution<int>(0, 24)(random);
        a.edtExtraAmount = std::round(std::uniform_real_distribution<double>(0, 5000)(random));
        btnRecalcExtraClick(a);
    }
}

// A field left without typing: the page keeps the value its text shows.
void LeaveEveryField(CalculatorState& state, const CalculatorModule& module) {
    for (const FieldSpec& entry : module.fields) {
        MaskedValue* field = entry.value(state).field;
        if (entry.range && field && !field->blank())
            field->set(field->value());
    }
}

enum class Act { Enter, LeaveWithoutTyping, ResetSamples, ResetZero, SaveAndReopen, PreferencesChange };

}  // namespace

Q_DECLARE_METATYPE(Act)

void TestRecalculationProperty::everyActLeavesFiguresThatFollowTheInputs_data() {
    QTest::addColumn<int>("calculator");
    QTest::addColumn<Act>("act");
    const std::pair<const char*, Act> acts[] = {
        {"entering", Act::Enter},
        {"leaving without typing", Act::LeaveWithoutTyping},
        {"reset to samples", Act::ResetSamples},
        {"reset to zero", Act::ResetZero},
        {"save and reopen", Act::SaveAndReopen},
        {"preferences change", Act::PreferencesChange},
    };
    for (const CalculatorModule& module : Modules()) {
        if (module.id == CalcId::Menu)
            continue;
        for (const auto& [name, act] : acts)
            QTest::addRow("%s, %s", module.pageName, name) << int(module.id) << act;
    }
}

void TestRecalculationProperty::everyActLeavesFiguresThatFollowTheInputs() {
    QFETCH(int, calculator);
    QFETCH(Act, act);
    const CalculatorModule& module = ModuleOf(CalcId(calculator));
    std::mt19937 random(20261230u + unsigned(calculator) * 101u + unsigned(act));
    int computed = 0;
    for (int n = 0; n < CasesPerCalculator; ++n) {
        CalculatorState state;
        state.date = StartDateOf(2024, 3);
        ResetAllToSamples(state);
        DrawInputs(state, module, random);
        // The handler of the typing recalculates; whether it could is the case's.
        if (RecalculateCalculator(state, module.id).computed())
            ++computed;
        const QStringList typed = Shown(state);

        switch (act) {
            case Act::Enter:
                RecalculateCalculator(state, module.id);
                QCOMPARE(Shown(state), typed);
                break;
            case Act::LeaveWithoutTyping:
                LeaveEveryField(state, module);
                RecalculateCalculator(state, module.id);
                QCOMPARE(Shown(state), typed);
                break;
            case Act::ResetSamples:
                ResetCalculator(state, module.id, ValueSet::Samples);
                break;
            case Act::ResetZero:
                ResetCalculator(state, module.id, ValueSet::Zero);
                break;
            case Act::SaveAndReopen: {
                const std::string text = WriteDocument(state);
                // Open in the same window, after New.
                ResetToStartValues(state);
                OpenDocumentText(state, text);
                const QStringList reopened = Shown(state);
                QVERIFY2(reopened == typed, qPrintable(FirstDifference(reopened, typed)));
                break;
            }
            case Act::PreferencesChange:
                state.prefs.HRatio = std::uniform_int_distribution<int>(20, 35)(random);
                state.prefs.DRatio = std::uniform_int_distribution<int>(30, 45)(random);
                state.prefs.Month = std::uniform_int_distribution<int>(1, 12)(random);
                RecalculateAll(state);
                break;
        }
        const QStringList shown = Shown(state), fresh = Fresh(state);
        QVERIFY2(shown == fresh, qPrintable(QString("case %1: %2").arg(n).arg(FirstDifference(shown, fresh))));
    }
    // The draws stay near the samples: most of them can be computed.
    QVERIFY2(computed * 2 >= CasesPerCalculator, qPrintable(QString("%1 computed").arg(computed)));
}

QTEST_APPLESS_MAIN(TestRecalculationProperty)
#include "tst_recalculationproperty.moc"
