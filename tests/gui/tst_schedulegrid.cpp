#include <QApplication>
#include <QHeaderView>
#include <QTableView>
#include <QTest>

#include "widgets/FittedColumns.h"
#include "widgets/StringTableModel.h"

// The grid of a sheet's cell texts: its counts follow the cells at each reload, and each column is
// as wide as its widest text although only the longest texts are measured.
class TestScheduleGrid : public QObject {
    Q_OBJECT
private slots:
    void countsFollowTheCellsAtReload();
    void columnsFitTheirWidestText_data();
    void columnsFitTheirWidestText();
};

void TestScheduleGrid::countsFollowTheCellsAtReload() {
    StringTableModel::Cells cells{{"1", "2"}};
    StringTableModel model(cells, {"A", "B", "C"});
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(model.columnCount(), 3);  // the headings count
    cells.push_back({"1", "2", "3", "4"});
    cells.push_back({"5"});
    model.reload();
    QCOMPARE(model.rowCount(), 3);
    QCOMPARE(model.columnCount(), 4);  // the longest row counts
    QCOMPARE(model.index(2, 3).data().toString(), QString());
    // Cells that shrank before the next reload are not read past their end.
    cells.resize(1);
    QCOMPARE(model.index(2, 0).data(), QVariant());
    model.reload();
    QCOMPARE(model.rowCount(), 1);
}

void TestScheduleGrid::columnsFitTheirWidestText_data() {
    QTest::addColumn<QStringList>("column");
    // The widest text is neither first nor last, nor always the longest by digits alone.
    QTest::newRow("money") << QStringList{"$1.00", "$1,000.00", "$999.99", "$100,000.00", "$5.00"};
    QTest::newRow("same length, other signs") << QStringList{"111.11", "($9.99)", "222.22"};
    QTest::newRow("letters") << QStringList{"iiiiii", "WWWWWW", "llllll"};
    QTest::newRow("empty cells") << QStringList{"", "Jan 2030", ""};
}

void TestScheduleGrid::columnsFitTheirWidestText() {
    QFETCH(QStringList, column);
    StringTableModel::Cells cells;
    for (const QString& text : column)
        cells.push_back({"1", text.toStdString()});
    StringTableModel model(cells, {"#", "Value"});
    QTableView grid;
    grid.setModel(&model);
    FittedColumns fitted(&grid, {});
    const QFontMetrics metrics = grid.fontMetrics();
    int widest = 0;
    for (const QString& text : column)
        widest = std::max(widest, metrics.horizontalAdvance(text));
    QVERIFY2(grid.columnWidth(1) >= widest, qPrintable(QString::number(grid.columnWidth(1))));
}

QTEST_MAIN(TestScheduleGrid)
#include "tst_schedulegrid.moc"
