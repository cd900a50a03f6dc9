#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "GuiTestSupport.h"
#include "app/TfrmMain.h"
#include "preferences/PreferencesLocation.h"

namespace {
// A field's number whether it is being edited or shown: no "$" or ",".
QString Plain(QString text) {
    return text.remove('$').remove(',');
}
}  // namespace

// The closing-cost page through its widgets: the estimate, the locks, the panels and their file.
class TestEccPage : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void estimateFromIncome_data();
    void estimateFromIncome();
    void entryTakesTheQualifierRatiosAndFocus();
    void typedPriceThenTypedLoan();
    void typedDownPaymentMovesThePercent();
    void fullDownPaymentReportsAMathError();
    void closingPanelWithoutFileAndAfterOk();
    void escrowPanelKeepsItsCounts();
    void unreadableClosingCostTakesItsDefault();
    void unwritableFileIsReported();
    void pageButtonsTurnRedUnderTheMouse();

private:
    QString file() const { return PreferencesLocation::userFolder() + "/QLMR.INI"; }
    void writeFile(const QByteArray& text) const;
    QString fileText() const;
    void click(const char* name);
    void typeExample(const QString& downPercent);
    QString focused() const {
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : "";
    }
    QLineEdit* edit(const char* name) const { return window->findChild<QLineEdit*>(name); }
    QWidget* widget(const char* name) const { return window->findChild<QWidget*>(name); }
    TfrmMain* window = nullptr;
};

void TestEccPage::initTestCase() {
    QCoreApplication::setOrganizationName("Tallowmark");
    QCoreApplication::setApplicationName("QLMR");
}

void TestEccPage::init() {
    QDir(PreferencesLocation::userFolder()).removeRecursively();
    StartWithZeroValues();
    window = new TfrmMain;
    ShowAndActivate(*window);
    window->gotoChosenCalculator(CalcId::ECC);
}

void TestEccPage::cleanup() {
    delete window;
    window = nullptr;
}

void TestEccPage::writeFile(const QByteArray& text) const {
    QDir().mkpath(PreferencesLocation::userFolder());
    QFile f(file());
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(text);
}

QString TestEccPage::fileText() const {
    QFile f(file());
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString("<no file>");
}

void TestEccPage::click(const char* name) {
    auto* b = window->findChild<QAbstractButton*>(name);
    QVERIFY2(b, name);
    QVERIFY2(b->isVisible() && b->isEnabled(), name);
    QTest::mouseClick(b, Qt::LeftButton);
    QApplication::processEvents();
}

void TestEccPage::typeExample(const QString& downPercent) {
    TypeAndLeave(*window, "edtECCIncome", "4000");
    TypeAndLeave(*window, "edtECCDebt", "450");
    TypeAndLeave(*window, "edtEccInterest", "7");
    TypeAndLeave(*window, "edtEccTerm", "30");
    TypeAndLeave(*window, "edtEccDownPaymentPercent", downPercent);
    TypeAndLeave(*window, "edtECCTax", "1800");
    TypeAndLeave(*window, "edtECCInsurance", "360");
}

void TestEccPage::estimateFromIncome_data() {
    QTest::addColumn<QString>("downPercent");
    QTest::addColumn<QStringList>("expected");  // price, down, loan, P&I, PMI, total, ratios, PMI rate
    QTest::newRow("20 % down") << "20"
                               << QStringList{"$152,000.00", "$30,400.00", "$121,600.00", "$809.01", "$0.00",
                                              "$989.01",     "25",         "36",          "0.0000%"};
    QTest::newRow("10 % down") << "10"
                               << QStringList{"$126,000.00", "$12,600.00", "$113,400.00", "$754.45", "$49.14",
                                              "$983.59",     "25",         "36",          "0.0052%"};
}

void TestEccPage::estimateFromIncome() {
    QFETCH(QString, downPercent);
    QFETCH(QStringList, expected);
    window->DisallowPrinting();
    typeExample(downPercent);
    QStringList got;
    for (const char* name :
         {"edtEccCPurchasePrice", "edtEccCDownPayment", "edtEccCLoanAmount", "edtEccCPandI", "edtEccCpmi",
          "edtEccCMonthlyPayment", "edtEccCHousingRatio", "edtEccCDebtRatio", "edtPMIPercent"})
        got << FieldText(*window, name);
    QCOMPARE(got, expected);
    QVERIFY(window->findChild<QAction*>("MnuFilePrint")->isEnabled());  // each calculation turns printing on
}

void TestEccPage::entryTakesTheQualifierRatiosAndFocus() {
    QCOMPARE(focused(), QString("edtECCIncome"));
    QCOMPARE(FieldText(*window, "edtEccHousingRatio"), QString("28"));
    QCOMPARE(FieldText(*window, "edtEccDebtRatio"), QString("36"));

    window->gotoChosenCalculator(CalcId::MQ);
    TypeAndLeave(*window, "edtHousingRatio", "31");
    TypeAndLeave(*window, "edtDebtRatio", "42");
    window->gotoChosenCalculator(CalcId::ECC);
    QCOMPARE(FieldText(*window, "edtEccHousingRatio"), QString("31"));
    QCOMPARE(FieldText(*window, "edtEccDebtRatio"), QString("42"));

    click("btnUnlockDownPayment");
    window->gotoChosenCalculator(CalcId::Menu);
    window->gotoChosenCalculator(CalcId::ECC);
    QCOMPARE(focused(), QString("edtEccInterest"));  // not every value is computed
}

