#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "GuiTestSupport.h"
#include "app/DocumentCommands.h"
#include "app/TfrmMain.h"
#include "calculators/CalculatorState.h"
#include "calculators/amort/AmortCalculations.h"
#include "core/MortLib.h"

// The amortization page through its real widgets: entering it, typing, the buttons, the panel.
class TestAmortPage : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void enteringComputesTheSchedule();
    void tabSkipsThePayment();
    void prepaymentsThroughThePanel();
    void refreshKeepsThePrepayments();
    void panelModes();
    void panelNamesTheMissingValueAndAsksBeforeReplacing();
    void loanOfZeroHasNoSchedule();
    void decemberStartTypedIntoTheMonth();
    void annualView();
    void columnsFitTheirTextsAndTheWidth();
    void totalsUnderTheSchedule();
    void refusalsShowTheirMessage_data();
    void refusalsShowTheirMessage();
    void valuesBeyondTheirRangesAreRefused();
    void impossibleLoanHasNoScheduleAndKeepsInputs_data();
    void impossibleLoanHasNoScheduleAndKeepsInputs();
    void refusedCreateKeepsPrepaymentsAndOpeningIsSilent();
    void adjustableRateThroughItsPanel();

private:
    template <typename T>
    T* find(const char* name) {
        auto* w = window->findChild<T*>(name);
        if (!w)
            qFatal("no %s", name);
        return w;
    }
    void click(const char* name);
    QStringList row(const char* grid, int index);
    int rows(const char* grid) { return find<QTableView>(grid)->model()->rowCount(); }

    TfrmMain* window = nullptr;
    MessageBoxCatcher* boxes = nullptr;
};

void TestAmortPage::init() {
    window = new TfrmMain;
    boxes = new MessageBoxCatcher;
    LoadAmortValues(window->state().amort, true, StartDateOf(2000, 1));
    window->refreshPages();
    ShowAndActivate(*window);
    window->gotoChosenCalculator(CalcId::Amort);
    QApplication::processEvents();
}

void TestAmortPage::cleanup() {
    delete boxes;
    delete window;
    window = nullptr;
}

void TestAmortPage::click(const char* name) {
    auto* b = find<QAbstractButton>(name);
    QVERIFY2(b->isEnabled() && b->isVisible(), name);
    QTest::mouseClick(b, Qt::LeftButton);
    QApplication::processEvents();
}

QStringList TestAmortPage::row(const char* grid, int index) {
    QAbstractItemModel* model = find<QTableView>(grid)->model();
    QStringList cells;
    for (int c = 0; c < model->columnCount(); ++c)
        cells << model->index(index, c).data().toString();
    return cells;
}

void TestAmortPage::enteringComputesTheSchedule() {
    QCOMPARE(rows("grdAmortization"), 360);
    QCOMPARE(row("grdAmortization", 0),
             (QStringList{"1", "Jan 2000", "$57.53", "$729.17", "$57.53", "$729.17", "$0.00", "$99,942.47"}));
    QCOMPARE(find<QTableView>("grdAmortization")->model()->headerData(7, Qt::Horizontal).toString(),
             QString("Balance"));
    QCOMPARE(FieldText(*window, "edtAmortPayment"), QString("$786.70"));
    QVERIFY(find<QToolButton>("btnPrint")->isEnabled());
    QVERIFY(find<QPushButton>("btnAddExtra")->isEnabled());
    QCOMPARE(QApplication::focusWidget(), find<QWidget>("edtMortAmt"));
    QVERIFY(find<QTableView>("grdAmortization")->height() >= 100);
    QVERIFY(!find<QWidget>("pnlAddExtra")->isVisible());
    QVERIFY(!find<QWidget>("grdAnnualAmortization")->isVisible());
    QCOMPARE(window->state().prefs.Month, 1);
    QCOMPARE(window->state().prefs.Year, 2000);
    QVERIFY(boxes->texts.isEmpty());
}

void TestAmortPage::tabSkipsThePayment() {
    QWidget* w = find<QWidget>("edtNumPmts");
    FocusByTab(w);
    QTest::keyClick(w, Qt::Key_Tab);
    QApplication::processEvents();
    QCOMPARE(QApplication::focusWidget(), find<QComboBox>("cbMonth"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), find<QWidget>("edtYear"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), find<QWidget>("btnCalculate"));
}

