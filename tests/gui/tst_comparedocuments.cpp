#include <QAccessible>
#include <QAccessibleTableCellInterface>
#include <QAccessibleTableInterface>
#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QFont>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include "GuiTestSupport.h"
#include "app/TfrmCompare.h"
#include "app/TfrmMain.h"
#include "calculators/CalculatorState.h"
#include "calculators/amort/AmortCalculations.h"
#include "document/DocumentFile.h"
#include "document/DocumentText.h"
#include "widgets/CalculatorPage.h"

// "Compare Documents..." from the File menu: three documents chosen, one of them bad; the
// table, its marks and headers, and the CSV export.
class TestCompareDocuments : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void threeDocumentsOneBad();
    void oddDocumentsAreNamedAndNamesStayPlain();

private:
    // Chooses `names` (quoted, as the file dialog takes them) from "Compare Documents...", hands
    // the table to `read` and closes it; the message boxes it set off.
    std::unique_ptr<MessageBoxCatcher> compareChosen(const QString& names,
                                                     const std::function<void(TfrmCompare*)>& read);
    TfrmMain* window = nullptr;
    QTemporaryDir dir;
};

void TestCompareDocuments::init() {
    window = new TfrmMain;
    ShowAndActivate(*window);
    MessageBoxCatcher boxes;
    window->findChild<QAction*>("mnuResetAllSamples")->trigger();
    QApplication::processEvents();
}

void TestCompareDocuments::cleanup() {
    delete window;
    window = nullptr;
}

std::unique_ptr<MessageBoxCatcher> TestCompareDocuments::compareChosen(
    const QString& names, const std::function<void(TfrmCompare*)>& read) {
    QTimer driver;
    connect(&driver, &QTimer::timeout, this, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* files = qobject_cast<QFileDialog*>(modal)) {
            files->setDirectory(dir.path());
            files->findChild<QLineEdit*>("fileNameEdit")->setText(names);
            static_cast<QDialog*>(files)->accept();
        } else if (auto* table = qobject_cast<TfrmCompare*>(modal)) {
            read(table);
            table->reject();
        }
    });
    driver.start(20);
    auto boxes = std::make_unique<MessageBoxCatcher>();
    window->findChild<QAction*>("mnuFileCompare")->trigger();
    return boxes;
}

void TestCompareDocuments::threeDocumentsOneBad() {
    CalculatorState& state = window->state();
    SaveDocumentFile(dir.filePath("first.qlm"), WriteDocument(state));
    state.amort.edtIRate = 7.5;
    state.amort.edtAmortPayment = 699.21;
    SaveDocumentFile(dir.filePath("second.qlm"), WriteDocument(state));
    SaveDocumentFile(dir.filePath("broken.qlm"), "1\r\nabc\r\n");

    auto* menu = window->findChild<QMenu*>("MnuFile");
    QAction* compare = window->findChild<QAction*>("mnuFileCompare");
    QVERIFY(compare && menu->actions().contains(compare));
    QCOMPARE(compare->text(), "Compare &Documents...");

    // The user picks the three files, then reads the table and closes it.
    QStringList headers, rows, cells;
    bool bold = false;
    std::string csv;
    QString spoken;
    const auto boxes = compareChosen("\"first.qlm\" \"broken.qlm\" \"second.qlm\"", [&](TfrmCompare* table) {
        auto* grid = table->findChild<QTableView*>("grdCompare");
        QAbstractItemModel* m = grid->model();
        for (int c = 0; c < m->columnCount(); ++c)
            headers << m->headerData(c, Qt::Horizontal).toString();
        for (int r = 0; r < m->rowCount(); ++r) {
            rows << m->headerData(r, Qt::Vertical).toString();
            cells << m->index(r, 0).data().toString() + "|" + m->index(r, 1).data().toString();
        }
        bold = m->index(1, 1).data(Qt::FontRole).value<QFont>().bold() &&
               !m->index(1, 0).data(Qt::FontRole).value<QFont>().bold();
        csv = table->csv();
        // Screen readers hear each value with its figure and its document.
        QAccessibleTableCellInterface* cell =
            QAccessible::queryAccessibleInterface(grid)->tableInterface()->cellAt(1, 1)->tableCellInterface();
        spoken = FirstHeaderName(cell->rowHeaderCells()) + "/" + FirstHeaderName(cell->columnHeaderCells());
    });
    QCOMPARE(boxes->texts.size(), 1);
    QVERIFY2(boxes->texts[0].startsWith("Cannot open broken.qlm: "), qPrintable(boxes->texts[0]));
    QCOMPARE(headers, QStringList({"first.qlm", "second.qlm"}));
    // Every figure but the highest payment of an adjustable rate, which neither document has.
    QCOMPARE(rows.size(), KeyFigureCount - 1);
    QVERIFY(!rows.contains("Highest Payment (Adjustable Rate)"));
    QCOMPARE(rows.front(), "Loan Amount");
    QCOMPARE(rows[1], "Interest Rate");
    // The loan estimate's rows, filled from the closing costs of each document.
    const int in5 = int(rows.indexOf("In 5 Years: Total Paid"));
    QVERIFY(in5 > 0);
    QCOMPARE(rows.mid(in5 - 1, 4),
             QStringList({"Annual Percentage Rate (APR)", "In 5 Years: Total Paid",
                          "In 5 Years: Principal Paid Off", "Total Interest Percentage (TIP)"}));
    QWidget& ecc = *window->page(CalcId::ECC);
    QCOMPARE(cells[in5 + 2], FieldText(ecc, "edtEccCTip") + "|" + FieldText(ecc, "edtEccCTip"));
    QCOMPARE(cells[0], "$100,000.00|$100,000.00");
    QCOMPARE(cells[1], "8.7500%|7.5000%");
    QVERIFY(bold);  // the lower rate
    QCOMPARE(spoken, "Interest Rate/second.qlm");
    const std::string expectedStart = "Figure,first.qlm,second.qlm\r\nLoan Amount,100000.00,100000.00\r\n";
    QCOMPARE(QString::fromStdString(csv.substr(0, expectedStart.size())),
             QString::fromStdString(expectedStart));
}

