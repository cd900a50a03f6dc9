#include <QAction>
#include <QApplication>
#include <QCategoryAxis>
#include <QChart>
#include <QClipboard>
#include <QFontMetricsF>
#include <QLabel>
#include <QLegend>
#include <QLineSeries>
#include <QMainWindow>
#include <QProcess>
#include <QRegularExpression>
#include <QScatterSeries>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QValueAxis>

#include <cmath>

#include "GuiTestSupport.h"
#include "app/DocumentCommands.h"
#include "app/TfrmMain.h"
#include "calculators/CalculatorModule.h"
#include "calculators/CalculatorState.h"
#include "document/DocumentFile.h"
#include "document/DocumentText.h"
#include "printing/ReportPrinting.h"
#include "reports/ReportLayouts.h"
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
    void prepaymentChartDrawnWithoutTyping();
    void refinancingSentenceFollowsTheFigures();
    void valuesUnderTheMouseInTheStatusBar();
    void copyAndSaveImage();
    void darkPalette();
    void axesLegendsAndCoveredLines();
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
    // A page and its chart are made on the page's first visit; a page made for a test's asking
    // holds its chart empty until it is shown.
    for (auto [id, name] : {std::pair{CalcId::Amort, "chtAmort"},
                            {CalcId::RC, "chtRC"},
                            {CalcId::RVB, "chtRVB"},
                            {CalcId::PPC, "chtPPC"}}) {
        QVERIFY2(!chart(name), name);
        window->page(id);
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

namespace {

// The pixels of the first picture of a PDF that are coloured, as a chart's lines are and its
// axes, grid and labels are not.
int ColouredPixels(const QString& pdf) {
    QTemporaryDir dir;
    QProcess extract;
    extract.start("pdfimages", {"-png", "-f", "1", "-l", "1", pdf, dir.filePath("image")});
    extract.waitForFinished();
    const QImage image(dir.filePath("image-000.png"));
    int coloured = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            coloured += image.pixelColor(x, y).hsvSaturation() > 120 ? 1 : 0;
    }
    return coloured;
}

}  // namespace

// The prepayment chart has its lines from the start, after Open and in the PDF, with nothing typed.
void TestCharts::prepaymentChartDrawnWithoutTyping() {
    delete window;
    WritePreferencesFile("[GeneralValues]\nDefaultValueSet=1\n");
    window = new TfrmMain;  // the start-up samples, never recalculated by a field
    ShowAndActivate(*window);
    window->gotoChosenCalculator(CalcId::PPC);
    QApplication::processEvents();
    ChartView* view = chart("chtPPC");
    QLineSeries* with = series(view, "With extra payment");
    QLineSeries* without = series(view, "Without extra payment");
    QVERIFY(with && without);
    QCOMPARE(with->count(), 239);  // from payment 0 to the new term, 238
    QCOMPARE(without->count(), 361);
    QCOMPARE(with->at(0).y(), 100000.0);

    QTemporaryDir dir;
    const QString pdf = dir.filePath("ppc.pdf");
    QVERIFY(window->printing().writePdf(pdf, QPageSize(QPageSize::Letter)));
    QVERIFY2(ColouredPixels(pdf) > 500, "the chart in the PDF has its lines");

    // A document of another loan, its results as an older program left them.
    PpcSheet& s = window->state().ppc;
    s.edtPPCAmountBorrowed = 50000;
    const QString document = dir.filePath("other.qlm");
    SaveDocumentFile(document, WriteDocument(window->state()));
    window->findChild<QAction*>("mnuResetAllSamples")->trigger();
    QVERIFY(window->documents().openDocument(document));
    QApplication::processEvents();
    QCOMPARE(series(view, "Without extra payment")->at(0).y(), 50000.0);
    QCOMPARE(FieldText(*window, "edtPPCPayment"), QString("$393.35"));
    QCOMPARE(FieldText(*window, "edtPPCNewTerm"),
             QString::number(series(view, "With extra payment")->count() - 1));
}

