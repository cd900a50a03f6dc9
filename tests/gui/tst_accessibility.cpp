#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleTableCellInterface>
#include <QAccessibleTableInterface>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QTableView>
#include <QTest>

#include "GuiTestSupport.h"
#include "app/TfrmMain.h"
#include "calculators/CalculatorModule.h"
#include "widgets/CalculatorPage.h"
#include "widgets/ChartView.h"
#include "widgets/MaskedEdit.h"

// What a screen reader hears: every field, list and button of every page has a name (its label
// or caption) and its tooltip as description; the grids name their columns.
class TestAccessibility : public QObject {
    Q_OBJECT
private slots:
    void namesAndDescriptions_data();
    void namesAndDescriptions();
    void gridsExposeTheirHeaders();
};

namespace {

QString AccessibleText(QWidget* w, QAccessible::Text t) {
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
    return i ? i->text(t) : QString();
}

}  // namespace

void TestAccessibility::namesAndDescriptions_data() {
    QTest::addColumn<int>("page");
    for (const CalculatorModule& info : Modules()) {
        if (info.id != CalcId::Menu)
            QTest::newRow(info.pageName) << int(info.id);
    }
}

void TestAccessibility::namesAndDescriptions() {
    QFETCH(int, page);
    TfrmMain window;
    ShowAndActivate(window);
    MessageBoxCatcher boxes;
    window.gotoChosenCalculator(CalcId(page));
    QApplication::processEvents();
    QWidget* p = window.page(CalcId(page));
    QVERIFY(p);
    QStringList unnamed, undescribed;
    QList<QWidget*> controls;
    for (QWidget* w : p->findChildren<QWidget*>()) {
        // The grid's own corner is no control of the page; a control hidden for good is never met.
        if (w->inherits("QTableCornerButton") || w->isHidden())
            continue;
        if (qobject_cast<MaskedEdit*>(w) || qobject_cast<QAbstractButton*>(w) ||
            qobject_cast<QComboBox*>(w) || qobject_cast<ChartView*>(w))
            controls << w;
    }
    for (QWidget* w : controls) {
        if (AccessibleText(w, QAccessible::Name).trimmed().isEmpty())
            unnamed << w->objectName() + "(" + w->metaObject()->className() + ")";
        if (!w->toolTip().isEmpty() && AccessibleText(w, QAccessible::Description) != w->toolTip())
            undescribed << w->objectName();
    }
    QVERIFY2(unnamed.isEmpty(), qPrintable("no accessible name: " + unnamed.join(", ")));
    // Fields of a table take their row and column; a result beside its button, the button's caption.
    const std::pair<const char*, const char*> named[] = {{"edtIncome1", "Borrower, Monthly Income"},
                                                         {"edtMQTerm2", "Scenario 2, Term (Years)"},
                                                         {"edtIIDays", "Prepaid Interest, Days"},
                                                         {"edtEccCEscrows", "Estimated Escrows"},
                                                         {"edtRefiBreakEven", "Break-Even Month"}};
    for (const auto& [name, expected] : named) {
        if (auto* w = p->findChild<QWidget*>(name))
            QCOMPARE(AccessibleText(w, QAccessible::Name), expected);
    }
    QVERIFY2(undescribed.isEmpty(), qPrintable("description is not the tooltip: " + undescribed.join(", ")));
}

void TestAccessibility::gridsExposeTheirHeaders() {
    TfrmMain window;
    ShowAndActivate(window);
    MessageBoxCatcher boxes;
    window.findChild<QAction*>("mnuResetAllSamples")->trigger();
    window.gotoChosenCalculator(CalcId::Amort);
    QApplication::processEvents();
    auto* grid = window.findChild<QTableView*>("grdAmortization");
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(grid);
    QVERIFY(iface && iface->tableInterface());
    QAccessibleInterface* cell = iface->tableInterface()->cellAt(0, 2);
    QVERIFY(cell && cell->tableCellInterface());
    const QList<QAccessibleInterface*> headers = cell->tableCellInterface()->columnHeaderCells();
    QCOMPARE(headers.size(), 1);
    QCOMPARE(FirstHeaderName(headers), "Principal");
    QVERIFY(!iface->text(QAccessible::Name).isEmpty());
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