namespace {

// The document's text with its last schedule row changed by `change`.
std::string WithLastRow(CalculatorState& state, const std::function<std::string(std::string)>& change) {
    std::string text = WriteDocument(state);
    const size_t end = text.rfind("\r\n", text.size() - 3);
    const std::string last = text.substr(end + 2, text.size() - end - 4);
    return text.substr(0, end + 2) + change(last) + "\r\n";
}

}  // namespace

// A document that opens in the window is compared, whatever its last row holds, with the figures
// opening it gives (its schedule made again from its loan); one that cannot be read is named while
// the others show; names with markup show as they are.
void TestCompareDocuments::oddDocumentsAreNamedAndNamesStayPlain() {
    CalculatorState& state = window->state();
    QVERIFY(HasSchedule(state.amort));
    SaveDocumentFile(dir.filePath("<h1>first.qlm"), WriteDocument(state));
    // The last row ends after its interest (its totals and balance are gone).
    const std::string cut = WithLastRow(state, [](std::string row) {
        size_t blank = 0;
        for (int words = 0; words < 5; ++words)
            blank = row.find(' ', blank) + 1;
        return row.substr(0, blank);
    });
    SaveDocumentFile(dir.filePath("cut.qlm"), cut);
    CalculatorState opened = state;
    OpenDocumentText(opened, cut);  // the window opens it
    const std::string month = WithLastRow(state, [](std::string row) {
        const size_t year = row.find(' ', row.find(' ') + 1);
        return row.insert(row.find(' ', year + 1), "x");  // "Mar 2030x"
    });
    SaveDocumentFile(dir.filePath("<i>month.qlm"), month);

    QStringList headers, cells;
    const auto boxes =
        compareChosen("\"<h1>first.qlm\" \"cut.qlm\" \"<i>month.qlm\"", [&](TfrmCompare* table) {
            QAbstractItemModel* m = table->findChild<QTableView*>("grdCompare")->model();
            for (int c = 0; c < m->columnCount(); ++c)
                headers << m->headerData(c, Qt::Horizontal).toString();
            for (int r = 0; r < m->rowCount(); ++r)
                cells << m->index(r, 0).data().toString() + "|" + m->index(r, 1).data().toString();
        });
    QCOMPARE(boxes->texts.size(), 1);
    QVERIFY2(boxes->texts[0].startsWith("Cannot open <i>month.qlm: line "), qPrintable(boxes->texts[0]));
    QCOMPARE(boxes->formats[0], Qt::PlainText);
    QCOMPARE(headers, QStringList({"<h1>first.qlm", "cut.qlm"}));
    QCOMPARE(cells[0], "$100,000.00|$100,000.00");
    // The cut row is made again: the total interest is the first document's.
    QVERIFY(!cells[4].startsWith("|"));
    QCOMPARE(cells[4].section('|', 1, 1), cells[4].section('|', 0, 0));
}

QTEST_MAIN(TestCompareDocuments)
#include "tst_comparedocuments.moc"
