#include <QTest>

#include "calculators/PreferredValues.h"
#include "calculators/amort/AmortCalculations.h"
#include "core/ConversionError.h"
#include "core/NumberText.h"

// The annual view built from the monthly grid's texts: loan years, periods and sums.
class TestAnnualAmortization : public QObject {
    Q_OBJECT
private slots:
    void annualView_data();
    void annualView();
    void negativeAmountsAreSummed();
    void malformedMonthCellLeavesNoRows();
    void unreadableBalanceLeavesItBlank();
    void amountsNoScheduleHoldsLeaveNoRows_data();
    void amountsNoScheduleHoldsLeaveNoRows();
    void yearsUpToTheLast();
};

namespace {

QStringList Cells(const std::vector<std::string>& row) {
    QStringList cells;
    for (const std::string& c : row)
        cells << QString::fromStdString(c);
    return cells;
}

AmortSheet Schedule(double amount, double rate, int n, const char* month, int year,
                    double prepaidFirstYear = 0) {
    AmortSheet s;
    PreferredValues prefs;
    s.edtMortAmt = amount;
    s.edtIRate = rate;
    s.edtNumPmts = n;
    s.cbMonth = month;
    s.edtYear = year;
    if (!Recalculate(s, prefs).notices.empty())
        qFatal("unexpected notice");
    if (prepaidFirstYear > 0) {
        s.edtFromPmt = 1;
        s.edtToPmt = 12;
        s.edtExtraAmount = prepaidFirstYear;
        if (!btnRecalcExtraClick(s).empty())
            qFatal("the prepayments were refused");
    }
    return s;
}

}  // namespace

void TestAnnualAmortization::annualView_data() {
    QTest::addColumn<QString>("month");
    QTest::addColumn<int>("n");
    QTest::addColumn<double>("prepaid");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QStringList>("periods");  // of the first, the second and the last row
    QTest::addColumn<QStringList>("firstRow");

    QTest::newRow("January start, 360 rows")
        << "Jan" << 360 << 0.0 << 30 << QStringList{"Jan - Dec 2000", "Jan - Dec 2001", "Jan - Dec 2029"}
        << QStringList{"1", "Jan - Dec 2000", "$718.77", "$8,721.63", "$9,440.40", "$99,281.23"};
    QTest::newRow("March start, 360 rows")
        << "Mar" << 360 << 0.0 << 31 << QStringList{"Mar - Dec 2000", "Jan - Dec 2001", "Jan - Feb 2030"}
        << QStringList{"1", "Mar - Dec 2000"};
    QTest::newRow("December start, 13 rows")
        << "Dec" << 13 << 0.0 << 2 << QStringList{"Dec 2000", "Jan - Dec 2001", "Jan - Dec 2001"}
        << QStringList{"1", "Dec 2000"};
    QTest::newRow("January start, 13 rows ends with January only")
        << "Jan" << 13 << 0.0 << 2 << QStringList{"Jan - Dec 2000", "Jan 2001", "Jan 2001"}
        << QStringList{"1"};
    QTest::newRow("March start, 4 rows ends at the last month")
        << "Mar" << 4 << 0.0 << 1 << QStringList{"Mar - Jun 2000", "Mar - Jun 2000", "Mar - Jun 2000"}
        << QStringList{"1", "Mar - Jun 2000"};
    QTest::newRow("March start, one row")
        << "Mar" << 1 << 0.0 << 1 << QStringList{"Mar 2000", "Mar 2000", "Mar 2000"}
        << QStringList{"1", "Mar 2000", "$100,000.00"};
    QTest::newRow("December start, one row")
        << "Dec" << 1 << 0.0 << 1 << QStringList{"Dec 2000", "Dec 2000", "Dec 2000"}
        << QStringList{"1", "Dec 2000"};
    QTest::newRow("5000 on payments 1 to 12, 70 rows")
        << "Jan" << 360 << 5000.0 << 6 << QStringList{"Jan - Dec 2000", "Jan - Dec 2001", "Jan - Oct 2005"}
        << QStringList{"1", "Jan - Dec 2000", "$63,184.48", "$6,255.92", "$69,440.40", "$36,815.52"};
    QTest::newRow("no schedule") << "Jan" << 0 << 0.0 << 0 << QStringList{} << QStringList{};
}