void TestAmortPage::prepaymentsThroughThePanel() {
    click("btnAddExtra");
    QVERIFY(find<QWidget>("pnlAddExtra")->isVisible());
    for (const char* name : {"edtMortAmt", "edtIRate", "edtNumPmts", "edtAmortPayment", "cbMonth", "edtYear"})
        QVERIFY2(!find<QWidget>(name)->isEnabled(), name);
    QVERIFY(find<QRadioButton>("rbRangePmts")->isChecked());
    TypeAndLeave(*window, "edtFromPmt", "1");
    TypeAndLeave(*window, "edtToPmt", "12");
    TypeAndLeave(*window, "edtExtraAmount", "5000");
    click("btnRecalcExtra");
    QCOMPARE(rows("grdAmortization"), 70);
    QCOMPARE(row("grdAmortization", 69).mid(0, 3), (QStringList{"70", "Oct 2005", "$351.73"}));
    QCOMPARE(row("grdAmortization", 69)[7], QString("$0.00"));
    QCOMPARE(rows("grdAnnualAmortization"), 6);
    click("btnCancel");
    QVERIFY(!find<QWidget>("pnlAddExtra")->isVisible());
    QVERIFY(find<QWidget>("edtMortAmt")->isEnabled());
    QCOMPARE(rows("grdAmortization"), 70);
    QVERIFY(boxes->texts.isEmpty());
}

void TestAmortPage::refreshKeepsThePrepayments() {
    click("btnAddExtra");
    click("rbAllPmts");
    TypeAndLeave(*window, "edtExtraAmount", "100");
    click("btnRecalcExtra");
    const int prepaid = rows("grdAmortization");
    QVERIFY(prepaid < 360);
    QStringList before;
    for (int r = 0; r < prepaid; ++r)
        before << row("grdAmortization", r).join('|');
    click("btnCalculate");
    QStringList after;
    for (int r = 0; r < rows("grdAmortization"); ++r)
        after << row("grdAmortization", r).join('|');
    QCOMPARE(after, before);

    click("btnCancel");
    TypeAndLeave(*window, "edtIRate", "7.5");
    click("btnCalculate");
    QCOMPARE(row("grdAmortization", 0)[6], QString("$100.00"));
    QCOMPARE(FieldText(*window, "edtAmortPayment"), QString("$699.21"));
    QVERIFY(boxes->texts.isEmpty());
}

void TestAmortPage::panelModes() {
    click("btnAddExtra");
    auto* from = find<QLabel>("lblFromPmt");
    click("rbOnePmt");
    QCOMPARE(from->text(), QString("Payment #"));
    QVERIFY(find<QWidget>("edtFromPmt")->isEnabled());
    QVERIFY(!find<QWidget>("edtToPmt")->isEnabled());
    QVERIFY(!find<QWidget>("lblToPmt")->isEnabled());
    TypeAndLeave(*window, "edtFromPmt", "2");
    TypeAndLeave(*window, "edtExtraAmount", "1000");
    click("btnRecalcExtra");
    QCOMPARE(row("grdAmortization", 1)[6], QString("$1,000.00"));
    QCOMPARE(row("grdAmortization", 2)[6], QString("$0.00"));
    click("rbAllPmts");
    QVERIFY(!find<QWidget>("edtFromPmt")->isEnabled());
    QVERIFY(!find<QWidget>("lblFromPmt")->isEnabled());
    click("rbRangePmts");
    QCOMPARE(from->text(), QString("From Payment #"));
    QVERIFY(find<QWidget>("edtToPmt")->isEnabled());
    click("btnRemove");
    QCOMPARE(row("grdAmortization", 1)[6], QString("$0.00"));
    QCOMPARE(FieldText(*window, "edtExtraAmount"), QString("$0.00"));
    QCOMPARE(FieldText(*window, "edtFromPmt"), QString("0"));
}

