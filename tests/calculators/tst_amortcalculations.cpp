#include <QTest>

#include "calculators/CalculationRefusal.h"
#include "calculators/CalculatorModule.h"
#include "calculators/CalculatorState.h"
#include "calculators/InputError.h"
#include "calculators/Resets.h"
#include "calculators/amort/AmortCalculations.h"
#include "core/ConversionError.h"
#include "core/NumberText.h"

// The amortization schedule on its sheet: the grid's cell texts, the prepayment panel, the
// refresh that keeps and reproduces prepayments, the refusals and the reset.
class TestAmortSchedule : public QObject {
    Q_OBJECT
private slots:
    void init();
    void schedule_data();
    void schedule();
    void refreshKeepsPrepaymentsAtTheirNumbers();
    void refreshReproducesTheRows_data();
    void refreshReproducesTheRows();
    void refreshDropsNumbersBeyondTheTermWithOneMessage_data();
    void refreshDropsNumbersBeyondTheTermWithOneMessage();
    void impossibleTermKeepsTheLoan();
    void applyIsRefused_data();
    void applyIsRefused();
    void applySetsAndDoesNotAdd();
    void removeExtraClearsPrepaymentsAndEntries();
    void firstPaymentYearOutsideItsRangeIsRefused_data();
    void firstPaymentYearOutsideItsRangeIsRefused();
    void refusedScheduleKeepsItsPrepayments_data();
    void refusedScheduleKeepsItsPrepayments();
    void monthTextAndPreferences();
    void cbMonthChange_data();
    void cbMonthChange();
    void totals_data();
    void totals();
    void hasSchedule_data();
    void hasSchedule();
    void addPrepaymentsNeedsASchedule();
    void panelModes();
    void yearlyExtraPayments();
    void prepaymentList_data();
    void prepaymentList();
    void badPrepaymentCellChangesNothing();
    void resetAmort_data();
    void resetAmort();

private:
    struct Recorder {
        QStringList texts;
    };
    void loan(double amount, double rate, int n, const char* month = "Jan", int year = 2000);
    // The page's Create: the recalculation, the first payment remembered, and what it hands back
    // told as the window tells it (the notices, then a refusal's text; an input error is
    // CheckAmort's to name).
    void calculate();
    void apply(AmortSheet::PrepaymentMode mode, int from, int to, double amount);
    QStringList row(int index) const;

    AmortSheet s;
    PreferredValues prefs;
    Recorder messages;
};

using Mode = AmortSheet::PrepaymentMode;
Q_DECLARE_METATYPE(AmortSheet::PrepaymentMode)

namespace {
const QString Prepayment = TMortgage::PrepaymentMessage;
const QStringList Blank(8, " ");
}  // namespace

void TestAmortSchedule::init() {
    s = AmortSheet();
    prefs = PreferredValues();
    messages.texts.clear();
}

void TestAmortSchedule::calculate() {
    const Recalculation result = Recalculate(s, prefs);
    RememberFirstPayment(s, prefs);
    for (const std::string& notice : result.notices)
        messages.texts << QString::fromStdString(notice);
    try {
        result.raise();
    } catch (const CalculationRefusal& e) {
        messages.texts << e.what();
    } catch (const InputError&) {
    }
}

void TestAmortSchedule::loan(double amount, double rate, int n, const char* month, int year) {
    s.edtMortAmt = amount;
    s.edtIRate = rate;
    s.edtNumPmts = n;
    s.cbMonth = month;
    s.edtYear = year;
}

void TestAmortSchedule::apply(Mode mode, int from, int to, double amount) {
    SelectPrepaymentMode(s, mode);
    s.edtFromPmt = from;
    s.edtToPmt = to;
    s.edtExtraAmount = amount;
    const std::string notice = btnRecalcExtraClick(s);
    if (!notice.empty())
        messages.texts << QString::fromStdString(notice);
}

QStringList TestAmortSchedule::row(int index) const {
    QStringList cells;
    for (const std::string& cell : s.grdAmortization.at(size_t(index)))
        cells << QString::fromStdString(cell);
    return cells;
}

