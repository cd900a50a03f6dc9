#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

#include "GuiTestSupport.h"
#include "app/DocumentCommands.h"
#include "app/TfrmMain.h"
#include "calculators/CalculatorModule.h"
#include "widgets/CalculatorPage.h"
#include "widgets/MaskedEdit.h"

// Through the window, on the sample values: entering a page, tabbing through its fields without
// typing, and saving, New and opening the document again leave every field the page shows as a
// fresh recalculation of every calculator shows it from the window's inputs.
class TestFiguresFollowInputs : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void everyActThroughTheWindow_data();
    void everyActThroughTheWindow();

private:
    TfrmMain* window = nullptr;
};

namespace {

// Each field of the page as it shows, but the one being edited.
QStringList Shown(TfrmMain& w, CalcId id) {
    QStringList shown;
    for (const FieldSpec& entry : ModuleOf(id).fields) {
        auto* edit = w.page(id)->findChild<MaskedEdit*>(entry.name);
        if (edit && edit->isVisible() && !edit->hasFocus())
            shown << QString(entry.name) + " " + edit->text();
    }
    return shown;
}

// The same fields from a fresh recalculation of the window's state.
QStringList Fresh(TfrmMain& w, CalcId id) {
    CalculatorState fresh = w.state();
    RecalculateAll(fresh);
    QStringList shown;
    for (const FieldSpec& entry : ModuleOf(id).fields) {
        auto* edit = w.page(id)->findChild<MaskedEdit*>(entry.name);
        if (!edit || !edit->isVisible() || edit->hasFocus())
            continue;
        QString text = QString::fromStdString(entry.value(fresh).field->text());
        // Savings that never repay the costs show no break-even month.
        if (edit->objectName() == "edtRefiBreakEven" && fresh.rc.refiBreakEvenNever)
            text.clear();
        shown << QString(entry.name) + " " + text;
    }
    return shown;
}

}  // namespace

void TestFiguresFollowInputs::init() {
    window = new TfrmMain;
    ShowAndActivate(*window);
}

void TestFiguresFollowInputs::cleanup() {
    delete window;
    window = nullptr;
}

void TestFiguresFollowInputs::everyActThroughTheWindow_data() {
    QTest::addColumn<int>("page");
    for (CalcId id : {CalcId::MQ, CalcId::LS, CalcId::Amort, CalcId::ECC, CalcId::RC, CalcId::PPC})
        QTest::newRow(ModuleOf(id).pageName) << int(id);
}

void TestFiguresFollowInputs::everyActThroughTheWindow() {
    QFETCH(int, page);
    const CalcId id = CalcId(page);
    window->gotoChosenCalculator(id);
    QApplication::processEvents();
    QCOMPARE(Shown(*window, id), Fresh(*window, id));

    // Every field left without typing.
    const int fields = int(window->page(id)->findChildren<MaskedEdit*>().size());
    for (int i = 0; i < fields; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QApplication::processEvents();
    }
    window->gotoChosenCalculator(CalcId::Menu);
    window->gotoChosenCalculator(id);
    QApplication::processEvents();
    const QStringList entered = Shown(*window, id);
    QCOMPARE(entered, Fresh(*window, id));

    // Saved, New, opened again: the same figures, which follow the inputs.
    QTemporaryDir dir;
    const QString path = dir.filePath("figures.qlm");
    window->state().CurrentFileName = path.toStdString();
    QVERIFY(window->documents().btnSaveClick());
    window->CreateNewFile();
    QVERIFY(window->documents().openDocument(path));
    QApplication::processEvents();
    QCOMPARE(Shown(*window, id), entered);
    QCOMPARE(Shown(*window, id), Fresh(*window, id));
}

QTEST_MAIN(TestFiguresFollowInputs)
#include "tst_figuresfollowinputs.moc"
