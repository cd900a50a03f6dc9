#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "GuiTestSupport.h"
#include "app/TfrmMain.h"
#include "calculators/StartClock.h"
#include "widgets/CalculatorPage.h"

// The seller's proceeds page through its widgets, above all the closing-month box: typing,
// choosing from its list, leaving it, and a text it never checked.
class TestHspPage : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void entryFocusAndTabOrder();
    void typingTheSampleShowsItsResults();
    void typingALetterGivesJanuary();
    void choosingFromTheListRecomputes();
    void uncheckedMonthChargesNothingUntilTheBoxIsLeft();

private:
    QComboBox* monthBox() const { return window->findChild<QComboBox*>("cbHSPClosingMonth"); }
    QString focusedName() const {
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
    }
    void typeSample();
    TfrmMain* window = nullptr;
};

void TestHspPage::init() {
    // The window starts on zero values, which close in the start-up month; the sample closes in July.
    StartClock::setTodayForTesting(QDate(2024, 7, 15));
    window = new TfrmMain;
    ShowAndActivate(*window);
    window->gotoChosenCalculator(CalcId::HSP);
    QApplication::processEvents();
}

void TestHspPage::cleanup() {
    delete window;
    window = nullptr;
}

void TestHspPage::typeSample() {
    const std::pair<const char*, const char*> inputs[] = {{"edtHSPHouseSalesPrice", "100000"},
                                                          {"edtHSPPropertyTaxes", "580"},
                                                          {"edtHSPTransferTaxPercent", "2"},
                                                          {"edtHSPSalesCommission", "5000"},
                                                          {"edtHSPOtherFees", "750"}};
    for (const auto& [name, text] : inputs)
        TypeAndLeave(*window, name, text);
}

void TestHspPage::entryFocusAndTabOrder() {
    QCOMPARE(focusedName(), QString("edtHSPHouseSalesPrice"));
    const QStringList expected = {"edtHSPFirstLoanBalance",     "edtHSPSecondLoanBalance",
                                  "edtHSPOtherLoans",           "cbHSPClosingMonth",
                                  "edtHSPPropertyTaxes",        "edtHSPTransferTaxPercent",
                                  "edtHSPPrepaymentPenalty",    "edtHSPSalesCommission",
                                  "edtHSPOtherSalesCommission", "edtHSPOtherFees"};
    QStringList got;
    for (int i = 0; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        got << focusedName();
    }
    QCOMPARE(got, expected);
    QStringList months;
    for (int i = 0; i < monthBox()->count(); ++i)
        months << monthBox()->itemText(i);
    QCOMPARE(months, (QStringList{"January", "February", "March", "April", "May", "June", "July", "August",
                                  "September", "October", "November", "December"}));
    QVERIFY(monthBox()->isEditable());
}

void TestHspPage::typingTheSampleShowsItsResults() {
    window->DisallowPrinting();
    typeSample();
    QVERIFY(window->findChild<QAction*>("MnuFilePrint")->isEnabled());
    QCOMPARE(monthBox()->currentText(), QString("July"));
    QCOMPARE(FieldText(*window, "edtHSPPropertyTaxesPaid"), QString("$338.33"));
    QCOMPARE(FieldText(*window, "edtHSPTransferTaxesPaid"), QString("$2,000.00"));
    QCOMPARE(FieldText(*window, "edtHSPCosts"), QString("$8,088.33"));
    QCOMPARE(FieldText(*window, "edtHSPNetGain"), QString("$91,911.67"));
}

void TestHspPage::typingALetterGivesJanuary() {
    typeSample();
    FocusByTab(monthBox());
    monthBox()->lineEdit()->selectAll();
    QTest::keyClicks(monthBox(), "D");
    QCOMPARE(monthBox()->currentText(), QString("January"));  // at once, before the box is left
    QCOMPARE(FieldText(*window, "edtHSPPropertyTaxesPaid"), QString("$48.33"));
    QCOMPARE(FieldText(*window, "edtHSPNetGain"), QString("$92,201.67"));
}

void TestHspPage::choosingFromTheListRecomputes() {
    typeSample();
    FocusByTab(monthBox());
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(monthBox(), Qt::Key_Down);  // July to December, each a choice
    QCOMPARE(monthBox()->currentText(), QString("December"));
    QCOMPARE(FieldText(*window, "edtHSPPropertyTaxesPaid"), QString("$580.00"));
    QCOMPARE(FieldText(*window, "edtHSPNetGain"), QString("$91,670.00"));
}

void TestHspPage::uncheckedMonthChargesNothingUntilTheBoxIsLeft() {
    typeSample();
    // As a document would leave it: a text that is no month name, shown without any check.
    window->state().hsp.cbHSPClosingMonth = "Juli";
    window->page(CalcId::HSP)->refresh();
    QCOMPARE(monthBox()->currentText(), QString("Juli"));
    TypeAndLeave(*window, "edtHSPOtherFees", "750");
    QCOMPARE(monthBox()->currentText(), QString("Juli"));
    QCOMPARE(FieldText(*window, "edtHSPPropertyTaxesPaid"), QString("$0.00"));
    FocusByTab(monthBox());
    QTest::keyClick(monthBox(), Qt::Key_Tab);
    QCOMPARE(focusedName(), QString("edtHSPPropertyTaxes"));
    QCOMPARE(monthBox()->currentText(), QString("January"));
    QCOMPARE(FieldText(*window, "edtHSPPropertyTaxesPaid"), QString("$48.33"));
}

QTEST_MAIN(TestHspPage)
#include "tst_hsppage.moc"
