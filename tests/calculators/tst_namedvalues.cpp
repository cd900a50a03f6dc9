#include <QTest>

#include <set>
#include <string>

#include "calculators/CalculatorState.h"
#include "calculators/NamedValue.h"
#include "calculators/StateValues.h"
#include "core/ConversionError.h"
#include "core/MaskedValue.h"
#include "core/NumberText.h"

// The values documents keep by name: each form's text both ways, and the table of them.
class TestNamedValues : public QObject {
    Q_OBJECT
private slots:
    void forms_data();
    void forms();
    void freshStateIsWhatAbsenceMeans();
};

namespace {

enum class Kind { Boolean, Index, Choice, Money, Count };

}  // namespace

Q_DECLARE_METATYPE(Kind)

void TestNamedValues::forms_data() {
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("read");
    QTest::addColumn<QString>("written");  // empty: refused, with `reason`
    QTest::addColumn<QString>("reason");
    QTest::newRow("boolean 1") << Kind::Boolean << "1"
                               << "1"
                               << "";
    QTest::newRow("boolean yes") << Kind::Boolean << "yes"
                                 << ""
                                 << "must be 0 or 1";
    QTest::newRow("index within") << Kind::Index << "2"
                                  << "2"
                                  << "";
    QTest::newRow("index below") << Kind::Index << "-1"
                                 << ""
                                 << "must be a whole number from 0 to 2";
    QTest::newRow("index with a fraction") << Kind::Index << "1.5"
                                           << ""
                                           << "must be a whole number from 0 to 2";
    QTest::newRow("choice") << Kind::Choice << "Feb"
                            << "Feb"
                            << "";
    QTest::newRow("choice in another case") << Kind::Choice << "feb"
                                            << ""
                                            << "must be one of Jan, Feb";
    // Numbers as the fixed lines write and take them, rounded by the field's mask.
    QTest::newRow("money rounds to cents") << Kind::Money << "1234.5678"
                                           << "1234.57"
                                           << "";
    QTest::newRow("money in scientific form") << Kind::Money << "1.5E3"
                                              << "1500"
                                              << "";
    QTest::newRow("money beyond the field") << Kind::Money << "1e301"
                                            << ""
                                            << "is too large";
    QTest::newRow("money that is no number") << Kind::Money << "12 $"
                                             << ""
                                             << "must be a number";
    QTest::newRow("count") << Kind::Count << "-360"
                           << "-360"
                           << "";
    QTest::newRow("count beyond its range") << Kind::Count << "40000"
                                            << ""
                                            << "must be a whole number from -32768 to 32767";
}

void TestNamedValues::forms() {
    QFETCH(Kind, kind);
    QFETCH(QString, read);
    QFETCH(QString, written);
    QFETCH(QString, reason);
    bool flag = false;
    int index = 0;
    std::string month = "Jan";
    static constexpr std::string_view months[] = {"Jan", "Feb"};
    MaskedValue money{"edtMoney", PictureMask::Money13};
    MaskedValue count{"edtCount", PictureMask::Count};
    NamedValue v = kind == Kind::Boolean ? BooleanValue("Flag", flag, false)
                   : kind == Kind::Index
                       ? IndexValue(
                             "Index", 3, 0, [&] { return index; }, [&](int i) { index = i; })
                   : kind == Kind::Choice ? ChoiceValue("Month", months, "Jan", month)
                   : kind == Kind::Money  ? NumberValue(money)
                                          : NumberValue(count);
    const std::string before = v.text();
    QCOMPARE(QString::fromStdString(before), QString::fromStdString(v.meaning));
    try {
        v.read(read.toStdString());
    } catch (const ConversionError& e) {
        QCOMPARE(QString(e.what()), reason);
        QCOMPARE(v.text(), before);  // a refused text leaves the value
        return;
    }
    QVERIFY2(reason.isEmpty(), "the text was taken");
    QCOMPARE(QString::fromStdString(v.text()), written);
    if (kind == Kind::Money || kind == Kind::Count)
        QCOMPARE(QString(v.name), QString(kind == Kind::Money ? "edtMoney" : "edtCount"));
}

// A new document must write no named line, so each value's meaning is what a fresh state holds,
// and names, being the document's keys, are never used twice.
void TestNamedValues::freshStateIsWhatAbsenceMeans() {
    CalculatorState state;
    std::set<std::string> names;
    for (const NamedValue& v : NamedValues(state)) {
        QVERIFY2(names.insert(v.name).second, v.name);
        QCOMPARE(v.text(), v.meaning);
    }
    QCOMPARE(names,
             (std::set<std::string>{"PurchasePriceLocked", "DownPaymentLocked", "LoanAmountLocked",
                                    "PrepaymentMode", "cbExtraMonth", "edtPPCExtraAmount", "cbAdjustable",
                                    "edtArmFixedMonths", "edtArmAdjustMonths", "edtArmIndex", "edtArmMargin",
                                    "edtArmFirstCap", "edtArmPeriodicCap", "edtArmLifetimeCap", "edtArmFloor",
                                    "cbArmPath", "grdArmRates"}));
}

QTEST_APPLESS_MAIN(TestNamedValues)
#include "tst_namedvalues.moc"
