#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "GuiTestSupport.h"
#include "app/TfrmMain.h"
#include "core/MortLib.h"

// The prepayment page through its real widgets: typing, Tab, Clear, the refused extra amount
// and the silent reset after a math error.
class TestPpcPage : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void entryFocusAndTabOrder();
    void choiceIsHiddenAndAllPayments();
    void typingTheSampleLoanThenClear();
    void zeroTermShowsOnlyThePayments();
    void negativeExtraAmountShowsTheEngineMessage();
    void mathErrorResetsWithoutMessage_data();
    void mathErrorResetsWithoutMessage();

private:
    bool printing() const { return window->findChild<QAction*>("MnuFilePrint")->isEnabled(); }
    QLineEdit* edit(const char* name) const { return window->findChild<QLineEdit*>(name); }
    // The text of the label that names a field.
    QString caption(const char* name) const {
        for (QLabel* label : window->findChildren<QLabel*>()) {
            if (label->buddy() == edit(name))
                return label->text();
        }
        return {};
    }
    void typeSampleLoan();
    TfrmMain* window = nullptr;
};

void TestPpcPage::init() {
    window = new TfrmMain;
    ShowAndActivate(*window);
    window->gotoChosenCalculator(CalcId::PPC);
    QApplication::processEvents();
}

void TestPpcPage::cleanup() {
    delete window;
    window = nullptr;
}

void TestPpcPage::typeSampleLoan() {
    const std::pair<const char*, const char*> inputs[] = {
        {"edtPPCAmountBorrowed", "100000"}, {"edtPPCInterest", "8.75"}, {"edtPPCTerm", "360"},
        {"edtPPCPropertyTaxes", "1200"},    {"edtPPCInsurance", "580"}, {"edtPPCPMI", "600"},
        {"edtPPCExtraAmount", "100"}};
    for (const auto& [name, text] : inputs)
        TypeAndLeave(*window, name, text);
}