// The break-even month, its sentence, the chart's mark and the report say the same as the
// monthly figures, after typing and after resets alike.
void TestCharts::refinancingSentenceFollowsTheFigures() {
    window->gotoChosenCalculator(CalcId::RC);
    QApplication::processEvents();
    ChartView* view = chart("chtRC");
    auto* sentence = window->findChild<QLabel*>("lblRefiBreakEven");
    auto marks = [&] {
        for (QAbstractSeries* s : view->chart()->series()) {
            if (auto* marker = qobject_cast<QScatterSeries*>(s))
                return marker->isVisible() ? marker->count() : 0;
        }
        return 0;
    };
    auto reported = [&] {
        QStringList lines;
        const std::optional<Report> report = ReportOfPage(window->state(), CalcId::RC);
        for (const ReportElement& e : report->body) {
            QStringList cells;
            for (const ReportCell& c : e.cells)
                cells << c.text;
            lines << cells.join(' ');
        }
        return lines;
    };
    auto expect = [&](const QString& month, const QString& text, int marked) {
        QCOMPARE(FieldText(*window, "edtRefiBreakEven"), month);
        QCOMPARE(sentence->text(), text);
        QCOMPARE(marks(), marked);
        const QStringList report = reported();
        QVERIFY(report.contains("Break-Even Month " + month));
        QVERIFY(report.contains(text));
    };
    // The samples: no closing costs, and a new payment $3.68 dearer each month.
    const QString dearer =
        "The new payment is $3.68 more each month, so refinancing costs more from the first month.";
    QCOMPARE(FieldText(*window, "edtPaymentSaved"), QString("-$3.68"));
    expect("", dearer, 0);

    TypeAndLeave(*window, "edtNewTerm", "360");
    TypeAndLeave(*window, "edtRefiClosingCosts", "3000");
    expect("29",
           "The monthly savings pay back the closing costs in 29 months, before you sell in 240 months.", 1);

    MessageBoxCatcher boxes;
    window->findChild<QAction*>("mnuResetSamples")->trigger();
    QApplication::processEvents();
    expect("", dearer, 0);
    window->findChild<QAction*>("mnuResetAllZero")->trigger();
    QApplication::processEvents();
    expect("", "", 0);
    QVERIFY(series(view, "Net savings")->count() == 0);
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
    window->page(CalcId::PPC);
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

// Money in dollars with thousands separators, months marked by whole years, every legend name whole
// at the window's minimum size, and a balance line that equals the one without prepayments still
// seen under it, the latter dashed.
void TestCharts::axesLegendsAndCoveredLines() {
    window->resize(window->minimumSize());
    for (CalcId id : {CalcId::Amort, CalcId::RC, CalcId::RVB, CalcId::PPC}) {
        window->gotoChosenCalculator(id);
        QApplication::processEvents();
        const QString name = ModuleOf(id).pageName;
        ChartView* view = window->findChildren<ChartView*>().value(0);
        for (ChartView* v : window->findChildren<ChartView*>())
            view = v->isVisible() ? v : view;
        QVERIFY2(view && view->isVisible(), qPrintable(name));
        // Four names do not fit in one row of the narrow schedule chart: one a line under the
        // plot; the others keep their row.
        QLegend* legend = view->chart()->legend();
        const bool narrow = id == CalcId::Amort;
        QCOMPARE(legend->alignment(), narrow ? Qt::AlignLeft : Qt::AlignBottom);
        QVERIFY2(legend->geometry().height() >= (narrow ? 4 : 1) * QFontMetricsF(legend->font()).height(),
                 qPrintable(name));
        QVERIFY2(view->chart()->plotArea().bottom() < legend->geometry().top(), qPrintable(name));
        QVERIFY2(view->rect().contains(legend->geometry().toRect()), qPrintable(name));
        auto* money = qobject_cast<QCategoryAxis*>(view->chart()->axes(Qt::Vertical).value(0));
        QVERIFY2(money, qPrintable(name));
        for (const QString& label : money->categoriesLabels())
            QVERIFY2(QRegularExpression("^-?\\$\\d{1,3}(,\\d{3})*$").match(label).hasMatch(),
                     qPrintable(label));
    }
    window->gotoChosenCalculator(CalcId::Amort);
    QApplication::processEvents();
    ChartView* view = chart("chtAmort");
    QCOMPARE(
        qobject_cast<QCategoryAxis*>(view->chart()->axes(Qt::Vertical).value(0))->categoriesLabels().back(),
        QString("$200,000"));
    auto* months = qobject_cast<QValueAxis*>(view->chart()->axes(Qt::Horizontal).value(0));
    QCOMPARE(months->titleText(), QString("Month"));
    QCOMPARE(months->tickType(), QValueAxis::TicksDynamic);
    // Whole years of months, as many as the narrow chart has room for.
    QCOMPARE(std::fmod(months->tickInterval(), 12.0), 0.0);
    QCOMPARE(months->max(), 360.0);
    // About a label for every 60 pixels, three steps at the least, and the axis ends with the loan.
    QVERIFY(months->max() / months->tickInterval() <= std::max((view->width() - 90) / 60.0, 3.0) + 1);
    // No prepayments: the two balances are one line, the one without prepayments dashed over it.
    QCOMPARE(series(view, "Balance")->points(), series(view, "Without prepayments")->points());
    QCOMPARE(series(view, "Without prepayments")->pen().style(), Qt::DashLine);
    QCOMPARE(series(view, "Balance")->pen().style(), Qt::SolidLine);
    QTest::mouseClick(window->findChild<QWidget*>("btnAnnualMonthly"), Qt::LeftButton);
    QApplication::processEvents();
    auto* years = qobject_cast<QValueAxis*>(view->chart()->axes(Qt::Horizontal).value(0));
    QCOMPARE(years->titleText(), QString("Year"));
    QCOMPARE(std::fmod(years->tickInterval(), 1.0), 0.0);
    QCOMPARE(series(view, "Without prepayments")->pen().style(), Qt::DashLine);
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
