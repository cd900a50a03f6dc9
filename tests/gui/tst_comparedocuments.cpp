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

#include "GuiTestSupport.h"
#include "app/TfrmCompare.h"
#include "app/TfrmMain.h"
#include "calculators/CalculatorState.h"
#include "document/DocumentFile.h"
#include "document/DocumentText.h"

// "Compare Documents..." from the File menu: three documents chosen, one of them bad; the
// table, its marks and headers, and the CSV export.
class TestCompareDocuments : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void threeDocumentsOneBad();

private:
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
    QTimer driver;
    connect(&driver, &QTimer::timeout, this, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* files = qobject_cast<QFileDialog*>(modal)) {
            files->setDirectory(dir.path());
            files->findChild<QLineEdit*>("fileNameEdit")
                ->setText("\"first.qlm\" \"broken.qlm\" \"second.qlm\"");
            static_cast<QDialog*>(files)->accept();
        } else if (auto* table = qobject_cast<TfrmCompare*>(modal)) {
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
            QAccessibleTableCellInterface* cell = QAccessible::queryAccessibleInterface(grid)
                                                      ->tableInterface()
                                                      ->cellAt(1, 1)
                                                      ->tableCellInterface();
            spoken =
                FirstHeaderName(cell->rowHeaderCells()) + "/" + FirstHeaderName(cell->columnHeaderCells());
            table->reject();
        }
    });
    driver.start(20);
    MessageBoxCatcher boxes;
    compare->trigger();
    driver.stop();

    QCOMPARE(boxes.texts.size(), 1);
    QVERIFY2(boxes.texts[0].startsWith("Cannot open broken.qlm: "), qPrintable(boxes.texts[0]));
    QCOMPARE(headers, QStringList({"first.qlm", "second.qlm"}));
    QCOMPARE(rows.size(), 10);
    QCOMPARE(rows.front(), "Loan Amount");
    QCOMPARE(rows[1], "Interest Rate");
    QCOMPARE(cells[0], "$100,000.00|$100,000.00");
    QCOMPARE(cells[1], "8.7500%|7.5000%");
    QVERIFY(bold);  // the lower rate
    QCOMPARE(spoken, "Interest Rate/second.qlm");
    const std::string expectedStart = "Figure,first.qlm,second.qlm\r\nLoan Amount,100000.00,100000.00\r\n";
    QCOMPARE(QString::fromStdString(csv.substr(0, expectedStart.size())),
             QString::fromStdString(expectedStart));
}

QTEST_MAIN(TestCompareDocuments)
#include "tst_comparedocuments.moc"