void TestAmortPage::panelNamesTheMissingValueAndAsksBeforeReplacing() {
    click("btnAddExtra");
    click("rbYearlyPmts");
    TypeAndLeave(*window, "edtExtraAmount", "100");
    click("btnRecalcExtra");
    QTRY_COMPARE(boxes->texts, QStringList{"From Payment # must be from 1 to 360."});
    QCOMPARE(row("grdAmortization", 11)[6], QString("$0.00"));
    TypeAndLeave(*window, "edtFromPmt", "1");
    click("btnRecalcExtra");
    // December of each year from January 2000: payments 12, 24, ...
    QCOMPARE(row("grdAmortization", 11)[6], QString("$100.00"));
    QCOMPARE(boxes->texts.size(), 1);

    // A range over payment 12 asks first; No keeps the schedule, Yes replaces.
    click("rbRangePmts");
    TypeAndLeave(*window, "edtToPmt", "12");
    TypeAndLeave(*window, "edtExtraAmount", "50");
    delete boxes;
    boxes = new MessageBoxCatcher(QMessageBox::No);
    click("btnRecalcExtra");
    QTRY_COMPARE(boxes->texts, QStringList{"Payment #12 already has a prepayment. Replace it?"});
    QCOMPARE(row("grdAmortization", 0)[6], QString("$0.00"));
    QCOMPARE(row("grdAmortization", 11)[6], QString("$100.00"));
    delete boxes;
    boxes = new MessageBoxCatcher(QMessageBox::Yes);
    click("btnRecalcExtra");
    QTRY_COMPARE(boxes->texts.size(), 1);
    QCOMPARE(row("grdAmortization", 0)[6], QString("$50.00"));
    QCOMPARE(row("grdAmortization", 11)[6], QString("$50.00"));
    QCOMPARE(row("grdAmortization", 23)[6], QString("$100.00"));
}

void TestAmortPage::loanOfZeroHasNoSchedule() {
    TypeAndLeave(*window, "edtMortAmt", "0");
    click("btnCalculate");
    QCOMPARE(rows("grdAmortization"), 1);
    QCOMPARE(row("grdAmortization", 0), QStringList(8, " "));
    click("btnAddExtra");
    QVERIFY(!find<QWidget>("pnlAddExtra")->isVisible());
    click("btnAnnualMonthly");
    QCOMPARE(rows("grdAnnualAmortization"), 0);
}

void TestAmortPage::decemberStartTypedIntoTheMonth() {
    auto* month = find<QComboBox>("cbMonth");
    FocusByTab(month);
    month->lineEdit()->selectAll();
    QTest::keyClicks(month->lineEdit(), "Xyz");  // no month starts so: refused as typed
    QCOMPARE(month->currentText(), QString("Jan"));
    month->lineEdit()->selectAll();
    QTest::keyClicks(month->lineEdit(), "Dec");
    QTest::keyClick(month->lineEdit(), Qt::Key_Tab);
    QApplication::processEvents();
    QCOMPARE(QString::fromStdString(window->state().amort.cbMonth), QString("Dec"));
    click("btnCalculate");
    QCOMPARE(row("grdAmortization", 0)[1], QString("Dec 2000"));
    QCOMPARE(row("grdAmortization", 1)[1], QString("Jan 2001"));
    QCOMPARE(window->state().prefs.Month, 12);
}

void TestAmortPage::annualView() {
    auto* toggle = find<QPushButton>("btnAnnualMonthly");
    QCOMPARE(toggle->text(), QString("View Annual Chart"));
    QCOMPARE(toggle->statusTip(), QString("Click for Annual Amortization Report ..."));
    click("btnAnnualMonthly");
    QCOMPARE(toggle->text(), QString("View Monthly Chart"));
    QCOMPARE(toggle->statusTip(), QString("Click for Monthly Amortization Report ..."));
    QVERIFY(find<QWidget>("grdAnnualAmortization")->isVisible());
    QVERIFY(!find<QWidget>("grdAmortization")->isVisible());
    QCOMPARE(rows("grdAnnualAmortization"), 30);
    QCOMPARE(row("grdAnnualAmortization", 29).mid(0, 2), (QStringList{"30", "Jan - Dec 2029"}));
    click("btnAnnualMonthly");
    QVERIFY(find<QWidget>("grdAmortization")->isVisible());
    QCOMPARE(toggle->text(), QString("View Annual Chart"));
}