void TestAmortSchedule::schedule_data() {
    QTest::addColumn<double>("amount");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("month");
    QTest::addColumn<Mode>("mode");
    QTest::addColumn<double>("extra");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("checked");
    QTest::addColumn<QStringList>("cells");

    QTest::newRow("sample loan, first row")
        << 100000.0 << 360 << "Jan" << Mode::Single << 0.0 << 360 << 0
        << QStringList{"1", "Jan 2000", "$57.53", "$729.17", "$57.53", "$729.17", "$0.00", "$99,942.47"};
    QTest::newRow("sample loan, payoff row")
        << 100000.0 << 360 << "Jan" << Mode::Single << 0.0 << 360 << 359
        << QStringList{"360", "Dec 2029", "$781.97", "$5.70", "$100,000.00", "$183,212.97", "$0.00", "$0.00"};
    QTest::newRow("5000 on payments 1 to 12, first row")
        << 100000.0 << 360 << "Jan" << Mode::Range << 5000.0 << 70 << 0
        << QStringList{"1",         "Jan 2000", "$5,057.53", "$729.17",
                       "$5,057.53", "$729.17",  "$5,000.00", "$94,942.47"};
    QTest::newRow("5000 on payments 1 to 12, last row")
        << 100000.0 << 360 << "Jan" << Mode::Range << 5000.0 << 70 << 69
        << QStringList{"70", "Oct 2005", "$351.73", "$2.56", "$100,000.00", "$14,636.59", "$0.00", "$0.00"};
    QTest::newRow("December start turns the year")
        << 100000.0 << 360 << "Dec" << Mode::Single << 0.0 << 360 << 1 << QStringList{"2", "Jan 2001"};
    QTest::newRow("a loan of 0 shows one blank row")
        << 0.0 << 360 << "Jan" << Mode::Single << 0.0 << 1 << 0 << Blank;
    QTest::newRow("no payments show one blank row")
        << 100000.0 << 0 << "Jan" << Mode::Single << 0.0 << 1 << 0 << Blank;
    QTest::newRow("a negative term shows one blank row")
        << 100000.0 << -5 << "Jan" << Mode::Single << 0.0 << 1 << 0 << Blank;
}

void TestAmortSchedule::schedule() {
    QFETCH(double, amount);
    QFETCH(int, n);
    QFETCH(QString, month);
    QFETCH(Mode, mode);
    QFETCH(double, extra);
    QFETCH(int, rows);
    QFETCH(int, checked);
    QFETCH(QStringList, cells);
    loan(amount, 8.75, n, month.toLatin1().constData());
    calculate();
    if (extra > 0)
        apply(mode, 1, 12, extra);
    QCOMPARE(messages.texts, QStringList());
    QCOMPARE(int(s.grdAmortization.size()), rows);
    QCOMPARE(row(checked).mid(0, cells.size()), cells);
    // Without payments there is no payment to show; a loan of 0 pays $0.00.
    QCOMPARE(QString::fromStdString(s.edtAmortPayment.text()), n <= 0       ? ""
                                                               : amount > 0 ? "$786.70"
                                                                            : "$0.00");
}

// The footer: counts and sums of the rows shown and the final payment's own amount.
void TestAmortSchedule::totals_data() {
    QTest::addColumn<double>("amount");
    QTest::addColumn<double>("rate");
    QTest::addColumn<int>("n");
    QTest::addColumn<double>("extra");
    QTest::addColumn<QStringList>("values");
    QTest::newRow("sample loan") << 100000.0 << 8.75 << 360 << 0.0
                                 << QStringList{"360", "$100,000.00", "$183,212.97", "$0.00", "$787.67"};
    QTest::newRow("5000 on payments 1 to 12")
        << 100000.0 << 8.75 << 360 << 5000.0
        << QStringList{"70", "$100,000.00", "$14,636.59", "$60,000.00", "$354.29"};
    QTest::newRow("rounded payment overpays")
        << 1000.0 << 6.0 << 12 << 0.0 << QStringList{"12", "$1,000.00", "$32.80", "$0.00", "$86.03"};
    QTest::newRow("a 1,250,000 loan")
        << 1250000.0 << 6.5 << 360 << 0.0
        << QStringList{"360", "$1,250,000.00", "$1,594,306.61", "$0.00", "$7,901.46"};
    QTest::newRow("no schedule") << 100000.0 << 8.75 << 0 << 0.0 << QStringList{};
}

