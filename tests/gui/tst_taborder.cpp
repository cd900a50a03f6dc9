#include <QApplication>
#include <QSet>
#include <QStackedWidget>
#include <QTest>

#include "GuiTestSupport.h"
#include "app/TfrmMain.h"
#include "calculators/CalculatorModule.h"
#include "widgets/CalculatorPage.h"
#include "widgets/MaskedEdit.h"

// On every page the Tab key reaches every entry field that can be typed into and never stops
// in a read-only result.
class TestTabOrder : public QObject {
    Q_OBJECT
private slots:
    void tabReachesEveryEntryField_data();
    void tabReachesEveryEntryField();
};

void TestTabOrder::tabReachesEveryEntryField_data() {
    QTest::addColumn<int>("page");
    for (const CalculatorModule& info : Modules()) {
        if (info.id != CalcId::Menu)
            QTest::newRow(info.pageName) << int(info.id);
    }
}

void TestTabOrder::tabReachesEveryEntryField() {
    QFETCH(int, page);
    TfrmMain window;
    ShowAndActivate(window);
    MessageBoxCatcher boxes;  // a calculation may complain about zero values; that is not the point here
    window.gotoChosenCalculator(static_cast<CalcId>(page));
    QApplication::processEvents();
    CalculatorPage* p = window.page(static_cast<CalcId>(page));

    QSet<QString> expected;
    for (MaskedEdit* edit : p->findChildren<MaskedEdit*>()) {
        // (The loan spread's payment field starts editable but out of the Tab order, as it is the
        // calculated field of the first calculation.)
        bool tabStop = edit->focusPolicy() & Qt::TabFocus;
        if (edit->isVisibleTo(p) && edit->isEnabled() && !edit->isReadOnly() && tabStop)
            expected << edit->objectName();
    }
    QSet<QString> reached;
    for (int i = 0; i < 150 && reached != expected; ++i) {
        QWidget* focus = QApplication::focusWidget();
        if (auto* edit = qobject_cast<MaskedEdit*>(focus); edit && p->isAncestorOf(edit)) {
            QVERIFY2(!edit->isReadOnly(),
                     qPrintable(edit->objectName() + " is read-only but takes Tab focus"));
            reached << edit->objectName();
        }
        QTest::keyClick(focus ? focus : static_cast<QWidget*>(&window), Qt::Key_Tab);
        QApplication::processEvents();
        if (window.currentCalculator() != static_cast<CalcId>(page))
            QFAIL("Tab left the page");
    }
    QSet<QString> missing = expected - reached;
    QVERIFY2(missing.isEmpty(),
             qPrintable("not reached by Tab: " + QStringList(missing.values()).join(", ")));
}

QTEST_MAIN(TestTabOrder)
#include "tst_taborder.moc"
