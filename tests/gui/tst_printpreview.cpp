#include <QAction>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLabel>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "app/TfrmMain.h"
#include "calculators/Resets.h"
#include "core/BuildInfo.h"
#include "printing/ReportPrinting.h"
#include "printing/TfrmPreview.h"
#include "reports/ReportLayouts.h"

// The preview window's buttons and keys on a one-page and a many-page report, and Print from the
// main window: the report of the page in the modal preview, printed to the chosen printer.
class TestPrintPreview : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void onePageReport();
    void manyPagesButtonsAndKeys();
    void zoomKeepsExactlyOneButtonDisabled();
    void printFromTheWindowUsesTheOnePrinter();
    void opensAtTheTopOfPageOneOnThePdfsPages();

private:
    QString label() const { return preview->findChild<QLabel*>("Label1")->text(); }
    QPushButton* button(const char* name) const { return preview->findChild<QPushButton*>(name); }
    void key(int k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QTest::keyClick(preview->findChild<QGraphicsView*>()->viewport(), Qt::Key(k), m);
    }

    TfrmMain* window = nullptr;
    TfrmPreview* preview = nullptr;
    QPrinter* printer = nullptr;
};

void TestPrintPreview::init() {
    window = new TfrmMain;
    window->state().date = StartDateOf(2024, 3);
    window->ResetAllToSamples();
    printer = new QPrinter;
    preview = new TfrmPreview(*printer, window);
}

void TestPrintPreview::cleanup() {
    delete window;
    delete printer;
}

void TestPrintPreview::onePageReport() {
    preview->prepare(MortgageQualifierReport(window->state().mq), CurrentPageFrame(), nullptr);
    preview->show();
    QCOMPARE(preview->windowTitle(), QString("Print Preview - ") + BuildInfo::Caption);
    QCOMPARE(label(), "Page 1 of 1");
    QVERIFY(!button("bbPrev")->isEnabled());
    QVERIFY(!button("bbNext")->isEnabled());
    for (int k : {Qt::Key_End, Qt::Key_PageDown, Qt::Key_Home})
        key(k);
    QCOMPARE(label(), "Page 1 of 1");
}

