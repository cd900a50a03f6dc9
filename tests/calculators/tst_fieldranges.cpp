#include <QTest>
#include <set>
#include <string>

#include "calculators/CalculatorModule.h"
#include "calculators/FieldRanges.h"
#include "calculators/PrefsSheet.h"

// The one table of typed ranges: its bounds, its texts, and that every name in it is a real
// field of a sheet (a misspelt name would silently leave a field unchecked).
class TestFieldRanges : public QObject {
    Q_OBJECT
private slots:
    void bounds_data();
    void bounds();
    void computedFieldsHaveNoRange();
    void texts();
    void everyNamedFieldExists();
};

void TestFieldRanges::bounds_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addRow("loan amount to the mask") << "edtLA" << 0.0 << 9999999999.99;
    QTest::addRow("small money mask") << "edtMortAmt" << 0.0 << 9999999.99;
    QTest::addRow("loan rate") << "edtIR" << 0.0 << 100.0;
    QTest::addRow("growth may fall") << "edtRVBRentIncrease" << -100.0 << 100.0;
    QTest::addRow("points") << "edtEccDiscountPoints" << 0.0 << 20.0;
    QTest::addRow("term in months") << "edtMPITermInMonths" << 1.0 << 600.0;
    QTest::addRow("term in years") << "edtMQTerm2" << 1.0 << 50.0;
    QTest::addRow("years before moving") << "edtRVBTerm" << 1.0 << 50.0;
    QTest::addRow("payments made") << "edtOldPaymentsMade" << 0.0 << 600.0;
    QTest::addRow("first year") << "edtYear" << 1.0 << 9999.0;
    QTest::addRow("prepaid days") << "edtIIDays" << 0.0 << 31.0;
    QTest::addRow("escrow months") << "edtHOIPMonths" << 0.0 << 24.0;
    QTest::addRow("ratio mask") << "edtHousingRatio" << 0.0 << 99.0;
    QTest::addRow("premium shown as percent") << "edtP_308085" << 0.0 << 100.0;
    QTest::addRow("premium kept as fraction") << "Pmip308085" << 0.0 << 1.0;
    QTest::addRow("preferences term") << "Term" << 1.0 << 600.0;
}

void TestFieldRanges::bounds() {
    QFETCH(QString, name);
    QFETCH(double, min);
    QFETCH(double, max);
    const auto range = RangeOf(name.toStdString());
    QVERIFY(range);
    QCOMPARE(range->min, min);
    QCOMPARE(range->max, max);
    QVERIFY(range->contains(min) && range->contains(max));
    QVERIFY(!range->contains(max + 0.01));
}

void TestFieldRanges::computedFieldsHaveNoRange() {
    for (const char* name : {"edtPMT_", "edtEccCPandI", "edtTotalSaved", "edtMQPayment1", ""})
        QVERIFY2(!RangeOf(name), name);
}

void TestFieldRanges::texts() {
    QCOMPARE(RangeOf("edtLA")->rangeText(), std::string("$0.00 to $9,999,999,999.99"));
    QCOMPARE(RangeOf("edtIR")->rangeText(), std::string("0 to 100 %"));
    QCOMPARE(RangeOf("edtRVBRentIncrease")->rangeText(), std::string("-100 to 100 %"));
    QCOMPARE(RangeOf("edtN")->rangeText(), std::string("1 to 600"));
    QCOMPARE(RangeOf("edtEccTerm")->unitText(), std::string("years"));
    QCOMPARE(OutOfRangeMessage("Term in Months", *RangeOf("edtMPITermInMonths")),
             std::string("Term in Months must be from 1 to 600 months."));
}

void TestFieldRanges::everyNamedFieldExists() {
    // A field name must be a field of a calculator's module or of the preferences dialog; the
    // other names are the preferences file's keys.
    std::set<std::string> fields;
    for (const CalculatorModule& module : Modules()) {
        for (const FieldSpec& entry : module.fields)
            fields.insert(entry.name);
    }
    PrefsSheet p;
    for (const MaskedValue* v :
         {&p.edtP_LoanAmount, &p.edtP_InterestRate, &p.edtP_MonthlyPayment, &p.edtP_TermInMonths,
          &p.edtP_FederalTaxRate, &p.edtP_StateTaxRate, &p.edtP_Downpayment, &p.edtP_Housing, &p.edtP_Debt,
          &p.edtP_308085, &p.edtP_308590, &p.edtP_309095, &p.edtP_309597, &p.edtP_158085, &p.edtP_158590,
          &p.edtP_159095, &p.edtP_159597})
        fields.insert(v->name());
    std::set<std::string> seen;
    for (std::string_view name : RangedNames()) {
        const std::string n(name);
        QVERIFY2(seen.insert(n).second, n.c_str());
        if (n.starts_with("edt") || n.starts_with("cb"))
            QVERIFY2(fields.count(n), n.c_str());
    }
    QVERIFY(seen.size() > 150);
}

QTEST_APPLESS_MAIN(TestFieldRanges)
#include "tst_fieldranges.moc"