void TestAmortSchedule::totals() {
    QFETCH(double, amount);
    QFETCH(double, rate);
    QFETCH(int, n);
    QFETCH(double, extra);
    QFETCH(QStringList, values);
    loan(amount, rate, n);
    calculate();
    if (extra > 0)
        apply(Mode::Range, 1, 12, extra);
    QStringList captions, shown;
    for (const ScheduleTotal& total : ScheduleTotals(s)) {
        captions << QString::fromStdString(total.caption);
        shown << QString::fromStdString(total.value);
    }
    QCOMPARE(shown, values);
    if (!values.isEmpty())
        QCOMPARE(captions, (QStringList{"Payments", "Total Principal", "Total Interest", "Total Prepayments",
                                        "Final Payment"}));
    // Rows as a document saved them count as they stand; a cell that is no amount gives no totals.
    if (amount == 100000 && n == 360 && extra == 0) {
        s.grdAmortization.back()[2] = "$781.00";
        s.grdAmortization.back()[7] = "$0.97";
        QCOMPARE(ScheduleTotals(s)[4].value, std::string("$786.70"));
        s.grdAmortization.back()[3] = "x";
        QVERIFY(ScheduleTotals(s).empty());
    }
}

void TestAmortSchedule::refreshKeepsPrepaymentsAtTheirNumbers() {
    loan(100000, 8.75, 360);
    calculate();
    apply(Mode::Range, 1, 12, 5000);
    s.edtIRate = 7.5;
    calculate();
    QCOMPARE(messages.texts, QStringList());
    QCOMPARE(row(11)[6], QString("$5,000.00"));
    QCOMPARE(row(12)[6], QString("$0.00"));
    QCOMPARE(QString::fromStdString(s.edtAmortPayment.text()), QString("$699.21"));
    QCOMPARE(row(0).mid(2, 2), (QStringList{"$5,074.21", "$625.00"}));
}

void TestAmortSchedule::refreshReproducesTheRows_data() {
    QTest::addColumn<Mode>("mode");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<double>("amount");
    QTest::newRow("single payment") << Mode::Single << 5 << 0 << 20000.0;
    QTest::newRow("single payment that pays the loan off") << Mode::Single << 3 << 0 << 250000.0;
    QTest::newRow("range of payments") << Mode::Range << 1 << 12 << 5000.0;
    QTest::newRow("range that pays off inside it") << Mode::Range << 10 << 40 << 9000.0;
    QTest::newRow("all payments") << Mode::All << 0 << 0 << 1000.0;
    QTest::newRow("all payments, odd cents") << Mode::All << 0 << 0 << 333.33;
}

void TestAmortSchedule::refreshReproducesTheRows() {
    QFETCH(Mode, mode);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(double, amount);
    loan(100000, 8.75, 360);
    calculate();
    apply(mode, from, to, amount);
    const auto applied = s.grdAmortization;
    const auto annual = s.grdAnnualAmortization;
    QCOMPARE(s.grdAmortization.back().back(), std::string("$0.00"));
    calculate();
    QVERIFY(s.grdAmortization == applied);
    calculate();
    QVERIFY(s.grdAmortization == applied);
    QVERIFY(s.grdAnnualAmortization == annual);
    QCOMPARE(messages.texts, QStringList());
}

void TestAmortSchedule::refreshDropsNumbersBeyondTheTermWithOneMessage_data() {
    QTest::addColumn<double>("amount");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("rows");
    // The shorter term's higher payment and the kept 100 pay the loan off at payment 107.
    QTest::newRow("term shortened") << 100000.0 << 120 << 107;
}

void TestAmortSchedule::refreshDropsNumbersBeyondTheTermWithOneMessage() {
    QFETCH(double, amount);
    QFETCH(int, n);
    QFETCH(int, rows);
    loan(100000, 8.75, 360);
    calculate();
    apply(Mode::All, 0, 0, 100);
    QVERIFY(s.grdAmortization.size() > 200);
    s.edtMortAmt = amount;
    s.edtNumPmts = n;
    calculate();
    QCOMPARE(messages.texts, QStringList{Prepayment});
    QCOMPARE(int(s.grdAmortization.size()), rows);
    QCOMPARE(row(rows - 2)[6], QString("$100.00"));
}

