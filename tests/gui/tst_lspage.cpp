#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStatusBar>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include "GuiTestSupport.h"
#include "app/TfrmMain.h"
#include "calculators/ls/LsCalculations.h"
#include "widgets/MaskedEdit.h"

// The loan spread page through its real widgets: entering it, the mode switch, the increments,
// typing, clicking the table, its status hint and the error report's repair.
class TestLsPage : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void enteringFillsTheTable();
    void modeSwitch_data();
    void modeSwitch();
    void backToPaymentsMakesTheLoanEditable();
    void incrementRebuildsAndRefocuses();
    void typingRefills();
    void clickingKeepsTheCentreSelected();
    void mouseOverShowsTheHint();
    void whatCannotBeComputedIsToldOnce();

private:
    template <typename T>
    T* find(const char* name) {
        auto* w = window->findChild<T*>(name);
        if (!w)
            qFatal("no %s", name);
        return w;
    }
    void click(const char* name);
    QString cell(int row, int column) {
        return find<QTableView>("grdLS")->model()->index(row, column).data().toString();
    }
    QModelIndex current() { return find<QTableView>("grdLS")->currentIndex(); }

    TfrmMain* window = nullptr;
    MessageBoxCatcher* boxes = nullptr;
};

void TestLsPage::init() {
    window = new TfrmMain;
    boxes = new MessageBoxCatcher;
    LoadLsValues(window->state().ls, true, {});
    window->refreshPages();
    ShowAndActivate(*window);
    window->gotoChosenCalculator(CalcId::LS);
    QApplication::processEvents();
}

void TestLsPage::cleanup() {
    delete boxes;
    delete window;
    window = nullptr;
}

void TestLsPage::click(const char* name) {
    auto* b = find<QAbstractButton>(name);
    QVERIFY2(b->isVisible() && b->isEnabled(), name);
    QTest::mouseClick(b, Qt::LeftButton);
    QApplication::processEvents();
}

void TestLsPage::enteringFillsTheTable() {
    QCOMPARE(cell(0, 0), QString(" Loan / Rate"));
    QCOMPARE(cell(6, 4), QString(" $786.70"));
    QCOMPARE(cell(1, 0), QString(" $95,000"));
    QCOMPARE(FieldText(*window, "edtTotalPaid"), QString("$283,212.97"));
    QCOMPARE(current(), find<QTableView>("grdLS")->model()->index(6, 4));
    QCOMPARE(QApplication::focusWidget(), find<QWidget>("edtLoan"));
    QVERIFY(find<QToolButton>("btnPrint")->isEnabled());
    // The start-up look until the first switch: the payment is yellow yet editable, no Tab stop.
    auto* payment = find<MaskedEdit>("edtPayment");
    QCOMPARE(payment->look(), MaskedEdit::Look::Result);
    QVERIFY(!payment->isReadOnly());
    QCOMPARE(payment->focusPolicy(), Qt::ClickFocus);
    QCOMPARE(find<QLabel>("lblLeft")->text(), QString("Loan Amount Increment:"));
    QVERIFY(!find<QWidget>("rgPayments")->isVisible());
    QVERIFY(find<QRadioButton>("rgCalculateItem0")->isChecked());
    QVERIFY(find<QRadioButton>("rgLoanItem3")->isChecked());
    QVERIFY(find<QTableView>("grdLS")->columnWidth(1) >= 72);
}

void TestLsPage::modeSwitch_data() {
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("calculated");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QStringList>("groups");  // left group, right group, hidden group
    QTest::addColumn<QString>("centre");
    QTest::newRow("loan amount") << 1 << "edtLoan"
                                 << "edtInterest" << QStringList{"rgPayments", "rgInterest", "rgLoan"}
                                 << " $100,000";
    QTest::newRow("rates") << 2 << "edtInterest"
                           << "edtLoan" << QStringList{"rgLoan", "rgPayments", "rgInterest"} << " 8.750%";
    QTest::newRow("term") << 3 << "edtTerm"
                          << "edtLoan" << QStringList{"rgLoan", "rgPayments", "rgInterest"} << " 360.00";
}

