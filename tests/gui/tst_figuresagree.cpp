#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <string_view>

#include "GuiTestSupport.h"
#include "app/TfrmCompare.h"
#include "app/TfrmMain.h"
#include "calculators/CalculatorState.h"
#include "calculators/ecc/EccCalculations.h"
#include "calculators/ls/LsCalculations.h"
#include "widgets/CalculatorPage.h"
#include "widgets/MaskedEdit.h"

// Every figure a page shows follows from the inputs it shows: after a document comes back, after
// leaving fields without typing, after a preferences change, and in "Compare Documents...".
class TestFiguresAgree : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void closingCostsComeBackFromTheirDocument();
    void spreadBelongsToTheLoanOnScreen();
    void savedPreferencesRecomputeThePageShowing();

private:
    void click(const char* name);
    // Answers the next file dialogs with `names` (in the test's folder) while `act` runs.
    void answerFiles(const QStringList& names, const std::function<void()>& act);
    // Every field of the page with its text, and the other figures it shows.
    QStringList shown(CalcId id) const;
    void spreadAgrees(const char* when);
    // Tabs through every field of the page that takes the focus, typing nothing.
    void tabThrough(CalcId id);
    QWidget* widget(const char* name) const { return window->findChild<QWidget*>(name); }
    TfrmMain* window = nullptr;
    QTemporaryDir dir;
};

void TestFiguresAgree::init() {
    window = new TfrmMain;
    ShowAndActivate(*window);
    MessageBoxCatcher boxes;
    window->findChild<QAction*>("mnuResetAllSamples")->trigger();
    QApplication::processEvents();
}

void TestFiguresAgree::cleanup() {
    delete window;
    window = nullptr;
}

void TestFiguresAgree::click(const char* name) {
    auto* w = window->findChild<QAbstractButton*>(name);
    QVERIFY2(w && w->isVisible() && w->isEnabled(), name);
    QTest::mouseClick(w, Qt::LeftButton);
    QApplication::processEvents();
}

void TestFiguresAgree::answerFiles(const QStringList& names, const std::function<void()>& act) {
    QStringList left = names;
    QTimer driver;
    connect(&driver, &QTimer::timeout, this, [&] {
        auto* files = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!files || left.isEmpty())
            return;
        files->setDirectory(dir.path());
        files->findChild<QLineEdit*>("fileNameEdit")->setText(left.takeFirst());
        static_cast<QDialog*>(files)->accept();
    });
    driver.start(20);
    act();
    QApplication::processEvents();
    QVERIFY2(left.isEmpty(), qPrintable(left.join(", ")));
}

QStringList TestFiguresAgree::shown(CalcId id) const {
    QStringList texts;
    QWidget* page = window->page(id);
    for (MaskedEdit* edit : page->findChildren<MaskedEdit*>())
        texts << edit->objectName() + "=" + edit->text() + (edit->isReadOnly() ? " (computed)" : "");
    for (QLabel* label : page->findChildren<QLabel*>()) {
        if (!label->objectName().isEmpty())
            texts << label->objectName() + "=" + label->text();
    }
    for (QAbstractButton* button : page->findChildren<QAbstractButton*>()) {
        if (button->objectName().startsWith("btnLock") || button->objectName().startsWith("btnUnlock"))
            texts << button->objectName() + (button->isVisible() ? " shown" : " hidden");
    }
    return texts;
}

void TestFiguresAgree::tabThrough(CalcId id) {
    QWidget* page = window->page(id);
    for (MaskedEdit* edit : page->findChildren<MaskedEdit*>()) {
        if (!edit->isVisible() || !edit->isEnabled() || !(edit->focusPolicy() & Qt::TabFocus))
            continue;
        FocusByTab(edit);
        QTest::keyClick(edit, Qt::Key_Tab);
        QApplication::processEvents();
    }
}