void TestAmortSchedule::impossibleTermKeepsTheLoan() {
    loan(100000, 8.75, 360);
    calculate();
    s.edtNumPmts = 0;
    calculate();
    QVERIFY(!HasSchedule(s));
    QVERIFY(s.edtAmortPayment.blank());
    QVERIFY_THROWS_EXCEPTION(InputError, CheckAmort(s));
    s.edtNumPmts = 360;
    calculate();
    QCOMPARE(messages.texts, QStringList());
    QCOMPARE(s.edtMortAmt.value(), 100000.0);
    QCOMPARE(QString::fromStdString(s.edtAmortPayment.text()), QString("$786.70"));
}

void TestAmortSchedule::applyIsRefused_data() {
    QTest::addColumn<Mode>("mode");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<double>("amount");
    QTest::newRow("negative amount on one payment") << Mode::Single << 1 << 0 << -500.0;
    QTest::newRow("negative amount on all payments") << Mode::All << 0 << 0 << -1.0;
    QTest::newRow("payment number above the term") << Mode::Single << 361 << 0 << 100.0;
    QTest::newRow("payment number 0") << Mode::Single << 0 << 0 << 100.0;
    QTest::newRow("range running backwards") << Mode::Range << 12 << 1 << 100.0;
    QTest::newRow("range beyond the term") << Mode::Range << 350 << 400 << 100.0;
}

void TestAmortSchedule::applyIsRefused() {
    QFETCH(Mode, mode);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(double, amount);
    loan(100000, 8.75, 360);
    calculate();
    apply(Mode::Single, 2, 0, 700);
    const auto before = s.grdAmortization;
    apply(mode, from, to, amount);
    QCOMPARE(messages.texts, QStringList{Prepayment});
    QVERIFY(s.grdAmortization == before);
    calculate();
    QVERIFY(s.grdAmortization == before);
}

void TestAmortSchedule::applySetsAndDoesNotAdd() {
    loan(100000, 8.75, 360);
    calculate();
    apply(Mode::Range, 1, 12, 5000);
    apply(Mode::Single, 3, 0, 100);
    QCOMPARE(row(2)[6], QString("$100.00"));
    QCOMPARE(row(3)[6], QString("$5,000.00"));
}

void TestAmortSchedule::removeExtraClearsPrepaymentsAndEntries() {
    loan(100000, 8.75, 360);
    calculate();
    const auto plain = s.grdAmortization;
    apply(Mode::Range, 1, 12, 5000);
    btnRemoveClick(s);
    QVERIFY(s.grdAmortization == plain);
    QCOMPARE(s.edtFromPmt.value(), 0.0);
    QCOMPARE(s.edtToPmt.value(), 0.0);
    QCOMPARE(s.edtExtraAmount.value(), 0.0);
    QCOMPARE(int(s.grdAnnualAmortization.size()), 30);
}

void TestAmortSchedule::firstPaymentYearOutsideItsRangeIsRefused_data() {
    QTest::addColumn<int>("year");
    QTest::addColumn<QString>("month");
    QTest::addColumn<int>("term");
    QTest::addColumn<QString>("message");  // empty: the schedule is made
    const QString any = "Year of First Payment must be from 1 to 9999.";
    QTest::newRow("year 0") << 0 << "Mar" << 360 << any;
    QTest::newRow("negative year") << -1 << "Mar" << 360 << any;
    QTest::newRow("year 10000") << 10000 << "Mar" << 360 << any;
    QTest::newRow("largest count") << 32767 << "Mar" << 360 << any;
    QTest::newRow("two payments from December 9999")
        << 9999 << "Dec" << 2 << "Year of First Payment must be from 1 to 9998.";
    QTest::newRow("thirty years from 9999")
        << 9999 << "Jan" << 360 << "Year of First Payment must be from 1 to 9970.";
    QTest::newRow("thirty years from February 9970")
        << 9970 << "Feb" << 360 << "Year of First Payment must be from 1 to 9969.";
    QTest::newRow("last payment in December 9999") << 9970 << "Jan" << 360 << QString();
}

