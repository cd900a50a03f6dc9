#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include "GuiTestSupport.h"
#include "widgets/MessageSink.h"
#include "widgets/FieldBinder.h"
#include "widgets/MaskedEdit.h"

// The masked entry field and the binder: what the user sees, types and leaves.
class TestMaskedEdit : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void leavingWithoutChangeStillRecalculates();
    void editingShowsPlainNumberSelected();
    void typedTextIsFilteredByMask_data();
    void typedTextIsFilteredByMask();
    void messageBoxFromHandlerSetsOffNoSecondLeave();
    void resultFieldIsSkippedByTab();
    void changeElsewhereReplacesTextBeingEdited();
    void commasTypedAndPasted_data();
    void commasTypedAndPasted();

private:
    QWidget* form = nullptr;
    FieldBinder* binder = nullptr;
    MaskedValue money{"edtMoney", PictureMask::Money17};
    MaskedValue term{"edtTerm", PictureMask::Count};
    MaskedValue result{"edtResult", PictureMask::Money17};
    MaskedEdit *moneyEdit = nullptr, *termEdit = nullptr, *resultEdit = nullptr;
    int calculations = 0;
    bool showBox = false;
};

void TestMaskedEdit::init() {
    calculations = 0;
    showBox = false;
    money = 0;
    term = 0;
    form = new QWidget;
    auto* layout = new QVBoxLayout(form);
    binder = new FieldBinder(form);
    auto handler = [this] {
        ++calculations;
        result = money * 2;
        if (showBox)
            QMessageBox::information(form, "Quillmere", "message from a handler");
    };
    moneyEdit = binder->bind(new MaskedEdit(PictureMask::Money17, form), money, handler);
    termEdit = binder->bind(new MaskedEdit(PictureMask::Count, form), term, handler);
    resultEdit = binder->bind(new MaskedEdit(PictureMask::Money17, form), result, handler);
    resultEdit->setLook(MaskedEdit::Look::Result);
    for (QWidget* w : {static_cast<QWidget*>(moneyEdit), static_cast<QWidget*>(termEdit),
                       static_cast<QWidget*>(resultEdit)})
        layout->addWidget(w);
    ShowAndActivate(*form);
}

void TestMaskedEdit::cleanup() {
    delete form;
    form = nullptr;
}

void TestMaskedEdit::leavingWithoutChangeStillRecalculates() {
    FocusByTab(moneyEdit);
    QTest::keyClick(moneyEdit, Qt::Key_Tab);
    QCOMPARE(calculations, 1);
    QCOMPARE(QApplication::focusWidget(), termEdit);
    QTest::keyClick(termEdit, Qt::Key_Backtab);
    QTest::keyClick(moneyEdit, Qt::Key_Tab);
    QCOMPARE(calculations, 3);
}

void TestMaskedEdit::editingShowsPlainNumberSelected() {
    FocusByTab(termEdit);
    money = 1234.5;
    binder->refresh();
    QCOMPARE(moneyEdit->text(), QString("$1,234.50"));
    FocusByTab(moneyEdit);
    QTest::qWait(10);
    QCOMPARE(moneyEdit->text(), QString("1234.50"));
    QCOMPARE(moneyEdit->selectedText(), moneyEdit->text());
    moneyEdit->end(false);
    QTest::keyClicks(moneyEdit, "9");
    QTest::keyClick(moneyEdit, Qt::Key_Tab);
    QCOMPARE(money.value(), 1234.5);  // "1234.509" is refused: the mask holds two decimals
    QCOMPARE(resultEdit->text(), QString("$2,469.00"));
}

void TestMaskedEdit::typedTextIsFilteredByMask_data() {
    QTest::addColumn<bool>("countField");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("letters are refused") << false << "12ab3"
                                         << "$123.00";
    QTest::newRow("currency signs are ignored") << false << "$1,500"
                                                << "$1,500.00";
    QTest::newRow("leading minus") << false << "-25"
                                   << "-$25.00";
    QTest::newRow("one decimal point") << false << "1.2.3"
                                       << "$1.23";
    QTest::newRow("count takes no point") << true << "36.5"
                                          << "365";
    QTest::newRow("count outside its range keeps the old value") << true << "99999"
                                                                 << "0";
    QTest::newRow("empty is zero") << false << ""
                                   << "$0.00";
}

