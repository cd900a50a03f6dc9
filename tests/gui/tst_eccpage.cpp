#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "GuiTestSupport.h"
#include "app/DocumentCommands.h"
#include "app/TfrmMain.h"
#include "document/DocumentText.h"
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
    void totalsAreTheLineItemsSums_data();
    void totalsAreTheLineItemsSums();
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
    QCheckBox* box(const char* name) const { return window->findChild<QCheckBox*>(name); }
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
    // A check box takes the click on its box, not on the free space beside its caption.
    const QPoint at = qobject_cast<QCheckBox*>(b) ? QPoint(6, b->height() / 2) : QPoint();
    QTest::mouseClick(b, Qt::LeftButton, {}, at);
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
                                              "$989.01",     "25",         "36",          "0.00%"};
    QTest::newRow("10 % down") << "10"
                               << QStringList{"$126,000.00", "$12,600.00", "$113,400.00", "$754.45", "$49.14",
                                              "$983.59",     "25",         "36",          "0.52%"};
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
    QCOMPARE(FieldText(*window, "edtPMIPercent"), QString("0.52%"));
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

enum class Start { ZeroValues, Samples, Document, EccZeroAfterSamples, NewAfterSamples };

void TestEccPage::totalsAreTheLineItemsSums_data() {
    QTest::addColumn<Start>("start");
    QTest::addColumn<QStringList>("expected");  // closing costs, escrows, cash, appraisal, days
    const QStringList zero{"$1,152.00", "$0.00", "$1,152.00", "$300.00", "15"};
    // The page computes with the preferences' qualifying ratios (28 and 36).
    const QStringList samples{"$1,327.00", "$1,219.81", "$32,946.81", "$275.00", "15"};
    QTest::newRow("zero values at start-up") << Start::ZeroValues << zero;
    QTest::newRow("samples") << Start::Samples << samples;
    // The samples with an appraisal of $600 and 20 days of interest, saved and opened again.
    QTest::newRow("a document's own items")
        << Start::Document << QStringList{"$1,652.00", "$1,336.41", "$33,388.41", "$600.00", "20"};
    QTest::newRow("ECC to zero values") << Start::EccZeroAfterSamples << zero;
    QTest::newRow("New") << Start::NewAfterSamples << zero;
}