// Beyond December 9999 the schedule's month cells would not read back from a saved document. A
// refused schedule leaves no rows: the rows of the earlier loan must not stand beside the new one.
void TestAmortSchedule::firstPaymentYearOutsideItsRangeIsRefused() {
    QFETCH(int, year);
    QFETCH(QString, month);
    QFETCH(int, term);
    QFETCH(QString, message);
    loan(100000, 8.75, 360, "Mar", 2000);
    calculate();
    apply(Mode::Single, 1, 0, 1000);
    messages.texts.clear();
    if (message.isEmpty())
        btnRemoveClick(s);  // every payment of the term is made
    loan(5000, 8.75, term, qPrintable(month), year);
    calculate();
    if (message.isEmpty()) {
        QVERIFY(messages.texts.isEmpty());
        QCOMPARE(int(s.grdAmortization.size()), term);
        QCOMPARE(row(term - 1)[1], QString("Dec 9999"));
        QCOMPARE(prefs.Year, year);
        return;
    }
    QCOMPARE(messages.texts, QStringList{message});
    QVERIFY(!HasSchedule(s));
    QVERIFY(s.grdAnnualAmortization.empty());
    QVERIFY(s.edtAmortPayment.blank());
    QCOMPARE(prefs.Year, 2000);
}

void TestAmortSchedule::refusedScheduleKeepsItsPrepayments_data() {
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("term");
    QTest::newRow("first payment year beyond 9999") << 10000 << 360;
    QTest::newRow("term of 0 months") << 2000 << 0;
}

// Prepayments applied before a Create that is refused come back with the next Create that can
// be made; the refused one leaves no rows.
void TestAmortSchedule::refusedScheduleKeepsItsPrepayments() {
    QFETCH(int, year);
    QFETCH(int, term);
    loan(100000, 8.75, 360);
    calculate();
    apply(Mode::Range, 1, 12, 5000);
    const auto prepaid = s.grdAmortization;
    s.edtYear = year;
    s.edtNumPmts = term;
    calculate();
    QVERIFY(!HasSchedule(s));
    s.edtYear = 2000;
    s.edtNumPmts = 360;
    calculate();
    QVERIFY(s.grdAmortization == prepaid);
    QCOMPARE(row(11)[6], QString("$5,000.00"));
}

void TestAmortSchedule::monthTextAndPreferences() {
    loan(1000, 8.75, 24, "Mar", 2001);
    calculate();
    QCOMPARE(prefs.Month, 3);
    QCOMPARE(prefs.Year, 2001);
    QCOMPARE(row(0)[1], QString("Mar 2001"));
    // A document may leave a text that is no month: the month of the previous calculation stays.
    s.cbMonth = "Foo";
    s.edtYear = 2002;
    calculate();
    QCOMPARE(row(0)[1], QString("Mar 2002"));
    QCOMPARE(prefs.Month, 3);
    // With no month to keep either, no schedule is made.
    prefs.Month = 13;
    s.edtYear = 2003;
    calculate();
    QCOMPARE(messages.texts, QStringList{FirstPaymentMonthMessage});
    QVERIFY(!HasSchedule(s));
}

void TestAmortSchedule::cbMonthChange_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("an abbreviation stays") << "Mar"
                                           << "Mar";
    QTest::newRow("December stays") << "Dec"
                                    << "Dec";
    QTest::newRow("lower case") << "mar"
                                << "Jan";
    QTest::newRow("full name") << "March"
                               << "Jan";
    QTest::newRow("a prefix") << "Ma"
                              << "Jan";
    QTest::newRow("empty") << ""
                           << "Jan";
}

void TestAmortSchedule::cbMonthChange() {
    QFETCH(QString, text);
    QFETCH(QString, expected);
    s.cbMonth = "Oct";
    ::cbMonthChange(s, text.toStdString());
    QCOMPARE(QString::fromStdString(s.cbMonth), expected);
}