// A typed purchase price is saved with its padlock and comes back, after New and Open, with the
// same figures; leaving fields changes none of them, the PMI sentence agrees with the PMI shown,
// and the comparison of the document shows the figures the window shows.
void TestFiguresAgree::closingCostsComeBackFromTheirDocument() {
    MessageBoxCatcher boxes;
    window->gotoChosenCalculator(CalcId::ECC);
    QApplication::processEvents();
    click("btnUnlockPurchasePrice");
    TypeAndLeave(*window, "edtEccCPurchasePrice", "350000");
    QCOMPARE(FieldText(*window, "edtEccCPurchasePrice"), "$350,000.00");
    const QStringList before = shown(CalcId::ECC);

    // What the page shows is what a fresh recalculation of its own inputs gives.
    EccSheet fresh = window->state().ecc;
    QVERIFY(Recalculate(fresh, window->state().prefs).computed());
    QCOMPARE(FieldText(*window, "edtEccCAPR"), QString::fromStdString(fresh.edtEccCAPR.text()));
    QCOMPARE(FieldText(*window, "edtEccCCashRequiredToClose"),
             QString::fromStdString(fresh.edtEccCCashRequiredToClose.text()));
    auto pmiAgrees = [&] {
        QCOMPARE(window->findChild<QLabel*>("lblEccPmiEnd")->text() == NoPmiText,
                 FieldText(*window, "edtEccCpmi") == "$0.00");
    };
    pmiAgrees();

    answerFiles({"copy.qlm"}, [&] { window->findChild<QAction*>("mnuFileSaveAs")->trigger(); });
    answerFiles({"price.qlm"}, [&] { window->findChild<QAction*>("mnuFileSaveAs")->trigger(); });
    window->findChild<QAction*>("mnuFileNew")->trigger();
    QApplication::processEvents();
    QVERIFY(FieldText(*window, "edtEccCPurchasePrice") != "$350,000.00");
    answerFiles({"price.qlm"}, [&] { window->findChild<QAction*>("mnuFileOpen")->trigger(); });
    QCOMPARE(shown(CalcId::ECC), before);

    tabThrough(CalcId::ECC);
    QCOMPARE(shown(CalcId::ECC), before);
    pmiAgrees();

    QString cash, apr;
    QTimer reader;
    connect(&reader, &QTimer::timeout, this, [&] {
        auto* table = qobject_cast<TfrmCompare*>(QApplication::activeModalWidget());
        if (!table)
            return;
        auto* m = table->findChild<QTableView*>("grdCompare")->model();
        for (int r = 0; r < m->rowCount(); ++r) {
            const QString figure = m->headerData(r, Qt::Vertical).toString();
            if (figure == "Cash Required at Closing")
                cash = m->index(r, 0).data().toString();
            if (figure == "Annual Percentage Rate (APR)")
                apr = m->index(r, 0).data().toString();
        }
        table->reject();
    });
    reader.start(20);
    answerFiles({"\"price.qlm\" \"copy.qlm\""},
                [&] { window->findChild<QAction*>("mnuFileCompare")->trigger(); });
    QCOMPARE(cash, FieldText(*window, "edtEccCCashRequiredToClose"));
    QCOMPARE(apr, FieldText(*window, "edtEccCAPR"));
    QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.join(" | ")));
}

// The loan spread page against a fresh recalculation of the loan it shows.
void TestFiguresAgree::spreadAgrees(const char* when) {
    LsSheet fresh = window->state().ls;
    Recalculate(fresh, window->state().prefs);
    auto* grid = window->findChild<QTableView*>("grdLS");
    QStringList shownCells, freshCells;
    for (int r = 0; r < 12; ++r) {
        for (int c = 0; c < 8; ++c) {
            shownCells << grid->model()->index(r, c).data().toString();
            freshCells << QString::fromStdString(fresh.grdLS[size_t(r)][size_t(c)]);
        }
    }
    QVERIFY2(shownCells == freshCells, qPrintable(QString(when) + ": " + shownCells.join("|")));
    for (const char* name :
         {"edtLoan", "edtInterest", "edtTerm", "edtPayment", "edtTotalPaid", "edtInterestPaid"}) {
        const MaskedValue* value = nullptr;
        for (MaskedValue* v : {&fresh.edtLoan, &fresh.edtInterest, &fresh.edtTerm, &fresh.edtPayment,
                               &fresh.edtTotalPaid, &fresh.edtInterestPaid}) {
            if (std::string_view(v->name()) == name)
                value = v;
        }
        QVERIFY2(value, name);
        // The focused field shows its value for editing, without "$", "," and "%".
        const QString text = QString::fromStdString(value->text());
        QVERIFY2(
            MaskedEdit::editTextOf(FieldText(*window, name)) == MaskedEdit::editTextOf(text),
            qPrintable(QString("%1: %2 shows %3, not %4").arg(when, name, FieldText(*window, name), text)));
    }
}