void TestEccPage::typedPriceThenTypedLoan() {
    typeExample("20");
    click("btnUnlockPurchasePrice");
    QCOMPARE(focused(), QString("edtEccCPurchasePrice"));
    QVERIFY(!edit("edtEccCPurchasePrice")->isReadOnly());
    QVERIFY(!edit("edtECCIncome")->isEnabled());
    QVERIFY(!edit("edtECCDebt")->isEnabled());
    QVERIFY(widget("btnLockPurchasePrice")->isVisible());
    QVERIFY(!widget("btnUnlockPurchasePrice")->isVisible());

    TypeAndLeave(*window, "edtEccCPurchasePrice", "200000");
    QCOMPARE(FieldText(*window, "edtEccCDownPayment"), QString("$40,000.00"));
    QCOMPARE(FieldText(*window, "edtEccCLoanAmount"), QString("$160,000.00"));

    // Unlocking the loan amount locks the price again; income and debt stay off.
    click("btnUnlockLoanAmount");
    QCOMPARE(focused(), QString("edtEccCLoanAmount"));
    QVERIFY(edit("edtEccCPurchasePrice")->isReadOnly());
    QVERIFY(widget("btnUnlockPurchasePrice")->isVisible());
    QVERIFY(!edit("edtECCIncome")->isEnabled());
    TypeAndLeave(*window, "edtEccCLoanAmount", "180000");
    QCOMPARE(FieldText(*window, "edtEccCPurchasePrice"), QString("$225,000.00"));
    QCOMPARE(FieldText(*window, "edtEccCDownPayment"), QString("$45,000.00"));

    // And unlocking the price while the loan is typed locks the loan.
    click("btnUnlockPurchasePrice");
    QVERIFY(edit("edtEccCLoanAmount")->isReadOnly());
    QVERIFY(widget("btnUnlockLoanAmount")->isVisible());
    QVERIFY(!edit("edtECCDebt")->isEnabled());

    click("btnLockPurchasePrice");
    QVERIFY(edit("edtECCIncome")->isEnabled());
    QVERIFY(edit("edtECCDebt")->isEnabled());
    QCOMPARE(focused(), QString("edtECCIncome"));
    QTest::keyClick(edit("edtECCIncome"), Qt::Key_Tab);  // leaving recomputes from income again
    QCOMPARE(FieldText(*window, "edtEccCPurchasePrice"), QString("$152,000.00"));
}

void TestEccPage::typedDownPaymentMovesThePercent() {
    typeExample("20");
    click("btnUnlockDownPayment");
    QCOMPARE(focused(), QString("edtEccCDownPayment"));
    QVERIFY(!edit("edtEccDownPaymentPercent")->isEnabled());
    QVERIFY(!edit("edtECCIncome")->isEnabled());
    TypeAndLeave(*window, "edtEccCDownPayment", "15200");
    QCOMPARE(FieldText(*window, "edtEccDownPaymentPercent"), QString("10.0000%"));
    QCOMPARE(FieldText(*window, "edtEccCLoanAmount"), QString("$136,800.00"));
    QCOMPARE(FieldText(*window, "edtPMIPercent"), QString("0.0052%"));
    click("btnLockDownPayment");
    QVERIFY(edit("edtEccDownPaymentPercent")->isEnabled());
    QCOMPARE(focused(), QString("edtECCIncome"));
}

void TestEccPage::fullDownPaymentReportsAMathError() {
    typeExample("20");
    MessageBoxCatcher boxes;
    TypeAndLeave(*window, "edtEccDownPaymentPercent", "100");
    QTRY_COMPARE(boxes.texts, QStringList{QString::fromStdString(TfrmMain::MathErrorText(CalcId::ECC))});
}