void TestAmortSchedule::hasSchedule_data() {
    QTest::addColumn<QStringList>("firstRow");
    QTest::addColumn<bool>("exists");
    QTest::newRow("no rows") << QStringList() << false;
    QTest::newRow("blank row") << Blank << false;
    QTest::newRow("empty first cell") << QStringList{"", "Jan 2000"} << false;
    QTest::newRow("text in the first cell") << QStringList{"abc", "Jan 2000"} << false;
    QTest::newRow("zero") << QStringList{"0", "Jan 2000"} << false;
    QTest::newRow("negative number") << QStringList{"-1", "Jan 2000"} << false;
    QTest::newRow("payment 1") << QStringList{"1", "Jan 2000"} << true;
    QTest::newRow("a schedule starting later") << QStringList{"13", "Jan 2001"} << true;
}

void TestAmortSchedule::hasSchedule() {
    QFETCH(QStringList, firstRow);
    QFETCH(bool, exists);
    if (!firstRow.isEmpty()) {
        std::vector<std::string> cells;
        for (const QString& c : firstRow)
            cells.push_back(c.toStdString());
        s.grdAmortization.push_back(cells);
    }
    QCOMPARE(HasSchedule(s), exists);
}

void TestAmortSchedule::addPrepaymentsNeedsASchedule() {
    loan(0, 8.75, 360);
    calculate();
    btnExtraClick(s);
    QVERIFY(!s.pnlAddExtraVisible);
    s.edtMortAmt = 1000;
    calculate();
    QVERIFY(s.btnAddExtraEnabled);
    btnExtraClick(s);
    QVERIFY(s.pnlAddExtraVisible);
    btnCancelClick(s);
    QVERIFY(!s.pnlAddExtraVisible);
}

// 1,000 every December of a 30-year loan: repaid in February 2021 with 62,803.25 less interest
// than the 183,212.97 of the plain schedule; a refresh keeps the Decembers' prepayments.
void TestAmortSchedule::yearlyExtraPayments() {
    loan(100000, 8.75, 360);
    calculate();
    SelectPrepaymentMode(s, Mode::Yearly);
    QCOMPARE(s.lblFromPmt, std::string("From Payment #"));
    s.cbExtraMonth = "Dec";
    apply(Mode::Yearly, 1, 0, 1000);
    QVERIFY(messages.texts.isEmpty());
    QCOMPARE(s.grdAmortization.size(), size_t(254));
    const QStringList last = row(253);
    QCOMPARE(last[0], "254");
    QCOMPARE(last[1], "Feb 2021");
    QCOMPARE(last[5], "$120,409.72");
    QCOMPARE(row(11)[6], "$1,000.00");
    QCOMPARE(row(12)[6], "$0.00");
    QCOMPARE(s.grdAnnualAmortization.size(), size_t(22));
    QCOMPARE(QString::fromStdString(s.grdAnnualAmortization.back()[1]), "Jan - Feb 2021");

    CreatePrepaymentList(s);
    calculate();
    QCOMPARE(s.grdAmortization.size(), size_t(254));
    QCOMPARE(row(253), last);

    // From payment 400 there is no such payment: refused as the range mode refuses.
    apply(Mode::Yearly, 400, 0, 1000);
    QCOMPARE(messages.texts, QStringList{Prepayment});
    QCOMPARE(row(253), last);
}

void TestAmortSchedule::panelModes() {
    QCOMPARE(s.prepaymentMode, Mode::Range);
    SelectPrepaymentMode(s, Mode::Single);
    QCOMPARE(QString::fromStdString(s.lblFromPmt), QString("Payment #"));
    SelectPrepaymentMode(s, Mode::All);
    QCOMPARE(QString::fromStdString(s.lblFromPmt), QString("Payment #"));
    SelectPrepaymentMode(s, Mode::Range);
    QCOMPARE(QString::fromStdString(s.lblFromPmt), QString("From Payment #"));
    QCOMPARE(s.prepaymentMode, Mode::Range);
}

void TestAmortSchedule::prepaymentList_data() {
    QTest::addColumn<QString>("list");
    QTest::addColumn<QList<int>>("numbers");
    QTest::addColumn<QList<double>>("amounts");
    QTest::newRow("grid lines") << "1 $5,000.00\n2 $0.00\n3 $12.34\n"
                                << QList<int>{1, 3} << QList<double>{5000, 12.34};
    QTest::newRow("whole payment numbers") << "12345 $5.00\n" << QList<int>{12345} << QList<double>{5};
    QTest::newRow("blank row") << "   \n" << QList<int>{} << QList<double>{};
    QTest::newRow("no amount") << "4 \n5\n" << QList<int>{} << QList<double>{};
    QTest::newRow("no final line break") << "7 $1.50" << QList<int>{7} << QList<double>{1.5};
}