void TestLsPage::modeSwitch() {
    QFETCH(int, item);
    QFETCH(QString, calculated);
    QFETCH(QString, focus);
    QFETCH(QStringList, groups);
    QFETCH(QString, centre);
    click(QString("rgCalculateItem%1").arg(item).toLatin1().constData());
    QCOMPARE(QApplication::focusWidget()->objectName(), focus);
    for (const char* name : {"edtPayment", "edtLoan", "edtInterest", "edtTerm"}) {
        auto* edit = find<MaskedEdit>(name);
        const bool isCalculated = calculated == name;
        QCOMPARE(edit->isReadOnly(), isCalculated);
        QCOMPARE(edit->look(), isCalculated ? MaskedEdit::Look::Calculated : MaskedEdit::Look::Entry);
        QCOMPARE(edit->focusPolicy(), isCalculated ? Qt::ClickFocus : Qt::StrongFocus);
    }
    QCOMPARE(find<QWidget>(calculated.toLatin1().constData())->statusTip(),
             QString(LsCalculatedHints[size_t(item)]));
    QCOMPARE(find<QWidget>("edtPayment")->statusTip(), QString("Enter Monthly Payment"));
    const LsLayout& layout = LayoutOf(item);
    QCOMPARE(find<QLabel>("lblLeft")->text(), QString(layout.lblLeft));
    QCOMPARE(find<QLabel>("lblRight")->text(), QString(layout.lblRight));
    auto* left = find<QWidget>(groups[0].toLatin1().constData());
    auto* right = find<QWidget>(groups[1].toLatin1().constData());
    QVERIFY(left->isVisible() && right->isVisible());
    QVERIFY(!find<QWidget>(groups[2].toLatin1().constData())->isVisible());
    QVERIFY(left->mapTo(window, QPoint()).x() < right->mapTo(window, QPoint()).x());
    QVERIFY(left->mapTo(window, QPoint()).y() > find<QLabel>("lblLeft")->mapTo(window, QPoint()).y());
    QCOMPARE(cell(6, 4), centre);
    QCOMPARE(current(), find<QTableView>("grdLS")->model()->index(6, 4));
    // Entering the page again focuses the payment when the loan amount is calculated.
    window->gotoChosenCalculator(CalcId::Menu);
    window->gotoChosenCalculator(CalcId::LS);
    QCOMPARE(QApplication::focusWidget()->objectName(), QString(item == 1 ? "edtPayment" : "edtLoan"));
    QCOMPARE(cell(6, 4), centre);
    // The clean layout's widths, widened only where a text would be cut.
    auto* grid = find<QTableView>("grdLS");
    for (int j = 0; j < 8; ++j) {
        QVERIFY(grid->columnWidth(j) >= (j == 0 ? 69 : 73));
        for (int k = 0; k < 12; ++k)
            QVERIFY(grid->fontMetrics().horizontalAdvance(cell(k, j)) < grid->columnWidth(j));
    }
}

void TestLsPage::backToPaymentsMakesTheLoanEditable() {
    click("rgCalculateItem1");
    QVERIFY(find<QLineEdit>("edtLoan")->isReadOnly());
    QVERIFY(!find<QWidget>("rgLoan")->isVisible());
    click("rgCalculateItem0");
    QVERIFY(!find<QLineEdit>("edtLoan")->isReadOnly());
    QVERIFY(find<QLineEdit>("edtPayment")->isReadOnly());
    QCOMPARE(find<MaskedEdit>("edtPayment")->look(), MaskedEdit::Look::Calculated);
    QVERIFY(find<QWidget>("rgLoan")->isVisible());
    QVERIFY(find<QWidget>("rgInterest")->isVisible());
    QVERIFY(!find<QWidget>("rgPayments")->isVisible());
    QCOMPARE(QApplication::focusWidget()->objectName(), QString("edtLoan"));
}

void TestLsPage::incrementRebuildsAndRefocuses() {
    click("rgCalculateItem1");
    click("rgPaymentsItem0");  // $10
    QCOMPARE(QApplication::focusWidget()->objectName(), QString("edtInterest"));
    QCOMPARE(cell(1, 0), QString(" $736.70"));
    QCOMPARE(QString::fromStdString(window->state().ls.PaymentIncrementText), QString("$10"));
    click("rgCalculateItem0");
    click("rgLoanItem4");  // $2000
    QCOMPARE(QApplication::focusWidget()->objectName(), QString("edtLoan"));
    QCOMPARE(cell(1, 0), QString(" $90,000"));
    QCOMPARE(cell(11, 0), QString(" $110,000"));
}

void TestLsPage::typingRefills() {
    TypeAndLeave(*window, "edtLoan", "3000");
    // Loans below zero: an empty heading and empty cells.
    QCOMPARE(cell(1, 0), QString());
    QCOMPARE(cell(1, 1), QString());
    QCOMPARE(cell(6, 0), QString(" $3,000"));
    QCOMPARE(FieldText(*window, "edtPayment"), QString("$23.60"));
    TypeAndLeave(*window, "edtInterest", "1.5");
    QCOMPARE(cell(0, 1), QString("  0%"));
    QCOMPARE(cell(6, 1), QString(" $8.33"));
    QVERIFY(boxes->texts.isEmpty());
}

