#include <QTest>
#include <set>
#include <string>

#include "calculators/CalculatorModule.h"
#include "calculators/CalculatorState.h"
#include "calculators/FieldRanges.h"
#include "calculators/StateValues.h"

// The module table: one module per page of CalcId, each field named once and bound to the sheet
// value of that name, and the document's fixed layout filled exactly by the fields' lines.
class TestModules : public QObject {
    Q_OBJECT
private slots:
    void oneModulePerPage();
    void fieldsAreBoundToTheirValues();
    void fixedLinesFillTheLayout();
    void rangesComeFromTheFields();
};

void TestModules::oneModulePerPage() {
    std::set<std::string> names, shortcuts, topics;
    for (size_t i = 0; i < Modules().size(); ++i) {
        const CalculatorModule& m = Modules()[i];
        QCOMPARE(static_cast<size_t>(m.id), i);
        QVERIFY2(names.insert(m.pageName).second, m.pageName);
        QVERIFY2(topics.insert(m.helpTopic).second, m.helpTopic);
        QVERIFY(m.helpContext > 0);
        if (m.id == CalcId::Menu) {
            QVERIFY(!m.reset);
            continue;
        }
        QVERIFY2(m.reset, m.pageName);
        QVERIFY2(*m.focusField, m.pageName);
        QVERIFY2(*m.buttonName && *m.menuBarName && *m.prefItemName, m.pageName);
        // A shortcut is taken once; an eleventh calculator would have to name its own.
        if (*m.shortcut)
            QVERIFY2(shortcuts.insert(m.shortcut).second, m.shortcut);
    }
    QCOMPARE(shortcuts.size(), size_t(10));
    QCOMPARE(std::string(ModuleOf(CalcId::HSP).shortcut), std::string("Ctrl+0"));
}

void TestModules::fieldsAreBoundToTheirValues() {
    CalculatorState state;
    std::set<std::string> seen;
    for (const CalculatorModule& m : Modules()) {
        for (const FieldSpec& entry : m.fields) {
            QVERIFY2(seen.insert(entry.name).second, entry.name);
            const StateValue v = entry.value(state);
            QCOMPARE(std::string(v.name), std::string(entry.name));
        }
    }
    QVERIFY(seen.size() > 200);
}

void TestModules::fixedLinesFillTheLayout() {
    CalculatorState state;
    const std::vector<StateValue> lines = StateValues(state);
    QCOMPARE(int(lines.size()), FixedLineCount);
    // The layout is a file format: a few lines pinned where documents have them.
    QCOMPARE(std::string(lines[0].name), std::string("DefaultValueSet"));
    QCOMPARE(std::string(lines[9].name), std::string("edtLA"));
    QCOMPARE(std::string(lines[120].name), std::string("rgCalculate"));
    QCOMPARE(std::string(lines[184].name), std::string("cbMonth"));
    QCOMPARE(std::string(lines[185].name), std::string("edtYear"));
    QCOMPARE(std::string(lines[187].name), std::string("edtMQHomeownersInsurance"));
}

void TestModules::rangesComeFromTheFields() {
    for (const CalculatorModule& m : Modules()) {
        for (const FieldSpec& entry : m.fields) {
            if (entry.range)
                QCOMPARE(RangeOf(entry.name)->max, entry.range->max);
        }
    }
    QCOMPARE(RangeOf("DefaultCalc")->max, double(CalculatorCount - 1));
}

QTEST_APPLESS_MAIN(TestModules)
#include "tst_modules.moc"