void TestAmortSchedule::prepaymentList() {
    QFETCH(QString, list);
    QFETCH(QList<int>, numbers);
    QFETCH(QList<double>, amounts);
    const auto read = ReadPrepaymentList(list.toStdString());
    QCOMPARE(int(read.size()), int(numbers.size()));
    for (int i = 0; i < numbers.size(); ++i) {
        QCOMPARE(read[size_t(i)].first, numbers[i]);
        QCOMPARE(read[size_t(i)].second, amounts[i]);
    }
}

void TestAmortSchedule::badPrepaymentCellChangesNothing() {
    loan(1000, 8.75, 12);
    s.grdAmortization = {{"12345", "Jan 2000", "$1.00", "$1.00", "$1.00", "$1.00", "$5.00", "$1.00"}};
    CreatePrepaymentList(s);
    QCOMPARE(QString::fromStdString(s.memPrepayments), QString("12345 $5.00\n"));
    // A cell that is no payment number beside an amount (a damaged list) leaves no schedule and
    // the list as it was.
    s.grdAmortization = {{"x1", "Jan 2000", "$1.00", "$1.00", "$1.00", "$1.00", "$5.00", "$1.00"}};
    CreatePrepaymentList(s);
    QVERIFY_THROWS_EXCEPTION(ConversionError, calculate());
    QVERIFY(!HasSchedule(s));
    QVERIFY(s.edtAmortPayment.blank());
    QCOMPARE(s.engine.NumberOfPayments(), 0);
    QCOMPARE(QString::fromStdString(s.memPrepayments), QString("x1 $5.00\n"));
}

void TestAmortSchedule::resetAmort_data() {
    QTest::addColumn<int>("valueSet");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<int>("rows");
    QTest::newRow("samples") << 1 << QStringList{"$100,000.00", "8.7500%", "360", "$786.70", "Jul", "2024"}
                             << 360;
    QTest::newRow("zeros") << 0 << QStringList{"$0.00", "0.0000%", "0", "", "Jul", "2024"} << 1;
}

void TestAmortSchedule::resetAmort() {
    QFETCH(int, valueSet);
    QFETCH(QStringList, fields);
    QFETCH(int, rows);
    CalculatorState state;
    state.date = StartDateOf(2024, 7);
    state.prefs.DefaultValueSet = valueSet;
    AmortSheet& a = state.amort;
    LoadAmortValues(a, true, state.date);
    QVERIFY(RecalculateCalculator(state, CalcId::Amort).computed());
    a.prepaymentMode = Mode::Single;
    a.edtFromPmt = 1;
    a.edtExtraAmount = 20000;
    QCOMPARE(btnRecalcExtraClick(a), std::string());
    btnExtraClick(a);
    a.annualShown = true;

    ResetCalculator(state, CalcId::Amort, PreferredValueSet(state.prefs));
    QCOMPARE(
        (QStringList{QString::fromStdString(a.edtMortAmt.text()), QString::fromStdString(a.edtIRate.text()),
                     QString::fromStdString(a.edtNumPmts.text()),
                     QString::fromStdString(a.edtAmortPayment.text()), QString::fromStdString(a.cbMonth),
                     QString::fromStdString(a.edtYear.text())}),
        fields);
    QVERIFY(!a.pnlAddExtraVisible);
    QCOMPARE(a.edtFromPmt.value(), 0.0);
    QCOMPARE(a.edtExtraAmount.value(), 0.0);
    QCOMPARE(int(a.grdAmortization.size()), rows);
    // A reset starts a new schedule: the old prepayments are gone.
    for (const auto& r : a.grdAmortization)
        QVERIFY(r[6] == "$0.00" || r[6] == " ");
    QCOMPARE(state.prefs.Month, 7);
    QCOMPARE(state.prefs.Year, 2024);
    if (rows > 1)
        QCOMPARE(a.grdAmortization[0][1], std::string("Jul 2024"));
}

QTEST_APPLESS_MAIN(TestAmortSchedule)
#include "tst_amortcalculations.moc"