void TestAnnualAmortization::annualView() {
    QFETCH(QString, month);
    QFETCH(int, n);
    QFETCH(double, prepaid);
    QFETCH(int, rows);
    QFETCH(QStringList, periods);
    QFETCH(QStringList, firstRow);
    AmortSheet s = Schedule(100000, 8.75, n, month.toLatin1().constData(), 2000, prepaid);
    const auto& annual = s.grdAnnualAmortization;
    QCOMPARE(int(annual.size()), rows);
    if (rows == 0)
        return;
    QCOMPARE(Cells(annual.front()).mid(0, firstRow.size()), firstRow);
    QCOMPARE(QString::fromStdString(annual[std::min<size_t>(1, annual.size() - 1)][1]), periods[1]);
    QCOMPARE(QString::fromStdString(annual.front()[1]), periods[0]);
    QCOMPARE(QString::fromStdString(annual.back()[1]), periods[2]);
    // Years count up from 1, the sums add up to the schedule's totals, and each year ends owing
    // what the year before left less the year's principal, the last one nothing.
    double principal = 0, interest = 0;
    for (size_t i = 0; i < annual.size(); ++i) {
        QCOMPARE(annual[i][0], std::to_string(i + 1));
        principal += ChangeCurrencyStringToFloat(annual[i][2]);
        interest += ChangeCurrencyStringToFloat(annual[i][3]);
        QCOMPARE(annual[i][5], MoneyText(100000 - principal));
    }
    QCOMPARE(annual.back()[5], std::string("$0.00"));
    QCOMPARE(MoneyText(principal), s.grdAmortization.back()[4]);
    QCOMPARE(MoneyText(interest), s.grdAmortization.back()[5]);
}

void TestAnnualAmortization::negativeAmountsAreSummed() {
    // A negative rate gives negative interest, shown in parentheses. The page refuses such a
    // loan, so the engine makes the rows directly.
    AmortSheet s = Schedule(1200, 5, 14, "Nov", 2000);
    s.engine.Create(14, 1200, -0.05, 12, 11, 2000);
    FillGrdAmortization(s);
    FillGrdAnnualAmortization(s);
    QCOMPARE(s.grdAmortization[0][3].front(), '(');
    QCOMPARE(int(s.grdAnnualAmortization.size()), 2);
    QCOMPARE(s.grdAnnualAmortization.back()[1], std::string("Jan - Dec 2001"));
    QCOMPARE(s.grdAnnualAmortization.back()[3].front(), '(');
}

void TestAnnualAmortization::malformedMonthCellLeavesNoRows() {
    AmortSheet s = Schedule(100000, 8.75, 24, "Jan", 2000);
    QCOMPARE(int(s.grdAnnualAmortization.size()), 2);
    for (const char* bad : {"Foo 2000", "Jan 20x0", ""}) {
        s.grdAmortization[0][1] = bad;
        QVERIFY_THROWS_EXCEPTION(ConversionError, FillGrdAnnualAmortization(s));
        QVERIFY(s.grdAnnualAmortization.empty());
    }
}

// A document's balance cell was never read before the year-end column: one that is no amount
// leaves that year's balance blank and the sums as they were.
void TestAnnualAmortization::unreadableBalanceLeavesItBlank() {
    AmortSheet s = Schedule(100000, 8.75, 24, "Jan", 2000);
    auto expected = s.grdAnnualAmortization;
    expected[0][5].clear();
    s.grdAmortization[11][7] = "";
    FillGrdAnnualAmortization(s);
    QVERIFY(s.grdAnnualAmortization == expected);
    QCOMPARE(s.grdAnnualAmortization[1][5], std::string("$0.00"));
}

void TestAnnualAmortization::amountsNoScheduleHoldsLeaveNoRows_data() {
    QTest::addColumn<QString>("principal");  // of the first two rows
    QTest::newRow("cells summing past 2^63 cents") << "$9E16";
    QTest::newRow("longer than the converter reads") << "$1,000,000,000,000,000,000.00";
    QTest::newRow("beyond a 64-bit count of cents") << "$1E300";
    QTest::newRow("negative beyond any schedule") << "($9E16)";
}

// Text no schedule produces never gives a wrapped or cut total.
void TestAnnualAmortization::amountsNoScheduleHoldsLeaveNoRows() {
    QFETCH(QString, principal);
    AmortSheet s = Schedule(100000, 8.75, 24, "Jan", 2000);
    s.grdAmortization[0][2] = s.grdAmortization[1][2] = principal.toStdString();
    QVERIFY_THROWS_EXCEPTION(ConversionError, FillGrdAnnualAmortization(s));
    QVERIFY(s.grdAnnualAmortization.empty());
}

void TestAnnualAmortization::yearsUpToTheLast() {
    // A schedule may run up to December 9999, the last month a document's row takes.
    AmortSheet s = Schedule(100000, 8.75, 16, "Sep", 9998);
    QCOMPARE(s.grdAmortization.back()[1], std::string("Dec 9999"));
    QCOMPARE(Cells(s.grdAnnualAmortization.front()).mid(0, 2), (QStringList{"1", "Sep - Dec 9998"}));
    QCOMPARE(Cells(s.grdAnnualAmortization.back()).mid(0, 2), (QStringList{"2", "Jan - Dec 9999"}));
}

QTEST_APPLESS_MAIN(TestAnnualAmortization)
#include "tst_amortannualcalculations.moc"