void TestLsPage::clickingKeepsTheCentreSelected() {
    auto* grid = find<QTableView>("grdLS");
    for (auto [row, column] : {std::pair{1, 1}, std::pair{11, 7}, std::pair{0, 0}, std::pair{6, 2}}) {
        QRect r = grid->visualRect(grid->model()->index(row, column));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, r.center());
        QApplication::processEvents();
        QCOMPARE(current(), grid->model()->index(6, 4));
        QCOMPARE(grid->selectionModel()->selectedIndexes(), QModelIndexList{grid->model()->index(6, 4)});
    }
    QTest::keyClick(grid, Qt::Key_Down);
    QCOMPARE(current(), grid->model()->index(6, 4));
}

void TestLsPage::mouseOverShowsTheHint() {
    auto* grid = find<QTableView>("grdLS");
    auto hover = [&](int row, int column) {
        QTest::mouseMove(grid->viewport(), grid->visualRect(grid->model()->index(row, column)).center());
        QApplication::processEvents();
    };
    hover(2, 2);
    QCOMPARE(window->statusBar()->currentMessage(), QString(" Grid is displaying Payment Amounts"));
    click("rgCalculateItem3");
    hover(3, 3);
    QCOMPARE(window->statusBar()->currentMessage(), QString(" Grid is displaying Term in Months"));
    QCOMPARE(grid->toolTip(), QString());
}

// What cannot be computed is told once, on the user's act, naming it; after OK the user goes
// anywhere and fixes it, and leaving the page tells nothing.
void TestLsPage::whatCannotBeComputedIsToldOnce() {
    const QString emptyCells =
        "Loan Spread Calculator:\nThe interest rate cannot be calculated in 4 cells "
        "of the table; they are left empty.";
    TypeAndLeave(*window, "edtLoan", "3000");
    QVERIFY(boxes->texts.isEmpty());
    click("rgCalculateItem2");  // "Rates": a loan of $0 has none
    QTRY_COMPARE(boxes->texts, QStringList{emptyCells});
    QCOMPARE(cell(3, 0), QString(" $0"));
    QCOMPARE(cell(3, 5), QString());
    QCOMPARE(cell(6, 4), QString(" 8.750%"));
    QCOMPARE(FieldText(*window, "edtInterest"), QString("8.7495%"));

    // Tabbing and clicking around without typing: the focus goes where the user sends it.
    QApplication::setActiveWindow(window);
    auto* term = find<QLineEdit>("edtTerm");
    QTest::mouseClick(term, Qt::LeftButton);
    QApplication::processEvents();
    QCOMPARE(QApplication::focusWidget(), term);
    QTest::keyClick(term, Qt::Key_Tab);
    QApplication::processEvents();
    QCOMPARE(QApplication::focusWidget()->objectName(), QString("edtPayment"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QApplication::processEvents();
    QCOMPARE(boxes->texts.size(), 1);
    QCOMPARE(FieldText(*window, "edtLoan"), QString("$3,000.00"));

    // A payment of nothing has no rate at all: the message names the loan.
    TypeAndLeave(*window, "edtPayment", "0");
    QTRY_COMPARE(boxes->texts.size(), 2);
    QCOMPARE(boxes->texts[1],
             "Loan Spread Calculator:\nThe interest rate cannot be calculated for a loan of "
             "$3,000.00 with payments of $0.00 over 360 months.");
    QCOMPARE(FieldText(*window, "edtInterest"), QString());
    QCOMPARE(FieldText(*window, "edtTotalPaid"), QString());
    QCOMPARE(cell(6, 0), QString(" $3,000"));

    // Typed but not left: going to another page computes silently.
    QApplication::setActiveWindow(window);
    auto* loan = find<QLineEdit>("edtLoan");
    FocusByTab(loan);
    loan->selectAll();
    QTest::keyClicks(loan, "4000");
    QTest::keyClick(window, Qt::Key_1, Qt::ControlModifier);
    QApplication::processEvents();
    QCOMPARE(window->currentCalculator(), CalcId::QC);
    QCOMPARE(boxes->texts.size(), 2);
    window->gotoChosenCalculator(CalcId::LS);
    QApplication::processEvents();
    QCOMPARE(cell(6, 0), QString(" $4,000"));
    QCOMPARE(boxes->texts.size(), 2);

    // Fixed: the rate and the totals of the loan, without a message.
    TypeAndLeave(*window, "edtLoan", "100000");
    TypeAndLeave(*window, "edtPayment", "786.70");
    QCOMPARE(boxes->texts.size(), 3);  // leaving the loan: still no payment
    QCOMPARE(cell(6, 4), QString(" 8.750%"));
    QVERIFY(!FieldText(*window, "edtTotalPaid").isEmpty());
}

QTEST_MAIN(TestLsPage)
#include "tst_lspage.moc"