void TestEccPage::closingPanelWithoutFileAndAfterOk() {
    typeExample("20");
    click("btnCalcClosing");
    QVERIFY(widget("pnlClosing")->isVisible());
    QVERIFY(!widget("btnCalcClosing")->isEnabled());
    QVERIFY(!widget("btnCalcEscrows")->isEnabled());
    QCOMPARE(focused(), QString("edtAF"));
    QStringList shown;
    for (const char* name : {"edtAF", "edtCR", "edtTSF", "edtLPF", "edtTIF", "edtTS", "edtSTT", "edtRF",
                             "edtOF", "edtSellerPaid"})
        shown << Plain(FieldText(*window, name));
    QCOMPARE(shown, (QStringList{"300.00", "42.00", "85.00", "0.00", "200.00", "100.00", "75.00", "50.00",
                                 "300.00", "0.00"}));

    // Tab cycles inside the open panel.
    FocusByTab(widget("edtSellerPaid"));
    QTest::keyClick(widget("edtSellerPaid"), Qt::Key_Tab);
    QCOMPARE(focused(), QString("btnClosePnlClosing"));
    QTest::keyClick(widget("btnClosePnlClosing"), Qt::Key_Tab);
    QCOMPARE(focused(), QString("edtAF"));

    TypeAndLeave(*window, "edtAF", "275");
    TypeAndLeave(*window, "edtSellerPaid", "40000");
    QCOMPARE(FieldText(*window, "edtEccCClosingCosts"), QString("$1,127.00"));
    QCOMPARE(FieldText(*window, "edtEccCCashRequiredToClose"),
             QString("-$8,473.00"));  // a negative cash is shown
    click("btnClosePnlClosing");
    QVERIFY(!widget("pnlClosing")->isVisible());
    QVERIFY(widget("btnCalcClosing")->isEnabled());
    QVERIFY(widget("btnCalcEscrows")->isEnabled());
    QVERIFY(fileText().contains("[ClosingCosts]\nAppraisalFee=275\nCreditReport=42\n"));
    QVERIFY(fileText().contains("OtherFees=300\nSellerPaid=40000\n"));

    click("btnCalcClosing");
    QCOMPARE(FieldText(*window, "edtAF"), QString("275.00"));  // being edited: the plain number
    QCOMPARE(FieldText(*window, "edtSellerPaid"), QString("$40,000.00"));
}

void TestEccPage::escrowPanelKeepsItsCounts() {
    typeExample("20");
    click("btnCalcEscrows");
    QVERIFY(widget("pnlEscrow")->isVisible());
    QVERIFY(!widget("btnCalcClosing")->isEnabled());
    QCOMPARE(focused(), QString("edtIIDays"));
    QStringList counts;
    for (const char* name : {"edtIIDays", "edtPTIMonths", "edtHOIPMonths", "edtHOIIMonths"})
        counts << FieldText(*window, name);
    QCOMPARE(counts, (QStringList{"15", "3", "12", "2"}));

    FocusByTab(widget("edtHOIIMonths"));
    QTest::keyClick(widget("edtHOIIMonths"), Qt::Key_Tab);
    QCOMPARE(focused(), QString("btnClosePnlEscrow"));
    QTest::keyClick(widget("btnClosePnlEscrow"), Qt::Key_Tab);
    QCOMPARE(focused(), QString("edtIIDays"));

    TypeAndLeave(*window, "edtIIDays", "30");
    QCOMPARE(FieldText(*window, "edtII"), QString("$699.62"));
    click("btnClosePnlEscrow");
    QVERIFY(!widget("pnlEscrow")->isVisible());
    QCOMPARE(FieldText(*window, "edtEccCEscrows"), QString("$1,569.62"));
    QVERIFY(fileText().contains("[Escrows]\nInterimInterestDays=30\nPropertyTaxMonths=3\n"));

    // The next opening shows the counts OK kept, not the ones read at start-up.
    click("btnCalcEscrows");
    QCOMPARE(Plain(FieldText(*window, "edtIIDays")), QString("30"));
}

// An unreadable line item in the preferences takes its default, as at start-up: no error.
void TestEccPage::unreadableClosingCostTakesItsDefault() {
    typeExample("20");
    writeFile("[ClosingCosts]\nCreditReport=forty\n");
    MessageBoxCatcher boxes;
    click("btnCalcClosing");
    QVERIFY(widget("pnlClosing")->isVisible());
    QTest::qWait(100);
    QVERIFY(boxes.texts.isEmpty());
    click("btnClosePnlClosing");
    QVERIFY(widget("btnCalcClosing")->isEnabled());
}

void TestEccPage::unwritableFileIsReported() {
    writeFile("[Escrows]\nInterimInterestDays=15\n");
    QFile::setPermissions(file(), QFile::ReadOwner | QFile::ReadGroup);
    click("btnCalcEscrows");
    MessageBoxCatcher boxes;
    click("btnClosePnlEscrow");
    QTRY_COMPARE(boxes.texts, QStringList{"Unable to write to " + file()});
    QVERIFY(!widget("pnlEscrow")->isVisible());  // the user is not kept in the panel
    QVERIFY(widget("btnCalcEscrows")->isEnabled());
    QFile::setPermissions(file(), QFile::ReadOwner | QFile::WriteOwner);
}

void TestEccPage::pageButtonsTurnRedUnderTheMouse() {
    for (const char* name : {"btnCalcClosing", "btnCalcEscrows"}) {
        auto* b = window->findChild<QPushButton*>(name);
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(b, &enter);
        QCOMPARE(b->palette().color(QPalette::ButtonText), QColor(Qt::red));
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(b, &leave);
        QVERIFY(b->palette().color(QPalette::ButtonText) != QColor(Qt::red));
    }
}

QTEST_MAIN(TestEccPage)
#include "tst_eccpage.moc"
