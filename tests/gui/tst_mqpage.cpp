#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "GuiTestSupport.h"
#include "app/TfrmMain.h"

// The mortgage qualifier through its widgets.
class TestMqPage : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void workedExample();
    void entryFocusesIncomeWithoutRecomputing();
    void firstRateFollowsTheUsersTyping();
    void zeroRateIsALoanWithoutInterest();

private:
    void typeExample();
    QLineEdit* edit(const char* name) const { return window->findChild<QLineEdit*>(name); }
    TfrmMain* window = nullptr;
};

void TestMqPage::init() {
    StartWithZeroValues();
    window = new TfrmMain;
    ShowAndActivate(*window);
    window->gotoChosenCalculator(CalcId::MQ);
}

void TestMqPage::cleanup() {
    delete window;
    window = nullptr;
}

void TestMqPage::typeExample() {
    const std::pair<const char*, const char*> inputs[] = {
        {"edtIncome1", "4000"}, {"edtOIncome1", "1000"},       {"edtCards1", "350"},
        {"edtAuto1", "450"},    {"edtNotes1", "50"},           {"edtHousingRatio", "28"},
        {"edtDebtRatio", "36"}, {"edtMQDownPayment", "20000"}, {"edtMQir1", "7.5"},
        {"edtMQTerm1", "30"},   {"edtMQTerm2", "20"},          {"edtMQTerm3", "15"},
    };
    for (const auto& [name, text] : inputs)
        TypeAndLeave(*window, name, text);
}

void TestMqPage::workedExample() {
    window->DisallowPrinting();
    typeExample();
    QStringList got;
    for (const char* name : {"edtMQir2", "edtMQir3", "edtMQPayment1", "edtMQPayment3", "edtMQLoan1",
                             "edtMQLoan2", "edtMQLoan3", "edtMQPurchasePrice1", "edtMQPurchasePrice3",
                             "edtCalculatedHousingRatio", "edtCalculatedDebtRatio"})
        got << FieldText(*window, name);
    QCOMPARE(got, (QStringList{"7.2500%", "7.0000%", "$950.00", "$950.00", "$135,866.75", "$120,195.96",
                               "$105,693.16", "$155,866.75", "$125,693.16", "19", "36"}));
    QVERIFY(window->findChild<QAction*>("MnuFilePrint")->isEnabled());
    QCOMPARE(window->state().prefs.HRatio, 28.0);

    // Taxes and insurance narrow the debt side too.
    TypeAndLeave(*window, "edtMQPropertyTaxes", "100");
    QCOMPARE(FieldText(*window, "edtMQPayment1"), QString("$850.00"));
    QCOMPARE(FieldText(*window, "edtCalculatedHousingRatio"), QString("19"));
    QCOMPARE(FieldText(*window, "edtCalculatedDebtRatio"), QString("36"));
}

void TestMqPage::entryFocusesIncomeWithoutRecomputing() {
    window->state().mq.edtIncome1 = 9000;
    window->gotoChosenCalculator(CalcId::Menu);
    window->gotoChosenCalculator(CalcId::MQ);
    QCOMPARE(QApplication::focusWidget(), edit("edtIncome1"));
    QCOMPARE(window->state().mq.edtMQPayment1.value(), 0.0);
}

void TestMqPage::firstRateFollowsTheUsersTyping() {
    QLineEdit* first = edit("edtMQir1");
    FocusByTab(first);
    first->selectAll();
    QTest::keyClick(first, Qt::Key_Backspace);
    QTest::keyClicks(first, "8");
    // At once, before the field is left.
    QCOMPARE(FieldText(*window, "edtMQir2"), QString("7.7500%"));
    QCOMPARE(FieldText(*window, "edtMQir3"), QString("7.5000%"));
    QTest::keyClicks(first, ".5");
    QCOMPARE(FieldText(*window, "edtMQir3"), QString("8.0000%"));
    QCOMPARE(first->text(), QString("8.5"));  // the text being typed is left alone

    // Text set by code is no edit of the user's.
    FocusByTab(edit("edtIncome1"));
    first->setText("5");
    QCOMPARE(FieldText(*window, "edtMQir2"), QString("8.2500%"));
}

void TestMqPage::zeroRateIsALoanWithoutInterest() {
    typeExample();
    MessageBoxCatcher boxes;
    TypeAndLeave(*window, "edtMQir1", "0");
    TypeAndLeave(*window, "edtMQir2", "0");
    QTest::qWait(50);
    QCOMPARE(boxes.texts, QStringList());
    QCOMPARE(FieldText(*window, "edtMQir3"), QString("0.0000%"));
    QCOMPARE(FieldText(*window, "edtMQLoan1"), QString("$342,000.00"));
}

QTEST_MAIN(TestMqPage)
#include "tst_mqpage.moc"