void TestAmortPage::columnsFitTheirTextsAndTheWidth() {
    TypeAndLeave(*window, "edtMortAmt", "1250000");
    click("btnCalculate");
    QCOMPARE(row("grdAmortization", 0)[7], QString("$1,249,280.82"));
    for (int width : {0, 700}) {  // as the window opens, then squeezed
        if (width > 0) {
            window->resize(width, window->height());
            QApplication::processEvents();
        }
        for (const char* name : {"grdAmortization", "grdAnnualAmortization"}) {
            if (QString(name) == "grdAnnualAmortization")
                click("btnAnnualMonthly");
            auto* grid = find<QTableView>(name);
            QAbstractItemModel* model = grid->model();
            const QFontMetrics metrics = grid->fontMetrics();
            int total = 0;
            for (int c = 0; c < model->columnCount(); ++c) {
                for (int r = 0; r < model->rowCount(); ++r) {
                    const QString text = model->index(r, c).data().toString();
                    QVERIFY2(grid->columnWidth(c) > metrics.horizontalAdvance(text), qPrintable(text));
                }
                total += grid->columnWidth(c);
            }
            // The columns take the grid's whole width, and the page gives the grid what they need.
            QCOMPARE(total, grid->viewport()->width());
        }
        click("btnAnnualMonthly");
    }
}

void TestAmortPage::totalsUnderTheSchedule() {
    const QStringList names{"lblTotalPayments", "lblTotalPrincipal", "lblTotalInterest",
                            "lblTotalPrepayments", "lblFinalPayment"};
    auto values = [&] {
        QStringList texts;
        for (const QString& name : names)
            texts << find<QLabel>(name.toLatin1().constData())->text();
        return texts;
    };
    QCOMPARE(values(), (QStringList{"360", "$100,000.00", "$183,212.97", "$0.00", "$787.67"}));
    QCOMPARE(row("grdAmortization", 359)[7], QString("$0.00"));
    auto* grid = find<QTableView>("grdAmortization");
    auto* footer = find<QWidget>("pnlAmortTotals");
    QVERIFY(footer->isVisible() && !grid->isAncestorOf(footer));
    QVERIFY(footer->mapTo(window, QPoint(0, 0)).y() >= grid->mapTo(window, QPoint(0, grid->height())).y());

    click("btnAddExtra");
    TypeAndLeave(*window, "edtFromPmt", "1");
    TypeAndLeave(*window, "edtToPmt", "12");
    TypeAndLeave(*window, "edtExtraAmount", "5000");
    click("btnRecalcExtra");
    QCOMPARE(values(), (QStringList{"70", "$100,000.00", "$14,636.59", "$60,000.00", "$354.29"}));
    click("btnCancel");

    // The annual view shows the balance at each year's end instead.
    click("btnAnnualMonthly");
    QVERIFY(!footer->isVisible());
    QCOMPARE(find<QTableView>("grdAnnualAmortization")->model()->headerData(5, Qt::Horizontal).toString(),
             QString("Year-End Balance"));
    QCOMPARE(row("grdAnnualAmortization", 0)[5], QString("$36,815.52"));
    QCOMPARE(row("grdAnnualAmortization", 5)[5], QString("$0.00"));

    click("btnAnnualMonthly");
    TypeAndLeave(*window, "edtMortAmt", "0");
    click("btnCalculate");
    QVERIFY(!footer->isVisible());
    QVERIFY(boxes->texts.isEmpty());
}

void TestAmortPage::refusalsShowTheirMessage_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("message");
    QTest::newRow("negative first payment") << "edtFromPmt"
                                            << "-5"
                                            << "btnRecalcExtra"
                                            << "From Payment # must be from 1 to 600.";
    QTest::newRow("payment beyond the term") << "edtToPmt"
                                             << "361"
                                             << "btnRecalcExtra"
                                             << "To Payment # must be from 1 to 360.";
    QTest::newRow("first payment year 0") << "edtYear"
                                          << "0"
                                          << "btnCalculate"
                                          << "Year of First Payment must be from 1 to 9999.";
}

void TestAmortPage::refusalsShowTheirMessage() {
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, button);
    QFETCH(QString, message);
    if (button == "btnRecalcExtra") {
        click("btnAddExtra");
        TypeAndLeave(*window, "edtFromPmt", "1");
        TypeAndLeave(*window, "edtToPmt", "1");
        TypeAndLeave(*window, "edtExtraAmount", "10");
    }
    TypeAndLeave(*window, field.toLatin1().constData(), text);
    // A value outside the field's range is refused on leaving; the rest when the button is pressed.
    if (boxes->texts.isEmpty())
        click(button.toLatin1().constData());
    QTRY_COMPARE(boxes->texts, QStringList{message});
    QCOMPARE(rows("grdAmortization"), 360);
    QCOMPARE(row("grdAmortization", 0)[6], QString("$0.00"));
}