// The table and its totals belong to the loan on screen: after typing, after New, after Open,
// whatever page was showing; rows below zero have empty headings.
void TestFiguresAgree::spreadBelongsToTheLoanOnScreen() {
    MessageBoxCatcher boxes;
    window->gotoChosenCalculator(CalcId::LS);
    QApplication::processEvents();
    TypeAndLeave(*window, "edtLoan", "3000");
    spreadAgrees("typed");
    auto* grid = window->findChild<QTableView*>("grdLS");
    QCOMPARE(grid->model()->index(1, 0).data().toString(), QString());
    answerFiles({"spread.qlm"}, [&] { window->findChild<QAction*>("mnuFileSaveAs")->trigger(); });
    window->findChild<QAction*>("mnuFileNew")->trigger();
    QApplication::processEvents();
    spreadAgrees("new");
    window->gotoChosenCalculator(CalcId::Menu);
    answerFiles({"spread.qlm"}, [&] { window->findChild<QAction*>("mnuFileOpen")->trigger(); });
    window->gotoChosenCalculator(CalcId::LS);
    QApplication::processEvents();
    spreadAgrees("opened");
    QCOMPARE(FieldText(*window, "edtLoan"), QString("$3,000.00"));
    QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.join(" | ")));
}

// A new PMI premium shows at once, in every figure it enters; closing without saving changes none.
void TestFiguresAgree::savedPreferencesRecomputeThePageShowing() {
    MessageBoxCatcher boxes;
    window->gotoChosenCalculator(CalcId::ECC);
    QApplication::processEvents();
    TypeAndLeave(*window, "edtEccDownPaymentPercent", "10");  // the 30-year 85 to 90 band
    const QString pmi = FieldText(*window, "edtEccCpmi");
    auto inPreferences = [&](const std::function<void(QDialog&)>& inside) {
        bool ran = false;
        QTimer poll;
        connect(&poll, &QTimer::timeout, this, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog || ran || qobject_cast<QMessageBox*>(dialog))
                return;
            ran = true;
            QApplication::setActiveWindow(dialog);
            inside(*dialog);
        });
        poll.start(20);
        window->findChild<QAction*>("mnuPreferencesSetValues")->trigger();
        QApplication::processEvents();
        QVERIFY(ran);
    };
    inPreferences([](QDialog& d) {
        TypeAndLeave(d, "edtP_308590", "0.62");
        d.reject();
    });
    QCOMPARE(FieldText(*window, "edtEccCpmi"), pmi);
    inPreferences([](QDialog& d) {
        TypeAndLeave(d, "edtP_308590", "0.62");
        QTest::mouseClick(d.findChild<QAbstractButton*>("btnSave"), Qt::LeftButton);
    });
    QCOMPARE(window->state().prefs.PmiPremiums[1], 0.0062);
    EccSheet fresh = window->state().ecc;
    QVERIFY(Recalculate(fresh, window->state().prefs).computed());
    QVERIFY(FieldText(*window, "edtEccCpmi") != pmi);
    for (MaskedValue* v : {&fresh.edtEccCpmi, &fresh.edtEccCMonthlyPayment, &fresh.edtEccCPurchasePrice,
                           &fresh.edtEccCCashRequiredToClose, &fresh.edtEccCAPR, &fresh.edtEccCPmiPaid})
        QCOMPARE(FieldText(*window, v->name()), QString::fromStdString(v->text()));
    QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.join(" | ")));
}

QTEST_MAIN(TestFiguresAgree)
#include "tst_figuresagree.moc"