void TestPrintPreview::manyPagesButtonsAndKeys() {
    preview->prepare(*AmortizationReport(window->state().amort), CurrentPageFrame(), nullptr);
    preview->show();
    const int n = preview->pageCount();
    QVERIFY(n > 2);
    const QString last = QString("Page %1 of %1").arg(n);
    QCOMPARE(label(), QString("Page 1 of %1").arg(n));
    QVERIFY(!button("bbPrev")->isEnabled());
    QVERIFY(button("bbNext")->isEnabled());
    QTest::mouseClick(button("bbNext"), Qt::LeftButton);
    QCOMPARE(label(), QString("Page 2 of %1").arg(n));
    QVERIFY(button("bbPrev")->isEnabled());
    key(Qt::Key_PageUp);
    QCOMPARE(label(), QString("Page 1 of %1").arg(n));
    key(Qt::Key_PageDown);
    QCOMPARE(label(), QString("Page 2 of %1").arg(n));
    key(Qt::Key_PageDown, Qt::ControlModifier);
    QCOMPARE(label(), last);
    QVERIFY(!button("bbNext")->isEnabled());
    key(Qt::Key_End);  // already there
    QCOMPARE(label(), last);
    // Ctrl with Shift is not Ctrl alone.
    key(Qt::Key_PageUp, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(label(), last);
    key(Qt::Key_Home);
    QCOMPARE(label(), QString("Page 1 of %1").arg(n));
    QVERIFY(!button("bbPrev")->isEnabled());
    key(Qt::Key_End);
    QCOMPARE(label(), last);
    key(Qt::Key_PageUp, Qt::ControlModifier);
    QCOMPARE(label(), QString("Page 1 of %1").arg(n));

    // The arrows scroll the page view by 50.
    preview->resize(500, 400);
    button("bbZoomIn")->click();
    QScrollBar* vertical = preview->findChild<QGraphicsView*>()->verticalScrollBar();
    const int top = vertical->value();
    key(Qt::Key_Down);
    QCOMPARE(vertical->value(), top + 50);
    key(Qt::Key_Up);
    QCOMPARE(vertical->value(), top);

    // Closing goes back to page 1 with the scroll bars at the start.
    key(Qt::Key_End);
    key(Qt::Key_Down);
    QTest::mouseClick(button("bbClose"), Qt::LeftButton);
    QVERIFY(!preview->isVisible());
    QCOMPARE(label(), QString("Page 1 of %1").arg(n));
    QCOMPARE(preview->currentPage(), 1);
    QCOMPARE(vertical->value(), 0);
}

void TestPrintPreview::zoomKeepsExactlyOneButtonDisabled() {
    preview->prepare(*AmortizationReport(window->state().amort), CurrentPageFrame(), nullptr);
    preview->show();
    auto disabled = [this] {
        QStringList names;
        for (const char* name : {"bbZoomOut", "bbZoom100", "bbZoomIn"})
            if (!button(name)->isEnabled())
                names << name;
        return names;
    };
    QCOMPARE(disabled(), QStringList{"bbZoom100"});
    for (const char* name : {"bbZoomOut", "bbZoomIn", "bbZoom100", "bbZoomIn"}) {
        button(name)->click();
        QCOMPARE(disabled(), QStringList{name});
    }
}

void TestPrintPreview::printFromTheWindowUsesTheOnePrinter() {
    ReportPrinting& printing = window->printing();
    QVERIFY(!printing.preview());  // start-up makes no printer and no preview
    window->gotoChosenCalculator(CalcId::Amort);
    QAction* print = window->findChild<QAction*>("MnuFilePrint");
    QVERIFY(print->isEnabled());
    QTemporaryDir dir;
    const QString out = dir.filePath("printed.pdf");
    printing.printer().setOutputFileName(out);
    QString shown;
    QTimer poll;
    connect(&poll, &QTimer::timeout, this, [&] {
        auto* modal = qobject_cast<TfrmPreview*>(QApplication::activeModalWidget());
        if (!modal)
            return;
        poll.stop();
        shown = modal->findChild<QLabel*>("Label1")->text();
        modal->findChild<QPushButton*>("bbPrint")->click();
    });
    poll.start(20);
    print->trigger();
    QVERIFY(shown.startsWith("Page 1 of "));
    QVERIFY(printing.preview());
    QCOMPARE(printing.printer().docName(), "Preview of Amortization Schedule");
    QVERIFY(QFileInfo(out).size() > 1000);

    // The main menu and the quick calculators print nothing.
    window->gotoChosenCalculator(CalcId::QC);
    QVERIFY(!print->isEnabled());
    printing.Print();  // returns at once: no modal window
}

// The preview opens at the top of page 1, and lays out the pages the exported PDF holds, on the
// same paper: the same rows on every page.
void TestPrintPreview::opensAtTheTopOfPageOneOnThePdfsPages() {
    ReportPrinting& printing = window->printing();
    window->gotoChosenCalculator(CalcId::Amort);
    QTemporaryDir dir;
    const QString exported = dir.filePath("exported.pdf");
    QVERIFY(printing.writePdf(exported));
    const QString printed = dir.filePath("printed.pdf");
    printing.printer().setOutputFileName(printed);
    int pages = 0, top = -1, pageTop = -1;
    QTimer poll;
    connect(&poll, &QTimer::timeout, this, [&] {
        auto* modal = qobject_cast<TfrmPreview*>(QApplication::activeModalWidget());
        if (!modal || !modal->isVisible())
            return;
        poll.stop();
        QApplication::processEvents();
        pages = modal->pageCount();
        auto* view = modal->findChild<QGraphicsView*>();
        top = view->verticalScrollBar()->value() - view->verticalScrollBar()->minimum();
        // The first page is the topmost page item; where its top edge shows in the view.
        QList<QGraphicsItem*> items = view->scene()->items(Qt::AscendingOrder);
        qreal first = 1e9;
        for (QGraphicsItem* item : items) {
            if (!item->parentItem())
                first = std::min(first, item->sceneBoundingRect().top());
        }
        pageTop = view->mapFromScene(QPointF(0, first)).y();
        modal->findChild<QPushButton*>("bbPrint")->click();
    });
    poll.start(20);
    printing.Print();
    QCOMPARE(top, 0);
    QVERIFY2(pageTop >= 0, qPrintable(QString::number(pageTop)));
    auto info = [](const QString& file) {
        QProcess p;
        p.start("pdfinfo", {file});
        p.waitForFinished();
        const QString text = QString::fromLocal8Bit(p.readAllStandardOutput());
        const QString count = QRegularExpression("Pages:\\s+(\\d+)").match(text).captured(1);
        const QString size = QRegularExpression("Page size:\\s+([^\\n]+)").match(text).captured(1);
        return QStringList{count, size};
    };
    // The payments that start each page.
    auto firstRows = [](const QString& file) {
        QProcess p;
        p.start("pdftotext", {"-layout", file, "-"});
        p.waitForFinished();
        QStringList rows;
        for (const QString& page : QString::fromLocal8Bit(p.readAllStandardOutput()).split('\f')) {
            const QRegularExpressionMatch m =
                QRegularExpression("\\n\\s*(\\d+)\\s+[A-Z][a-z]{2} \\d{4}").match(page);
            rows << m.captured(1);
        }
        return rows;
    };
    QCOMPARE(info(exported)[0], QString::number(pages));
    QCOMPARE(info(printed), info(exported));
    QCOMPARE(firstRows(printed), firstRows(exported));
}

QTEST_MAIN(TestPrintPreview)
#include "tst_printpreview.moc"