void TestPpcPage::entryFocusAndTabOrder() {
    QCOMPARE(QApplication::focusWidget(), edit("edtPPCAmountBorrowed"));
    QStringList order;
    for (int i = 0; i < 8; ++i) {
        order << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(order,
             (QStringList{"edtPPCAmountBorrowed", "edtPPCInterest", "edtPPCTerm", "edtPPCPropertyTaxes",
                          "edtPPCInsurance", "edtPPCPMI", "edtPPCExtraAmount", "btnPPCClear"}));
    for (const char* name :
         {"edtPPCPayment", "edtPPCTotalPrincipalAndInterest", "edtPPCNewTerm", "edtPPCSavings"})
        QVERIFY2(edit(name)->isReadOnly(), name);
    QCOMPARE(caption("edtPPCPayment"), QString("Monthly Payment ( P&&I )"));
    QCOMPARE(caption("edtPPCTotalInterestAndPrincipalWithPrepayments"),
             QString("Total Interest and Principal"));
}

void TestPpcPage::choiceIsHiddenAndAllPayments() {
    for (const char* name : {"rbtnOnePmt", "rbtnRangePmts", "rbtnAllPmts"})
        QVERIFY2(!window->findChild<QRadioButton*>(name)->isVisible(), name);
    QVERIFY(window->findChild<QRadioButton*>("rbtnAllPmts")->isChecked());
    QCOMPARE(window->findChild<QRadioButton*>("rbtnAllPmts")->text(), QString("&All Payments"));
    for (const char* name : {"edtPPCFromPmt", "edtPPCToPmt"})
        QVERIFY2(!edit(name)->isVisible(), name);
}

void TestPpcPage::typingTheSampleLoanThenClear() {
    window->DisallowPrinting();
    typeSampleLoan();
    QVERIFY(printing());
    QCOMPARE(FieldText(*window, "edtPPCTotalPayment"), QString("$985.03"));
    QCOMPARE(FieldText(*window, "edtPPCTotalInterest"), QString("$183,212.97"));
    QCOMPARE(FieldText(*window, "edtPPCNewTotalPayment"), QString("$1,085.03"));
    QCOMPARE(FieldText(*window, "edtPPCTotalInterestWithPrepayments"), QString("$110,882.68"));
    QCOMPARE(FieldText(*window, "edtPPCNewTerm"), QString("238"));
    QCOMPARE(FieldText(*window, "edtPPCSavings"), QString("$72,330.29"));

    QTest::mouseClick(window->findChild<QPushButton*>("btnPPCClear"), Qt::LeftButton);
    QApplication::processEvents();
    QCOMPARE(FieldText(*window, "edtPPCExtraAmount"), QString("$0.00"));
    QCOMPARE(FieldText(*window, "edtPPCNewPayment"), QString("$786.70"));
    QCOMPARE(FieldText(*window, "edtPPCNewTotalPayment"), QString("$985.03"));
    QCOMPARE(FieldText(*window, "edtPPCTotalInterestWithPrepayments"), QString("$183,212.97"));
    QCOMPARE(FieldText(*window, "edtPPCNewTerm"), QString("360"));
    QCOMPARE(FieldText(*window, "edtPPCSavings"), QString("$0.00"));
    QCOMPARE(QApplication::focusWidget(), edit("edtPPCAmountBorrowed"));
}

void TestPpcPage::zeroTermShowsOnlyThePayments() {
    typeSampleLoan();
    MessageBoxCatcher boxes;
    TypeAndLeave(*window, "edtPPCTerm", "0");
    QCOMPARE(boxes.texts, QStringList());
    QCOMPARE(FieldText(*window, "edtPPCPayment"), QString("$0.00"));
    QCOMPARE(FieldText(*window, "edtPPCTotalPayment"), QString("$198.33"));
    QCOMPARE(FieldText(*window, "edtPPCNewTerm"), QString("238"));
    QCOMPARE(FieldText(*window, "edtPPCSavings"), QString("$72,330.29"));
}

void TestPpcPage::negativeExtraAmountShowsTheEngineMessage() {
    typeSampleLoan();
    MessageBoxCatcher boxes;
    TypeAndLeave(*window, "edtPPCExtraAmount", "-50");
    QTRY_COMPARE(boxes.texts, QStringList{TMortgage::PrepaymentMessage});
    QCOMPARE(FieldText(*window, "edtPPCExtraAmount"), QString("-$50.00"));
    QCOMPARE(FieldText(*window, "edtPPCNewTerm"), QString("238"));
}

void TestPpcPage::mathErrorResetsWithoutMessage_data() {
    QTest::addColumn<int>("valueSet");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("newTerm");
    QTest::newRow("to samples") << 1 << "$100,000.00"
                                << "238";
    QTest::newRow("to zeros") << 0 << "$0.00"
                              << "0";
}

void TestPpcPage::mathErrorResetsWithoutMessage() {
    QFETCH(int, valueSet);
    QFETCH(QString, amount);
    QFETCH(QString, newTerm);
    window->state().prefs.DefaultValueSet = valueSet;
    TypeAndLeave(*window, "edtPPCAmountBorrowed", "50000");
    TypeAndLeave(*window, "edtPPCTerm", "480");
    MessageBoxCatcher boxes;
    // At -999 % a year over 480 months the payment formula overflows.
    TypeAndLeave(*window, "edtPPCInterest", "-999");
    QTest::qWait(60);
    QCOMPARE(boxes.texts, QStringList());
    QCOMPARE(FieldText(*window, "edtPPCNewTerm"), newTerm);
    QCOMPARE(QApplication::focusWidget(), edit("edtPPCAmountBorrowed"));
    QTest::keyClick(edit("edtPPCAmountBorrowed"), Qt::Key_Tab);
    QCOMPARE(FieldText(*window, "edtPPCAmountBorrowed"), amount);
    QVERIFY(window->findChild<QRadioButton*>("rbtnAllPmts")->isChecked());
}

QTEST_MAIN(TestPpcPage)
#include "tst_ppcpage.moc"