void TestMaskedEdit::typedTextIsFilteredByMask() {
    QFETCH(bool, countField);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    MaskedEdit* edit = countField ? termEdit : moneyEdit;
    FocusByTab(edit);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, typed);
    FocusByTab(resultEdit == edit ? moneyEdit : resultEdit);
    QCOMPARE(edit->text(), shown);
}

void TestMaskedEdit::messageBoxFromHandlerSetsOffNoSecondLeave() {
    showBox = true;
    MessageBoxCatcher boxes;
    FocusByTab(moneyEdit);
    QTest::keyClicks(moneyEdit, "5");
    QTest::keyClick(moneyEdit, Qt::Key_Tab);
    QTRY_COMPARE(boxes.texts.size(), 1);
    QTest::qWait(50);
    QCOMPARE(calculations, 1);
}

void TestMaskedEdit::resultFieldIsSkippedByTab() {
    FocusByTab(termEdit);
    QTest::keyClick(termEdit, Qt::Key_Tab);
    QVERIFY(QApplication::focusWidget() != resultEdit);
    QVERIFY(resultEdit->isReadOnly());
    QCOMPARE(resultEdit->focusPolicy(), Qt::ClickFocus);
}

void TestMaskedEdit::changeElsewhereReplacesTextBeingEdited() {
    FocusByTab(moneyEdit);
    QTest::keyClicks(moneyEdit, "5");
    money = 777;  // a reset from the menu while the caret is in the field
    binder->refresh();
    QCOMPARE(moneyEdit->text(), QString("777.00"));
    FocusByTab(termEdit);
    QCOMPARE(money.value(), 777.0);
}

void TestMaskedEdit::commasTypedAndPasted_data() {
    QTest::addColumn<bool>("pasted");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");  // NaN: refused, the field keeps its 5.00
    for (const bool pasted : {false, true}) {
        const char* how = pasted ? "pasted" : "typed";
        QTest::addRow("%s thousands", how) << pasted << "1,234,567.89" << 1234567.89;
        QTest::addRow("%s decimal comma", how) << pasted << "250000,50" << qQNaN();
        QTest::addRow("%s comma after four digits", how) << pasted << "1234,56" << qQNaN();
        QTest::addRow("%s group of one", how) << pasted << "1,2" << qQNaN();
    }
}

// Typing passes through "1,2" on its way to "1,234", so a comma is judged when the field is
// left, with the field's message and the old value kept; a paste is judged at once.
void TestMaskedEdit::commasTypedAndPasted() {
    QFETCH(bool, pasted);
    QFETCH(QString, text);
    QFETCH(double, value);
    struct Recorder : MessageSink {
        QStringList texts;
        void showInformation(const std::string& t) override { texts << QString::fromStdString(t); }
    } messages;
    binder->setMessages(&messages);
    money = 5;
    binder->refresh();
    FocusByTab(moneyEdit);
    QTest::qWait(10);
    QSignalSpy refusedKeys(moneyEdit, &MaskedEdit::keyRefused);
    if (pasted) {
        QApplication::clipboard()->setText(text);
        QTest::keyClick(moneyEdit, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(moneyEdit->text(), qIsNaN(value) ? QString("5.00") : text);
        QCOMPARE(refusedKeys.size(), qIsNaN(value) ? 1 : 0);
    } else {
        QTest::keyClicks(moneyEdit, text);
        QCOMPARE(moneyEdit->text(), text);  // every key was taken
    }
    FocusByTab(termEdit);
    QTest::qWait(10);
    binder->setMessages(nullptr);
    if (qIsNaN(value)) {
        QCOMPARE(money.value(), 5.0);
        // A paste refused at once leaves nothing to refuse on leaving.
        QCOMPARE(messages.texts, pasted ? QStringList() : QStringList{"edtMoney does not take this value."});
    } else {
        QCOMPARE(money.value(), value);
        QVERIFY(messages.texts.isEmpty());
    }
}

QTEST_MAIN(TestMaskedEdit)
#include "tst_maskededit.moc"