// The totals are their line items' sums from the start, and opening a panel and pressing OK
// without a change changes nothing on the page.
void TestEccPage::totalsAreTheLineItemsSums() {
    QFETCH(Start, start);
    QFETCH(QStringList, expected);
    QTemporaryDir dir;
    const QString document = dir.filePath("own items.qlm");
    if (start != Start::ZeroValues)
        window->ResetAllToSamples();
    if (start == Start::Document) {
        window->gotoChosenCalculator(CalcId::ECC);
        click("btnCalcClosing");
        TypeAndLeave(*window, "edtAF", "600");
        click("btnClosePnlClosing");
        click("btnCalcEscrows");
        TypeAndLeave(*window, "edtIIDays", "20");
        click("btnClosePnlEscrow");
        window->gotoChosenCalculator(CalcId::Menu);
        QFile f(document);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray::fromStdString(DocumentText(window->state())));
        f.close();
        window->ResetAllToZero();
        QVERIFY(window->documents().openDocument(document));
    } else if (start == Start::EccZeroAfterSamples) {
        window->findChild<QAction*>("mnuResetThisZero")->trigger();
    } else if (start == Start::NewAfterSamples) {
        MessageBoxCatcher discard(QMessageBox::Discard);
        window->findChild<QAction*>("mnuFileNew")->trigger();
    }
    auto totals = [this] {
        return QStringList{FieldText(*window, "edtEccCClosingCosts"), FieldText(*window, "edtEccCEscrows"),
                           FieldText(*window, "edtEccCCashRequiredToClose")};
    };
    // Before the page computes anything, then on it.
    const EccSheet& s = window->state().ecc;
    QCOMPARE(QString::fromStdString(s.edtEccCClosingCosts.text()), expected[0]);
    window->gotoChosenCalculator(CalcId::ECC);
    QCOMPARE(totals(), expected.mid(0, 3));

    click("btnCalcClosing");
    QCOMPARE(Plain(FieldText(*window, "edtAF")), Plain(expected[3]));
    click("btnClosePnlClosing");
    QCOMPARE(totals(), expected.mid(0, 3));
    click("btnCalcEscrows");
    QCOMPARE(Plain(FieldText(*window, "edtIIDays")), expected[4]);
    click("btnClosePnlEscrow");
    QCOMPARE(totals(), expected.mid(0, 3));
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
    QCOMPARE(focused(), QString("cbClosingCostsDefaults"));
    QTest::keyClick(widget("cbClosingCostsDefaults"), Qt::Key_Tab);
    QCOMPARE(focused(), QString("btnClosePnlClosing"));
    QTest::keyClick(widget("btnClosePnlClosing"), Qt::Key_Tab);
    QCOMPARE(focused(), QString("edtAF"));

    TypeAndLeave(*window, "edtAF", "275");
    TypeAndLeave(*window, "edtSellerPaid", "40000");
    QCOMPARE(FieldText(*window, "edtEccCClosingCosts"), QString("$1,127.00"));
    // 30,400 + 1,127 + the escrows of the preferences' counts, 1,219.81, - 40,000: a negative
    // cash is shown.
    QCOMPARE(FieldText(*window, "edtEccCCashRequiredToClose"), QString("-$7,253.19"));
    // OK keeps the values on the page; the preferences only when asked to.
    QCOMPARE(box("cbClosingCostsDefaults")->text(), QString("Save as my defaults"));
    QVERIFY(!box("cbClosingCostsDefaults")->isChecked());
    click("btnClosePnlClosing");
    QVERIFY(!widget("pnlClosing")->isVisible());
    QVERIFY(widget("btnCalcClosing")->isEnabled());
    QVERIFY(widget("btnCalcEscrows")->isEnabled());
    QCOMPARE(FieldText(*window, "edtEccCClosingCosts"), QString("$1,127.00"));
    QVERIFY(!fileText().contains("[ClosingCosts]"));
    QCOMPARE(window->state().prefs.ClosingCosts.AppraisalFee, 300.0);

    click("btnCalcClosing");
    QCOMPARE(FieldText(*window, "edtAF"), QString("275.00"));  // being edited: the plain number
    QCOMPARE(FieldText(*window, "edtSellerPaid"), QString("$40,000.00"));
    click("cbClosingCostsDefaults");
    click("btnClosePnlClosing");
    QVERIFY(fileText().contains("[ClosingCosts]\nAppraisalFee=275\nCreditReport=42\n"));
    QVERIFY(fileText().contains("OtherFees=300\nSellerPaid=40000\n"));
    QCOMPARE(window->state().prefs.ClosingCosts.AppraisalFee, 275.0);

    // The box is clear at every opening.
    click("btnCalcClosing");
    QVERIFY(!box("cbClosingCostsDefaults")->isChecked());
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
    QCOMPARE(focused(), QString("cbEscrowDefaults"));
    QTest::keyClick(widget("cbEscrowDefaults"), Qt::Key_Tab);
    QCOMPARE(focused(), QString("btnClosePnlEscrow"));
    QTest::keyClick(widget("btnClosePnlEscrow"), Qt::Key_Tab);
    QCOMPARE(focused(), QString("edtIIDays"));

    TypeAndLeave(*window, "edtIIDays", "30");
    QCOMPARE(FieldText(*window, "edtII"), QString("$699.62"));
    click("btnClosePnlEscrow");
    QVERIFY(!widget("pnlEscrow")->isVisible());
    QCOMPARE(FieldText(*window, "edtEccCEscrows"), QString("$1,569.62"));
    QVERIFY(!fileText().contains("[Escrows]"));

    // The next opening shows the counts OK kept, not the ones read at start-up.
    click("btnCalcEscrows");
    QCOMPARE(Plain(FieldText(*window, "edtIIDays")), QString("30"));
    QVERIFY(!box("cbEscrowDefaults")->isChecked());
    click("cbEscrowDefaults");
    click("btnClosePnlEscrow");
    QVERIFY(fileText().contains("[Escrows]\nInterimInterestDays=30\nPropertyTaxMonths=3\n"));
    QCOMPARE(window->state().prefs.Escrows.InterimInterestDays, 30);
}

// The zero values' line items come from the preferences read at start-up; an unreadable one
// takes its default there, without a message, and a later change to the file is not read back.
void TestEccPage::unreadableClosingCostTakesItsDefault() {
    delete window;
    writeFile("[GeneralValues]\nDefaultValueSet=0\n[ClosingCosts]\nCreditReport=forty\nTitleSearch=80\n");
    MessageBoxCatcher boxes;
    window = new TfrmMain;
    ShowAndActivate(*window);
    window->gotoChosenCalculator(CalcId::ECC);
    writeFile("[GeneralValues]\nDefaultValueSet=0\n[ClosingCosts]\nTitleSearch=90\n");
    click("btnCalcClosing");
    QVERIFY(widget("pnlClosing")->isVisible());
    QCOMPARE(FieldText(*window, "edtCR"), QString("$42.00"));
    QCOMPARE(FieldText(*window, "edtTS"), QString("$80.00"));
    QTest::qWait(100);
    QVERIFY(boxes.texts.isEmpty());
    click("btnClosePnlClosing");
    QVERIFY(widget("btnCalcClosing")->isEnabled());
}

void TestEccPage::unwritableFileIsReported() {
    writeFile("[Escrows]\nInterimInterestDays=15\n");
    QFile::setPermissions(file(), QFile::ReadOwner | QFile::ReadGroup);
    click("btnCalcEscrows");
    click("cbEscrowDefaults");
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
