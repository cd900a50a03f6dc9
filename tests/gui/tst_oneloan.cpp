#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QTest>

#include "GuiTestSupport.h"
#include "app/TfrmMain.h"
#include "reports/GridCsv.h"
#include "reports/ReportLayouts.h"

// One loan typed into every page that shows what it costs: the pages, their reports and the
// schedule's CSV show one interest total.
class TestOneLoan : public QObject {
    Q_OBJECT
private slots:
    void oneInterestTotalOnEveryPageAndReport();
};

namespace {

QStringList ReportTexts(const Report& r) {
    QStringList texts;
    for (const auto* part : {&r.pageHeader, &r.body})
        for (const ReportElement& e : *part)
            for (const ReportCell& c : e.cells)
                texts << c.text.trimmed();
    return texts;
}

}  // namespace

void TestOneLoan::oneInterestTotalOnEveryPageAndReport() {
    TfrmMain window;
    ShowAndActivate(window);
    MessageBoxCatcher boxes;
    window.findChild<QAction*>("mnuResetAllSamples")->trigger();
    QApplication::processEvents();

    // $786.7083 rounds up to the payment, so the last payment is the smaller: 360 level
    // payments would make $183,214.60 and the unrounded payment $183,213.98.
    struct Page {
        CalcId id;
        const char* loan;
        const char* rate;
        const char* term;
        const char* interest;
    };
    const Page pages[] = {
        {CalcId::LS, "edtLoan", "edtInterest", "edtTerm", "edtInterestPaid"},
        {CalcId::BW, "edtMortgageAmount", "edtMortgageInterest", "edtMortgagePeriods",
         "edtMortgageCostOfLoan"},
        {CalcId::Amort, "edtMortAmt", "edtIRate", "edtNumPmts", nullptr},
        {CalcId::PPC, "edtPPCAmountBorrowed", "edtPPCInterest", "edtPPCTerm", "edtPPCTotalInterest"},
    };
    const QString interest = "$183,211.38";
    for (const Page& page : pages) {
        window.gotoChosenCalculator(page.id);
        QApplication::processEvents();
        TypeAndLeave(window, page.loan, "100001");
        TypeAndLeave(window, page.rate, "8.75");
        TypeAndLeave(window, page.term, "360");
        QString shown;
        if (page.interest) {
            shown = FieldText(window, page.interest);
        } else {
            QTest::mouseClick(window.findChild<QAbstractButton*>("btnCalculate"), Qt::LeftButton);
            QApplication::processEvents();
            shown = window.findChild<QLabel*>("lblTotalInterest")->text();
        }
        QCOMPARE(shown, interest);
        const std::optional<Report> report = ReportOfPage(window.state(), page.id);
        QVERIFY(report);
        QVERIFY2(ReportTexts(*report).contains(interest), qPrintable(ReportTexts(*report).join('|')));
    }
    QVERIFY(boxes.texts.isEmpty());
    const QStringList csv =
        QString::fromStdString(MonthlyScheduleCsv(window.state().amort)).split('\n', Qt::SkipEmptyParts);
    QVERIFY2(csv.last().contains(",183211.38,"), qPrintable(csv.last()));
}

QTEST_MAIN(TestOneLoan)
#include "tst_oneloan.moc"
