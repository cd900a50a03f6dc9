#include <QAction>
#include <QApplication>
#include <QChart>
#include <QClipboard>
#include <QLineSeries>
#include <QMainWindow>
#include <QProcess>
#include <QScatterSeries>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

#include "GuiTestSupport.h"
#include "app/TfrmMain.h"
#include "calculators/CalculatorState.h"
#include "printing/ReportPrinting.h"
#include "widgets/ChartView.h"

// The charts through the real window: made on first show, following every recalculation, the
// values under the mouse in the status bar, the picture commands and the dark palette.
class TestCharts : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void viewsExistEmptyUntilShown();
    void amortChartFollowsTheSchedule();
    void refinancingMarksTheBreakEven();
    void valuesUnderTheMouseInTheStatusBar();
    void copyAndSaveImage();
    void darkPalette();
    void chartsInTheirReports_data();
    void chartsInTheirReports();

private:
    ChartView* chart(const char* name) const { return window->findChild<ChartView*>(name); }
    QLineSeries* series(ChartView* view, const QString& name) const;
    TfrmMain* window = nullptr;
};

void TestCharts::init() {
    window = new TfrmMain;
    ShowAndActivate(*window);
    MessageBoxCatcher boxes;
    window->findChild<QAction*>("mnuResetAllSamples")->trigger();
    QApplication::processEvents();
}

void TestCharts::cleanup() {
    delete window;
    window = nullptr;
}

QLineSeries* TestCharts::series(ChartView* view, const QString& name) const {
    for (QAbstractSeries* s : view->chart()->series()) {
        if (s->name() == name)
            return qobject_cast<QLineSeries*>(s);
    }
    return nullptr;
}

void TestCharts::viewsExistEmptyUntilShown() {
    for (const char* name : {"chtAmort", "chtRC", "chtRVB", "chtPPC"}) {
        ChartView* view = chart(name);
        QVERIFY2(view, name);
        QVERIFY2(!view->isBuilt(), name);
        QVERIFY(view->chart()->series().isEmpty());
    }
    window->gotoChosenCalculator(CalcId::RVB);
    QApplication::processEvents();
    QVERIFY(chart("chtRVB")->isBuilt());
    QVERIFY(!chart("chtAmort")->isBuilt());
}

void TestCharts::amortChartFollowsTheSchedule() {
    window->gotoChosenCalculator(CalcId::Amort);
    QApplication::processEvents();
    ChartView* view = chart("chtAmort");
    QLineSeries* balance = series(view, "Balance");
    QVERIFY(balance);
    const AmortSheet& s = window->state().amort;
    QCOMPARE(balance->count(), int(s.grdAmortization.size()) + 1);
    QCOMPARE(balance->at(0).y(), s.edtMortAmt.value());

    TypeAndLeave(*window, "edtMortAmt", "50000");
    QTest::mouseClick(window->findChild<QWidget*>("btnCalculate"), Qt::LeftButton);
    QApplication::processEvents();
    QCOMPARE(series(view, "Balance")->at(0).y(), 50000.0);

    // The annual view charts by loan year.
    QTest::mouseClick(window->findChild<QWidget*>("btnAnnualMonthly"), Qt::LeftButton);
    QApplication::processEvents();
    QCOMPARE(series(view, "Interest paid")->count(), int(s.grdAnnualAmortization.size()) + 1);
}

void TestCharts::refinancingMarksTheBreakEven() {
    window->gotoChosenCalculator(CalcId::RC);
    QApplication::processEvents();
    TypeAndLeave(*window, "edtNewTerm", "360");
    TypeAndLeave(*window, "edtRefiClosingCosts", "3000");
    const RcSheet& s = window->state().rc;
    ChartView* view = chart("chtRC");
    QScatterSeries* marker = nullptr;
    for (QAbstractSeries* series : view->chart()->series())
        marker = marker ? marker : qobject_cast<QScatterSeries*>(series);
    QVERIFY(marker);
    QVERIFY(!s.refiBreakEvenNever);
    QCOMPARE(marker->count(), 1);
    QCOMPARE(marker->at(0).x(), s.edtRefiBreakEven.value());
    QCOMPARE(FieldText(*window, "edtRefiBreakEven"), QString::fromStdString(s.edtRefiBreakEven.text()));
}