void TestAmortPage::valuesBeyondTheirRangesAreRefused() {
    TypeAndLeave(*window, "edtIRate", "-999");
    QTRY_COMPARE(boxes->texts, QStringList{"Interest Rate must be from 0 to 100 %."});
    // The window's focus child: the message box just closed, so the window may not be active yet.
    QCOMPARE(window->focusWidget(), find<QWidget>("edtIRate"));
    TypeAndLeave(*window, "edtNumPmts", "1000");
    QTRY_COMPARE(boxes->texts.size(), 2);
    QCOMPARE(boxes->texts.last(), QString("Term in Months must be from 1 to 600 months."));
    QTest::keyClick(find<QWidget>("edtNumPmts"), Qt::Key_Tab);
    QCOMPARE(FieldText(*window, "edtIRate"), QString("8.7500%"));
    QCOMPARE(FieldText(*window, "edtNumPmts"), QString("360"));
    QCOMPARE(rows("grdAmortization"), 360);
}

// Values a document may hold: Create names them, entering the page says nothing.
void TestAmortPage::impossibleLoanHasNoScheduleAndKeepsInputs_data() {
    QTest::addColumn<double>("rate");
    QTest::addColumn<double>("term");
    QTest::addColumn<QString>("message");
    QTest::newRow("no payments") << 8.0 << 0.0 << "Term in Months must be from 1 to 600 months.";
    QTest::newRow("negative rate") << -1.0 << 360.0 << "Interest Rate must be from 0 to 100 %.";
}

void TestAmortPage::impossibleLoanHasNoScheduleAndKeepsInputs() {
    QFETCH(double, rate);
    QFETCH(double, term);
    QFETCH(QString, message);
    AmortSheet& s = window->state().amort;
    QVERIFY(rows("grdAmortization") > 0);
    s.edtIRate = rate;
    s.edtNumPmts = term;
    window->refreshPages();
    click("btnCalculate");
    QTRY_COMPARE(boxes->texts, QStringList{message});
    QVERIFY(!HasSchedule(s));
    QCOMPARE(FieldText(*window, "edtAmortPayment"), QString());
    QCOMPARE(s.edtIRate.value(), rate);
    QCOMPARE(s.edtNumPmts.value(), term);
    QCOMPARE(FieldText(*window, "edtMortAmt"), QString("$100,000.00"));

    boxes->texts.clear();
    window->gotoChosenCalculator(CalcId::Menu);
    window->gotoChosenCalculator(CalcId::Amort);
    QApplication::processEvents();
    QVERIFY(boxes->texts.isEmpty());
    QVERIFY(!HasSchedule(s));

    // Mended, the schedule comes back.
    s.edtIRate = 8;
    s.edtNumPmts = 360;
    window->refreshPages();
    click("btnCalculate");
    QCOMPARE(rows("grdAmortization"), 360);
    QVERIFY(boxes->texts.isEmpty());
}

// Prepayments applied before a Create that is refused come back with the next Create; a document
// whose prepayments lie beyond its term opens without the engine's notice.
void TestAmortPage::refusedCreateKeepsPrepaymentsAndOpeningIsSilent() {
    click("btnAddExtra");
    TypeAndLeave(*window, "edtFromPmt", "1");
    TypeAndLeave(*window, "edtToPmt", "12");
    TypeAndLeave(*window, "edtExtraAmount", "5000");
    click("btnRecalcExtra");
    click("btnCancel");
    QCOMPARE(rows("grdAmortization"), 70);
    TypeAndLeave(*window, "edtYear", "9990");
    click("btnCalculate");
    QTRY_COMPARE(boxes->texts, QStringList{"Year of First Payment must be from 1 to 9970."});
    QCOMPARE(row("grdAmortization", 0)[0], QString(" "));
    boxes->texts.clear();
    TypeAndLeave(*window, "edtYear", "2000");
    click("btnCalculate");
    QCOMPARE(rows("grdAmortization"), 70);
    QCOMPARE(row("grdAmortization", 11)[6], QString("$5,000.00"));
    QVERIFY(boxes->texts.isEmpty());

    // The same document with a term of 6 months: payments 7 to 12 are gone, and with them their
    // prepayments; the loan is repaid with payment 5.
    QTemporaryDir dir;
    const QString path = dir.filePath("beyond.qlm");
    window->state().CurrentFileName = path.toStdString();
    QVERIFY(window->documents().btnSaveClick());
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QList<QByteArray> lines = f.readAll().split('\n');
    f.close();
    lines[123] = "6\r";  // the term, line 124
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(lines.join('\n'));
    f.close();
    QVERIFY(window->documents().openDocument(path));
    QApplication::processEvents();
    QVERIFY2(boxes->texts.isEmpty(), qPrintable(boxes->texts.join(" | ")));
    QCOMPARE(rows("grdAmortization"), 5);
    QCOMPARE(row("grdAmortization", 0)[6], QString("$5,000.00"));
}

