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
#include "widgets/MaskedEdit.h"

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
    void valuesBeyondTheirRangesAreRefused_data();
    void valuesBeyondTheirRangesAreRefused();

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

void TestPpcPage::valuesBeyondTheirRangesAreRefused_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::addRow("zero term") << "edtPPCTerm"
                               << "0"
                               << "Term in Months must be from 1 to 600 months.";
    QTest::addRow("negative extra")
        << "edtPPCExtraAmount"
        << "-50"
        << "Amount of Monthly Prepayment must be from $0.00 to $9,999,999,999.99.";
    QTest::addRow("rate") << "edtPPCInterest"
                          << "-999"
                          << "Interest Rate must be from 0 to 100 %.";
}

void TestPpcPage::valuesBeyondTheirRangesAreRefused() {
    QFETCH(QString, name);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    typeSampleLoan();
    const QString before = FieldText(*window, qPrintable(name));
    MessageBoxCatcher boxes;
    TypeAndLeave(*window, qPrintable(name), typed);
    QTRY_COMPARE(boxes.texts, QStringList{message});
    QCOMPARE(window->focusWidget(), edit(qPrintable(name)));
    QCOMPARE(edit(qPrintable(name))->text(), MaskedEdit::editTextOf(before));
    QCOMPARE(FieldText(*window, "edtPPCNewTerm"), QString("238"));
    QCOMPARE(FieldText(*window, "edtPPCSavings"), QString("$72,330.29"));
}

QTEST_MAIN(TestPpcPage)
#include "tst_ppcpage.moc"
