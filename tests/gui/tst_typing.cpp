#include <QApplication>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>

#include "GuiTestSupport.h"
#include "app/TfrmMain.h"
#include "widgets/MaskedEdit.h"

// Typing into the masked fields of a real page: typing over a value, Esc, a click, refused keys
// and values outside a field's range.
class TestTyping : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void typeOver_data();
    void typeOver();
    void escapeRestoresTheEntryValue();
    void clickPlacesTheCaret();
    void refusedKeyIsSeen_data();
    void refusedKeyIsSeen();
    void outOfRangeIsRefusedWithAMessage_data();
    void outOfRangeIsRefusedWithAMessage();
    void leavingUntouchedFieldSaysNothing();
    void enterRunsTheCalculationOrActsAsTab();
    void everyFieldHasATooltip();

private:
    MaskedEdit* field(const char* name);
    TfrmMain* window = nullptr;
};

void TestTyping::init() {
    window = new TfrmMain;
    ShowAndActivate(*window);
    window->gotoChosenCalculator(CalcId::QC);
    window->findChild<QTabWidget*>("nbkQuickCalc")->setCurrentIndex(1);
    QApplication::processEvents();
}

void TestTyping::cleanup() {
    delete window;
    window = nullptr;
}

MaskedEdit* TestTyping::field(const char* name) {
    auto* edit = window->findChild<MaskedEdit*>(name);
    if (!edit)
        qFatal("no field %s", name);
    return edit;
}

void TestTyping::typeOver_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addRow("money") << "edtMPISalesPrice"
                           << "95000"
                           << "$95,000.00";
    QTest::addRow("rate") << "edtMPIInterestRate"
                          << "6.5"
                          << "6.5000%";
    QTest::addRow("count") << "edtMPITermInMonths"
                           << "180"
                           << "180";
}

void TestTyping::typeOver() {
    QFETCH(QString, name);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    MaskedEdit* edit = field(qPrintable(name));
    FocusByTab(edit);
    QVERIFY(edit->hasSelectedText());
    QCOMPARE(edit->selectedText(), edit->text());
    QTest::keyClicks(edit, typed);
    QTest::keyClick(edit, Qt::Key_Tab);
    QApplication::processEvents();
    QCOMPARE(edit->text(), shown);

    // Entered from code, the field selects its text too.
    edit->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    QCOMPARE(edit->selectedText(), edit->text());
}

void TestTyping::escapeRestoresTheEntryValue() {
    MaskedEdit* edit = field("edtMPIInterestRate");
    const QString shown = edit->text();
    FocusByTab(edit);
    const QString entry = edit->text();
    QTest::keyClicks(edit, "3.25");
    QCOMPARE(edit->text(), QString("3.25"));
    QTest::keyClick(edit, Qt::Key_Escape);
    QCOMPARE(edit->text(), entry);
    QCOMPARE(edit->selectedText(), entry);
    QTest::keyClick(edit, Qt::Key_Tab);
    QApplication::processEvents();
    QCOMPARE(edit->text(), shown);
}

void TestTyping::clickPlacesTheCaret() {
    MaskedEdit* edit = field("edtMPITermInMonths");
    QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(edit->width() - 4, edit->height() / 2));
    QApplication::processEvents();
    QVERIFY(edit->hasFocus());
    QVERIFY(!edit->hasSelectedText());
    QCOMPARE(edit->cursorPosition(), edit->text().size());
}

void TestTyping::refusedKeyIsSeen_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    QTest::addRow("letter in money") << "edtMPISalesPrice"
                                     << "12a5000"
                                     << "125000";
    QTest::addRow("eighth digit of a small mask") << "edtMPITermInMonths"
                                                  << "1234567"
                                                  << "123456";
    QTest::addRow("second decimal point") << "edtMPIInterestRate"
                                          << "6.5.1"
                                          << "6.51";
}