void TestCharts::valuesUnderTheMouseInTheStatusBar() {
    window->gotoChosenCalculator(CalcId::PPC);
    QApplication::processEvents();
    TypeAndLeave(*window, "edtPPCExtraAmount", "100");
    ChartView* view = chart("chtPPC");
    QVERIFY(view->isBuilt());
    const QRectF plot = view->chart()->plotArea();
    const QPoint inside = view->mapFromScene(view->chart()->mapToScene(plot.center()));
    QTest::mouseMove(view->viewport(), inside);
    QApplication::processEvents();
    const QString shown = window->statusBar()->currentMessage();
    QVERIFY2(shown.startsWith("Payment "), qPrintable(shown));
    QVERIFY2(shown.contains("With extra payment $"), qPrintable(shown));
    QCOMPARE(view->valuesAt(0),
             "Payment 0: With extra payment $100,000.00; Without extra payment $100,000.00");
}

void TestCharts::copyAndSaveImage() {
    window->gotoChosenCalculator(CalcId::RVB);
    QApplication::processEvents();
    ChartView* view = chart("chtRVB");
    view->copyImage();
    QVERIFY(!QApplication::clipboard()->image().isNull());
    QTemporaryDir dir;
    const QString file = dir.filePath("rvb.png");
    QVERIFY(view->saveImage(file));
    QImage saved(file);
    QCOMPARE(saved.size(), view->grab().size());
    QVERIFY(!view->saveImage(dir.filePath("missing/rvb.png")));
    QVERIFY(!chart("chtPPC")->picture(QSize(400, 300)).isNull());  // a chart never shown draws too
}

void TestCharts::darkPalette() {
    window->gotoChosenCalculator(CalcId::RVB);
    QApplication::processEvents();
    ChartView* view = chart("chtRVB");
    QCOMPARE(view->chart()->theme(), QChart::ChartThemeLight);
    QPalette dark = view->palette();
    dark.setColor(QPalette::Window, QColor(30, 30, 30));
    dark.setColor(QPalette::WindowText, Qt::white);
    view->setPalette(dark);
    QApplication::processEvents();
    QCOMPARE(view->chart()->theme(), QChart::ChartThemeDark);
    // Paper stays light.
    const QImage paper = view->picture(QSize(300, 200));
    QCOMPARE(paper.pixelColor(2, 2).lightness() > 200, true);
    QCOMPARE(view->chart()->theme(), QChart::ChartThemeDark);
}

void TestCharts::chartsInTheirReports_data() {
    QTest::addColumn<int>("page");
    QTest::newRow("Amort") << int(CalcId::Amort);
    QTest::newRow("RC") << int(CalcId::RC);
    QTest::newRow("RVB") << int(CalcId::RVB);
    QTest::newRow("PPC") << int(CalcId::PPC);
}

// The report's PDF holds the chart as a picture; the same report without pictures holds none.
void TestCharts::chartsInTheirReports() {
    QFETCH(int, page);
    window->gotoChosenCalculator(CalcId(page));
    QApplication::processEvents();
    if (CalcId(page) == CalcId::PPC)
        TypeAndLeave(*window, "edtPPCExtraAmount", "100");
    QTemporaryDir dir;
    auto images = [&](const QString& file) {
        QProcess list;
        list.start("pdfimages", {"-list", file});
        list.waitForFinished();
        return QString::fromLocal8Bit(list.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts).size() -
               2;
    };
    const QString with = dir.filePath("with.pdf");
    QVERIFY(window->printing().writePdf(with, QPageSize(QPageSize::Letter)));
    QCOMPARE(images(with), 1);
    window->printing().setPictures(nullptr);
    const QString without = dir.filePath("without.pdf");
    QVERIFY(window->printing().writePdf(without, QPageSize(QPageSize::Letter)));
    QCOMPARE(images(without), 0);
}

QTEST_MAIN(TestCharts)
#include "tst_charts.moc"