// The box shows the panel and the rate column; a path, a field and one's own table recompute at
// once; unchecking gives back the fixed schedule.
void TestAmortPage::adjustableRateThroughItsPanel() {
    TypeAndLeave(*window, "edtMortAmt", "200000");
    TypeAndLeave(*window, "edtIRate", "6");
    click("btnCalculate");
    const QStringList fixed = row("grdAmortization", 61);
    QVERIFY(!find<QWidget>("pnlAdjustable")->isVisible());
    click("cbAdjustable");
    QVERIFY(find<QWidget>("pnlAdjustable")->isVisible());
    QVERIFY(!find<QWidget>("grdArmRates")->isVisible());
    QAbstractItemModel* monthly = find<QTableView>("grdAmortization")->model();
    QCOMPARE(monthly->columnCount(), 9);
    QCOMPARE(monthly->headerData(8, Qt::Horizontal).toString(), "Rate");
    QCOMPARE(row("grdAmortization", 60).back(), "8.000%");
    QCOMPARE(FieldText(*window, "edtArmFirstChangePmt"), "$1,436.42");
    QCOMPARE(FieldText(*window, "edtArmMaxPmt"), "$1,811.89");
    QCOMPARE(FieldText(*window, "edtArmMaxPmtAt"), "85");
    QVERIFY(find<QLabel>("lblArmSentence")->text().startsWith("On this path the loan costs $71,194.05 more"));

    auto* path = find<QComboBox>("cbArmPath");
    path->setCurrentIndex(static_cast<int>(ArmPath::BestCase));
    emit path->activated(path->currentIndex());
    QApplication::processEvents();
    QCOMPARE(FieldText(*window, "edtArmFirstChangePmt"), "$982.35");
    TypeAndLeave(*window, "edtArmFixedMonths", "84");
    QCOMPARE(row("grdAmortization", 83).back(), "6.000%");
    QCOMPARE(row("grdAmortization", 84).back(), "4.000%");

    path->setCurrentIndex(static_cast<int>(ArmPath::Custom));
    emit path->activated(path->currentIndex());
    QApplication::processEvents();
    auto* table = find<QTableView>("grdArmRates");
    QVERIFY(table->isVisible());
    QAbstractItemModel* rates = table->model();
    QCOMPARE(rates->rowCount(), 1);
    QVERIFY(rates->setData(rates->index(0, 0), "25"));
    QCOMPARE(rates->index(0, 1).data().toString(), "6.000%");
    QVERIFY(!rates->setData(rates->index(1, 1), "9"));  // no payment number yet
    QCOMPARE(boxes->texts.size(), 1);
    QVERIFY(rates->setData(rates->index(0, 1), "7.5"));
    QApplication::processEvents();
    QCOMPARE(row("grdAmortization", 24).back(), "7.500%");
    QVERIFY(!rates->setData(rates->index(0, 1), "7.12345"));
    QCOMPARE(boxes->texts.size(), 2);
    QCOMPARE(window->state().amort.grdArmRates, (RateSchedule{{25, 75000}}));

    click("cbAdjustable");
    QVERIFY(!find<QWidget>("pnlAdjustable")->isVisible());
    QCOMPARE(monthly->columnCount(), 8);
    QCOMPARE(row("grdAmortization", 61), fixed);
    QVERIFY(FieldText(*window, "edtArmMaxPmt").isEmpty());
}

QTEST_MAIN(TestAmortPage)
#include "tst_amortpage.moc"