void TestTyping::refusedKeyIsSeen() {
    QFETCH(QString, name);
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    MaskedEdit* edit = field(qPrintable(name));
    FocusByTab(edit);
    QSignalSpy refused(edit, &MaskedEdit::keyRefused);
    QTest::keyClicks(edit, typed);
    QCOMPARE(refused.count(), 1);
    QCOMPARE(edit->text(), kept);
}

void TestTyping::outOfRangeIsRefusedWithAMessage_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::addRow("term") << "edtMPITermInMonths"
                          << "700"
                          << "Term in Months must be from 1 to 600 months.";
    QTest::addRow("zero term") << "edtMPITermInMonths"
                               << "0"
                               << "Term in Months must be from 1 to 600 months.";
    QTest::addRow("rate") << "edtMPIInterestRate"
                          << "101"
                          << "Interest Rate must be from 0 to 100 %.";
    QTest::addRow("percent") << "edtMPIDownPaymentPercent"
                             << "-5"
                             << "or % must be from 0 to 100 %.";
}

void TestTyping::outOfRangeIsRefusedWithAMessage() {
    QFETCH(QString, name);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    MessageBoxCatcher catcher;
    MaskedEdit* edit = field(qPrintable(name));
    const QString payment = FieldText(*window, "edtMPIPayment");
    FocusByTab(edit);
    const QString kept = edit->text();
    QTest::keyClicks(edit, typed);
    QTest::keyClick(edit, Qt::Key_Tab);
    QTRY_COMPARE(catcher.texts, QStringList{message});
    QTRY_COMPARE(window->focusWidget(), edit);
    QCOMPARE(edit->text(), kept);
    QCOMPARE(edit->selectedText(), kept);
    QCOMPARE(FieldText(*window, "edtMPIPayment"), payment);
}

void TestTyping::leavingUntouchedFieldSaysNothing() {
    MessageBoxCatcher catcher;
    window->ResetAllToZero();
    QApplication::processEvents();
    MaskedEdit* edit = field("edtMPITermInMonths");
    FocusByTab(edit);
    QTest::keyClick(edit, Qt::Key_Tab);
    QApplication::processEvents();
    QTest::qWait(50);
    QVERIFY(catcher.texts.isEmpty());
    QCOMPARE(edit->text(), QString("0"));
}

void TestTyping::enterRunsTheCalculationOrActsAsTab() {
    // The payment tab computes on leaving a field: Enter moves on as Tab does.
    MaskedEdit* price = field("edtMPISalesPrice");
    FocusByTab(price);
    QTest::keyClicks(price, "200000");
    QTest::keyClick(price, Qt::Key_Return);
    QApplication::processEvents();
    QCOMPARE(price->text(), QString("$200,000.00"));
    QCOMPARE(QApplication::focusWidget(), field("edtMPIDownPaymentSum"));

    // The schedule has its button: Enter creates it and the field keeps the focus, selected.
    window->gotoChosenCalculator(CalcId::Amort);
    MaskedEdit* term = field("edtNumPmts");
    FocusByTab(term);
    QTest::keyClicks(term, "120");
    QTest::keyClick(term, Qt::Key_Return);
    QApplication::processEvents();
    QCOMPARE(QApplication::focusWidget(), term);
    QCOMPARE(term->selectedText(), QString("120"));
    QCOMPARE(window->state().amort.grdAmortization.size(), size_t(120));
}

void TestTyping::everyFieldHasATooltip() {
    for (MaskedEdit* edit : window->findChildren<MaskedEdit*>()) {
        if (!edit->isVisibleTo(window) && edit->parentWidget() && !edit->parentWidget()->isVisibleTo(window))
            continue;
        QVERIFY2(!edit->toolTip().isEmpty(), qPrintable(edit->objectName()));
    }
    QCOMPARE(field("edtMPITermInMonths")->toolTip(), QString("Term in Months\nmonths, 1 to 600 months"));
    QCOMPARE(field("edtMPIPayment")->toolTip(), QString("Monthly Payment (P&I)\nDollars, calculated"));
}

QTEST_MAIN(TestTyping)
#include "tst_typing.moc"
