#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "calculators/CalculatorModule.h"
#include "calculators/CalculatorState.h"
#include "calculators/Resets.h"
#include "calculators/amort/AmortCalculations.h"
#include "calculators/ecc/EccCalculations.h"
#include "core/NumberText.h"
#include "reports/GridCsv.h"
#include "reports/ReportLayouts.h"
#include "reports/ReportRenderer.h"

// Every report rendered to PDF and read back with pdftotext: titles, values in their text forms,
// the page frame, page breaks of the long schedule, and the CSV of the grids.
class TestReports : public QObject {
    Q_OBJECT
private slots:
    void init();
    void everyPageHasItsReport_data();
    void everyPageHasItsReport();
    void modulesSayWhatPrints();
    void scheduleBreaksBetweenRowsWithHeaderOnEveryPage();
    void annualScheduleAndNoScheduleNoReport();
    void loanSpreadTitlesAndHeader_data();
    void loanSpreadTitlesAndHeader();
    void qualifierPrintsRatiosAndRates();
    void closingCostsPercentsAndTotals_data();
    void closingCostsPercentsAndTotals();
    void closingCostsPrintTheLoanEstimate();
    void closingCostsFitTheirPage_data();
    void closingCostsFitTheirPage();
    void noPageOfHeadingsAlone();
    void prepaymentRefinancingAndProceeds();
    void picturesAreFilledOrTakeNoSpace();
    void a4HasItsOwnPaper();
    void scheduleCsvSumsToTheTotals();
    void csvQuotesAndPlainNumbers();
    void adjustableRateInTheReportsAndCsv();

private:
    CalculatorState s;
};

namespace {

const PageFrame Frame{"Quillmere, 2.0.03", "https://www.example.com/",
                      QDateTime(QDate(2024, 3, 9), QTime(14, 5))};

QByteArray Pdf(const Report& r, const ReportPictures* pictures = nullptr,
               QPageSize paper = QPageSize(QPageSize::Letter)) {
    return RenderPdf(r, Frame, paper, pictures);
}

QString Run(const QString& tool, const QStringList& args, const QByteArray& pdf) {
    QTemporaryDir dir;
    const QString path = dir.filePath("r.pdf");
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(pdf) != pdf.size())
        return {};
    f.close();
    QProcess p;
    p.start(tool, QStringList(args) << path << (tool == "pdftotext" ? QStringList{"-"} : QStringList{}));
    p.waitForFinished(20000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The text with runs of blanks made one blank, so checks do not depend on column positions.
QString PdfText(const QByteArray& pdf) {
    return Run("pdftotext", {"-layout"}, pdf).replace(QRegularExpression("[ \\t]+"), " ");
}

int PdfPages(const QByteArray& pdf) {
    const QRegularExpressionMatch m = QRegularExpression("Pages:\\s+(\\d+)").match(Run("pdfinfo", {}, pdf));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

QString Text(const Report& r) {
    return PdfText(Pdf(r));
}

}  // namespace

void TestReports::init() {
    s = CalculatorState{};
    s.date = StartDateOf(2024, 3);
    ResetAllToSamples(s);
}

void TestReports::everyPageHasItsReport_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("previewTitle");
    QTest::addColumn<QString>("value");
    QTest::newRow("MQ") << int(CalcId::MQ) << "Mortgage Qualifier"
                        << "Preview of Mortgage Qualifier"
                        << "Co-Borrower";
    QTest::newRow("LS") << int(CalcId::LS) << "Chart of Monthly Payments"
                        << "Preview of Loan Spread Calculations"
                        << "Loan Amounts incremented by $1000";
    QTest::newRow("Amort") << int(CalcId::Amort) << "Loan Amortization Schedule"
                           << "Preview of Amortization Schedule"
                           << "Payment Amount: $786.70";
    QTest::newRow("ECC")
        << int(CalcId::ECC) << "Estimated Closing Costs"
        << "Preview of Estimated Closing Costs"
        << "TOTAL BUYER PAID FUNDS TO CLOSE $32,946.81";  // at the preferences' ratios, 28/36
    QTest::newRow("RC") << int(CalcId::RC) << "Refinancing"
                        << "Preview of Refinancing"
                        << "TOTAL SAVED";
    QTest::newRow("RVB") << int(CalcId::RVB) << "Rent vs. Buy Comparison"
                         << "Preview of Rent vs. Buy Worksheet"
                         << "Effective Gain of Owning vs. Renting:";
    QTest::newRow("BW") << int(CalcId::BW) << "Biweekly Mortgage Payments"
                        << "Preview of Biweekly Mortgage Payments"
                        << "Your Savings in Time and Interest by Making Biweekly Payments";
    QTest::newRow("PPC") << int(CalcId::PPC) << "Mortgage Prepayment Results"
                         << "Preview of Mortgage Prepayment Results"
                         << "Amount Saved by Prepaying";
    QTest::newRow("HSP") << int(CalcId::HSP) << "Home Seller's Proceeds"
                         << "Preview of Home Seller Proceeds"
                         << "What's the Net Gain After the Sale?";
}

void TestReports::everyPageHasItsReport() {
    QFETCH(int, page);
    QFETCH(QString, title);
    QFETCH(QString, previewTitle);
    QFETCH(QString, value);
    const std::optional<Report> r = ReportOfPage(s, CalcId(page));
    QVERIFY(r);
    QCOMPARE(r->title, title);
    QCOMPARE(r->previewTitle, previewTitle);
    const QString text = Text(*r);
    QVERIFY2(text.startsWith(" " + title + "\n") || text.startsWith(title + "\n"), qPrintable(text.left(80)));
    QVERIFY2(text.contains(value), qPrintable(text));
    // The common frame.
    QVERIFY(text.contains("Quillmere, 2.0.03 Printed at 3/9/2024 2:05:00 PM"));
    QVERIFY(text.contains("https://www.example.com/"));
    QVERIFY(
        text.contains("NOTE: While effort was made to ensure the accuracy of these calculations, there is NO "
                      "WARRANTY, expressed or implied, for the accuracy or\n"));
    QVERIFY(text.contains("Please consult your own qualified advisor before making financial decisions."));
    QCOMPARE(text.contains("Page 1"), CalcId(page) == CalcId::Amort);
}

void TestReports::scheduleBreaksBetweenRowsWithHeaderOnEveryPage() {
    const std::optional<Report> r = AmortizationReport(s.amort);
    QVERIFY(r);
    const QByteArray pdf = Pdf(*r);
    const int pages = PdfPages(pdf);
    QCOMPARE(pages, ReportRenderer(*r, Frame).pageCount(QSizeF(612 - 72, 792 - 72)));
    QVERIFY(pages >= 5);
    const QString text = PdfText(pdf);
    QCOMPARE(text.count("Loan Amortization Schedule"), pages);
    QCOMPARE(text.count("Loan Amount: $100,000.00 Interest Rate: 8.7500%"), pages);
    QCOMPARE(text.count("Number of Payments: 360 Payment Amount: $786.70"), pages);
    QCOMPARE(text.count("PMT Month Principal Interest Total Principal Total Interest Prepayment BALANCE"),
             pages);
    for (int p = 1; p <= pages; ++p)
        QVERIFY(text.contains(QString("Page %1 https://www.example.com/\n").arg(p)));
    QVERIFY(text.contains("\n 1 Mar 2024 $57.53 $729.17 $57.53 $729.17 $0.00 $99,942.47\n"));
    const std::vector<std::string>& last = s.amort.grdAmortization.back();
    QVERIFY(text.contains(QString::fromStdString(" 360 " + last[1] + " " + last[2])));
    // Every row once, none lost at a page break.
    for (int pmt : {1, 50, 51, 52, 100, 200, 359, 360})
        QCOMPARE(text.count(QRegularExpression(QString("\\n %1 [A-Z][a-z]{2} \\d{4} ").arg(pmt))), 1);
    // The totals once, after the last row: the final payment takes the balance left.
    QVERIFY(text.contains(" 360 Feb 2054 $781.97 $5.70 $100,000.00 $183,212.97 $0.00 $0.00\n"));
    const QString totals =
        "Payments Total Principal Total Interest Total Prepayments Final Payment\n"
        " 360 $100,000.00 $183,212.97 $0.00 $787.67\n";
    QCOMPARE(text.count(totals), 1);
    QVERIFY(text.indexOf(totals) > text.indexOf(" 360 Feb 2054"));
}

void TestReports::annualScheduleAndNoScheduleNoReport() {
    s.amort.annualShown = true;
    std::optional<Report> annual = ReportOfPage(s, CalcId::Amort);
    QVERIFY(annual);
    QCOMPARE(annual->title, "Annual Amortization Schedule");
    const QString text = Text(*annual);
    QVERIFY2(text.contains("Principal Paid Interest Paid Total Paid Balance at\n Year Period During Period "
                           "During Period During Period Year End\n"),
             qPrintable(text.left(600)));
    const std::vector<std::string>& first = s.amort.grdAnnualAmortization.front();
    QVERIFY(text.contains(QString::fromStdString(" 1 " + first[1] + " " + first[2] + " " + first[3] + " " +
                                                 first[4] + " " + first[5] + "\n")));
    QCOMPARE(first[5], std::string("$99,405.42"));
    QVERIFY(
        text.contains(QRegularExpression(" 31 Jan - Feb 2054 \\$1,557.31 \\$17.06 \\$1,574.37 \\$0.00\n")));
    QCOMPARE(annual->body.size(), s.amort.grdAnnualAmortization.size() + 2);  // rows, a gap, the chart

    s.amort.grdAmortization.front().front().assign(1, '2');
    s.amort.annualShown = false;
    QVERIFY(!ReportOfPage(s, CalcId::Amort));
    s.amort.grdAmortization.clear();
    QVERIFY(!AmortizationReport(s.amort));
    QVERIFY(!ReportOfPage(s, CalcId::QC));
    QVERIFY(!ReportOfPage(s, CalcId::Menu));
}

// Print, the export menu items and --pdf follow the modules: a module says it prints exactly when
// its page has a report of the samples, and exports a CSV exactly when its page has one.
void TestReports::modulesSayWhatPrints() {
    for (const CalculatorModule& module : Modules()) {
        QVERIFY2(ReportOfPage(s, module.id).has_value() == module.printed, module.pageName);
        QVERIFY2(CsvOfPage(s, module.id).has_value() == module.exportsCsv, module.pageName);
    }
}

void TestReports::loanSpreadTitlesAndHeader_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("payments") << 0 << "Chart of Monthly Payments"
                              << QStringList{"Loan Amount: $100,000.00", "Interest Rate: 8.75%",
                                             "Term: 360 months", "Loan Amounts incremented by $1000",
                                             "Interest Rates incremented by 1/2%"};
    QTest::newRow("loans") << 1 << "Chart of Loan Amounts"
                           << QStringList{"Term: 360 months", "Payment: $786.70",
                                          "Payment Amounts incremented by $75"};
    QTest::newRow("rates") << 2 << "Chart of Interest Rates"
                           << QStringList{"Loan Amount: $100,000.00", "Payment: $786.70",
                                          "Payment Amounts incremented by $75"};
    QTest::newRow("terms") << 3 << "Chart of Terms in Months"
                           << QStringList{"Interest Rate: 8.75%", "Payment: $786.70",
                                          "Loan Amounts incremented by $1000"};
    QTest::newRow("none") << -1 << "" << QStringList{};
}

void TestReports::loanSpreadTitlesAndHeader() {
    QFETCH(int, mode);
    QFETCH(QString, title);
    QFETCH(QStringList, lines);
    s.ls.edtLoan = 100000;
    s.ls.edtInterest = 8.75;
    s.ls.edtTerm = 360;
    s.ls.edtPayment = 786.70;
    s.ls.LoanSpreadMode = mode;
    const Report r = LoanSpreadReport(s.ls);
    QCOMPARE(r.title, title);
    const QString text = Text(r);
    for (const QString& line : lines)
        QVERIFY2(text.contains(line), qPrintable(line + "\n" + text));
    QCOMPARE(text.contains("Total Interest Paid:"), mode >= 0);
    // The heading row of the grid is the first detail line, then every other row.
    QCOMPARE(r.body.size(), s.ls.grdLS.size());
    QVERIFY(text.contains(QString::fromStdString(s.ls.grdLS[0][1]).trimmed()));
    QVERIFY(text.contains(QString::fromStdString(s.ls.grdLS.back()[7]).trimmed()));
}

void TestReports::qualifierPrintsRatiosAndRates() {
    const QString text = Text(MortgageQualifierReport(s.mq));
    QVERIFY(text.contains("Qualifying Ratios: 28 36\n"));
    QVERIFY(text.contains("Your Ratios: 19 36\n"));
    QVERIFY(text.contains(" 7.5% 30 "));
    QVERIFY(text.contains(" 7.25% 20 "));
    QVERIFY(text.contains(" 7% 15 "));
    QVERIFY(text.contains("Estimated Monthly Property Taxes:"));
    QVERIFY(text.contains("criteria to qualify for monthly payments and/or loan amounts"));
}

void TestReports::closingCostsPercentsAndTotals_data() {
    QTest::addColumn<double>("downPercent");
    QTest::addColumn<double>("origination");
    QTest::addColumn<double>("sellerPaid");
    QTest::addColumn<QString>("downText");
    QTest::addColumn<QString>("originationText");
    QTest::newRow("a fifth, no points") << 20.0 << 0.0 << 0.0 << "Down Payment 20%"
                                        << "Origination Fee 0%";
    QTest::newRow("a third, 1.5 points") << 100.0 / 3 << 1.5 << 500.0 << "Down Payment 33.3%"
                                         << "Origination Fee 1.5%";
}

void TestReports::closingCostsPercentsAndTotals() {
    QFETCH(double, downPercent);
    QFETCH(double, origination);
    QFETCH(double, sellerPaid);
    QFETCH(QString, downText);
    QFETCH(QString, originationText);
    s.ecc.edtEccDownPaymentPercent = downPercent;
    s.ecc.edtEccOriginationPoints = origination;
    s.ecc.edtSellerPaid = sellerPaid;
    Recalculate(s.ecc, s.prefs);
    const QString text = Text(ClosingCostsReport(s.ecc));
    QVERIFY2(text.contains(downText), qPrintable(text));
    QVERIFY(text.contains(originationText));
    QVERIFY(text.contains("Association Fee"));
    QVERIFY(text.contains("Booklet which you must receive at closing."));
    const QRegularExpression totals(
        "TOTAL FUNDS TO CLOSE (\\S+)\\n.*TOTAL BUYER PAID FUNDS TO CLOSE (\\S+)\\n",
        QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch m = totals.match(text);
    QVERIFY(m.hasMatch());
    const double funds = ChangeCurrencyStringToFloat(m.captured(1).toStdString());
    const double buyer = ChangeCurrencyStringToFloat(m.captured(2).toStdString());
    QCOMPARE(funds - buyer, sellerPaid);
    // The page's cash required at closing is the printed total the buyer brings.
    QCOMPARE(m.captured(2), QString::fromStdString(MoneyText(s.ecc.edtEccCCashRequiredToClose)));
}

// With 10 % down the estimate prints the APR with PMI, "In 5 Years", the total interest
// percentage and the two ranges of projected payments as the page holds them, on one page.
void TestReports::closingCostsPrintTheLoanEstimate() {
    s.ecc.edtEccDownPaymentPercent = 10;
    Recalculate(s.ecc, s.prefs);
    const Report r = ClosingCostsReport(s.ecc);
    const QByteArray pdf = Pdf(r);
    QCOMPARE(PdfPages(pdf), 1);
    const QString text = PdfText(pdf);
    auto field = [](const MaskedValue& v) { return QString::fromStdString(v.text()); };
    QVERIFY2(text.contains("Annual Percentage Rate (APR) " + field(s.ecc.edtEccCAPR) + "\n"),
             qPrintable(text));
    QVERIFY(text.contains("Total Interest Percentage (TIP) " + field(s.ecc.edtEccCTip) + "\n"));
    QVERIFY(text.contains("In 5 Years: Total Paid " + field(s.ecc.edtEccCIn5Paid) + "\n"));
    QVERIFY(text.contains("In 5 Years: Principal Paid Off " + field(s.ecc.edtEccCIn5Principal) + "\n"));
    QVERIFY(text.contains("PROJECTED PAYMENTS\n"));
    QVERIFY(text.contains(
        "Principal & Interest Mortgage Insurance Estimated Escrow Estimated Total Monthly Payment\n"));
    QCOMPARE(s.ecc.grdEccProjected.size(), size_t(2));
    for (const std::vector<std::string>& range : s.ecc.grdEccProjected) {
        QStringList cells;
        for (const std::string& cell : range)
            cells << QString::fromStdString(cell);
        QVERIFY2(text.contains(cells.join(' ') + "\n"), qPrintable(cells.join(' ')));
    }
    // The sentence on when PMI ends, whole, in lines of its own.
    QVERIFY(QString(text).replace('\n', ' ').contains(QString::fromStdString(s.ecc.lblEccPmiEnd)));
}

void TestReports::closingCostsFitTheirPage_data() {
    QTest::addColumn<int>("paper");
    QTest::newRow("Letter") << int(QPageSize::Letter);
    QTest::newRow("A4") << int(QPageSize::A4);
}

// Every word of the estimate, its long PMI sentence and the ratio notes included, lies within the
// printable width, and the sentence is there whole (over several lines).
void TestReports::closingCostsFitTheirPage() {
    QFETCH(int, paper);
    s.ecc.edtEccDownPaymentPercent = 10;
    Recalculate(s.ecc, s.prefs);
    const QString sentence = QString::fromStdString(s.ecc.lblEccPmiEnd);
    QVERIFY2(sentence.startsWith("PMI may be cancelled on request after payment "), qPrintable(sentence));
    const QPageSize size{QPageSize::PageSizeId(paper)};
    const QByteArray pdf = Pdf(ClosingCostsReport(s.ecc), nullptr, size);
    const double width = size.size(QPageSize::Point).width();
    const QString boxes = Run("pdftotext", {"-bbox"}, pdf);
    const QRegularExpression word(
        "<word xMin=\"([\\d.]+)\" yMin=\"[\\d.]+\" xMax=\"([\\d.]+)\"[^>]*>([^<]*)<");
    QStringList outside;
    int words = 0;
    for (QRegularExpressionMatchIterator it = word.globalMatch(boxes); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        ++words;
        if (m.captured(1).toDouble() < 36 - 0.5 || m.captured(2).toDouble() > width - 36 + 0.5)
            outside << m.captured(3);
    }
    QVERIFY(words > 200);
    QVERIFY2(outside.isEmpty(), qPrintable(outside.join(' ')));
    QVERIFY(PdfText(pdf).simplified().contains(sentence));
    QVERIFY(PdfText(pdf).contains("Your Calculated"));
}

// A page holds rows under its column titles, or something besides headings: a gap or a picture
// that would open a page is left out, and the totals go over with the last row they add up.
void TestReports::noPageOfHeadingsAlone() {
    Report r;
    r.title = "Rows";
    r.pageHeader.push_back(Line({Cell("Loan", 0, 1)}));
    r.tableHeader.push_back(Line({Cell("HEADINGS", 0, 1)}));
    auto row = [](int n) {
        ReportElement e = Line({Cell(QString("row %1").arg(n), 0, 1)});
        e.tableRow = true;
        return e;
    };
    const QSizeF area(612 - 72, 792 - 72);
    // As many rows as fill one page.
    int rows = 0;
    while (ReportRenderer(r, Frame).pageCount(area) == 1) {
        r.body.push_back(row(++rows));
    }
    r.body.pop_back();
    --rows;
    QCOMPARE(ReportRenderer(r, Frame).pageCount(area), 1);

    Report gap = r;
    gap.body.push_back(Gap(40));
    gap.body.push_back(Picture("unknown", 200));  // nobody fills it: no space
    QCOMPARE(ReportRenderer(gap, Frame).pageCount(area), 1);

    Report totals = r;
    totals.body.back().keepWithNext = true;
    totals.body.push_back(Line({Cell("TOTALS", 0, 1)}));
    const QString text = PdfText(Pdf(totals));
    const QStringList pages = text.split('\f', Qt::SkipEmptyParts);
    QCOMPARE(pages.size(), 2);
    QVERIFY2(pages[1].contains(QString("HEADINGS\nrow %1\nTOTALS").arg(rows)), qPrintable(pages[1]));
    QCOMPARE(text.count("HEADINGS"), 2);

    Report chart = r;
    chart.body.push_back(Picture("chart", 300));
    struct Chart : ReportPictures {
        bool hasPicture(const QString&) const override { return true; }
        void paintPicture(const QString&, QPainter& painter, const QRectF& target) const override {
            painter.drawText(target, Qt::AlignCenter, "THE CHART");
        }
    } pictures;
    const QString charted = PdfText(Pdf(chart, &pictures));
    const QStringList chartPages = charted.split('\f', Qt::SkipEmptyParts);
    QCOMPARE(chartPages.size(), 2);
    QVERIFY(chartPages[1].contains("THE CHART"));
    QVERIFY(!chartPages[1].contains("HEADINGS"));
    QVERIFY(chartPages[1].contains("Loan"));
}

void TestReports::prepaymentRefinancingAndProceeds() {
    s.ppc.edtPPCInterest = 8.75;
    s.ppc.edtPPCExtraAmount = 100;
    s.ppc.edtPPCFromPmt = 12;
    s.ppc.edtPPCToPmt = 24;
    s.ppc.selection = PpcSheet::PrepaymentSelection::Range;
    QString text = Text(PrepaymentReport(s.ppc));
    QVERIFY(
        text.contains("Based upon your prepayment amount of $100.00, applied to payments 12 through 24,\n"));
    QVERIFY(text.contains("8.750%"));
    s.ppc.selection = PpcSheet::PrepaymentSelection::Single;
    QCOMPARE(PrepaymentDescription(s.ppc), "$100.00, applied to payment 12,");

    s.rc.sellMonths = 60;
    s.rc.edtMonthsUntilSell = 99;  // typed after the last calculation: the sentence keeps 60
    text = Text(RefinancingReport(s.rc));
    QVERIFY(text.contains("If you sell in 60 months, your new loan will save you money as indicated below."));
    QVERIFY(text.contains("Months Until You Plan To Sell 99"));

    s.hsp.edtHSPTransferTaxPercent = 2;
    text = Text(SellersProceedsReport(s.hsp));
    QVERIFY(text.contains("Transfer Taxes: 2%\n"));
    QVERIFY(text.contains("\"What will I have when the deal is complete?\""));
    QVERIFY(text.contains("Estimated Closing Month: " + QString::fromStdString(s.hsp.cbHSPClosingMonth)));
}

namespace {

class OnePicture : public ReportPictures {
public:
    bool hasPicture(const QString& name) const override { return name == "chtRVB"; }
    void paintPicture(const QString& name, QPainter& painter, const QRectF& target) const override {
        painted << name;
        heights << target.height() / painter.device()->logicalDpiY() * 72;
        painter.drawText(target, Qt::AlignCenter, "CHART OF " + name);
    }
    mutable QStringList painted;
    mutable QList<double> heights;
};

}  // namespace

void TestReports::picturesAreFilledOrTakeNoSpace() {
    OnePicture chart;
    const Report rvb = RentVersusBuyReport(s.rvb);
    QVERIFY(PdfText(Pdf(rvb, &chart)).contains("CHART OF chtRVB"));
    QCOMPARE(chart.painted, QStringList{"chtRVB"});
    QCOMPARE(qRound(chart.heights.front()), 220);
    // A picture nobody fills is left out, and never asked to paint.
    const QString text = PdfText(Pdf(*AmortizationReport(s.amort), &chart));
    QVERIFY(!text.contains("CHART OF"));
    QCOMPARE(chart.painted.size(), 1);
}

void TestReports::a4HasItsOwnPaper() {
    const QByteArray pdf = Pdf(*AmortizationReport(s.amort), nullptr, QPageSize(QPageSize::A4));
    QVERIFY(Run("pdfinfo", {}, pdf).contains("595 x 842 pts (A4)"));
    QVERIFY(Run("pdfinfo", {}, Pdf(*AmortizationReport(s.amort))).contains("612 x 792 pts (letter)"));
}

void TestReports::scheduleCsvSumsToTheTotals() {
    const std::string csv = MonthlyScheduleCsv(s.amort);
    const QStringList lines = QString::fromStdString(csv).split("\r\n", Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 361);
    QCOMPARE(lines[0], "PMT,Month,Principal,Interest,Total Principal,Total Interest,Prepayment,Balance");
    QCOMPARE(lines[1], "1,Mar 2024,57.53,729.17,57.53,729.17,0.00,99942.47");
    double principal = 0, interest = 0;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QStringList f = lines[i].split(',');
        QCOMPARE(f.size(), 8);
        principal += f[2].toDouble();
        interest += f[3].toDouble();
    }
    const QStringList last = lines.back().split(',');
    QCOMPARE(qRound64(principal * 100), qRound64(last[4].toDouble() * 100));
    QCOMPARE(qRound64(interest * 100), qRound64(last[5].toDouble() * 100));

    const QStringList annual =
        QString::fromStdString(AnnualScheduleCsv(s.amort)).split("\r\n", Qt::SkipEmptyParts);
    QCOMPARE(annual.size(), qsizetype(s.amort.grdAnnualAmortization.size() + 1));
    QCOMPARE(annual[0], "Year,Period,Principal Paid,Interest Paid,Total Paid,Year-End Balance");
    QVERIFY(annual.back().endsWith(",0.00"));
    const QStringList ls = QString::fromStdString(LoanSpreadCsv(s.ls)).split("\r\n", Qt::SkipEmptyParts);
    QCOMPARE(ls.size(), int(s.ls.grdLS.size()));
}

void TestReports::csvQuotesAndPlainNumbers() {
    const std::string csv =
        GridCsv({"a,b", "say \"hi\""}, {{"$1,234.56", "($5.00)"}, {"line\nbreak", "8.25%"}});
    QCOMPARE(csv, std::string("\"a,b\",\"say \"\"hi\"\"\"\r\n1234.56,-5.00\r\n\"line\nbreak\",8.25\r\n"));
}

// A 5/1 loan on its worst case: each row's rate in the schedule, the annual view and their CSV,
// and the Loan Estimate's rate table with the results after the totals.
void TestReports::adjustableRateInTheReportsAndCsv() {
    AmortSheet& a = s.amort;
    a.edtMortAmt = 200000;
    a.edtIRate = 6;
    a.cbAdjustable = true;
    a.cbArmPath = ArmPath::WorstCase;
    (void)Recalculate(a, s.prefs);
    const QString text = Text(*AmortizationReport(a));
    QVERIFY(text.contains(
        " Total Total\n PMT Month Principal Interest Principal Interest Prepayment BALANCE Rate\n"));
    QVERIFY(
        text.contains(QRegularExpression("\\n 60 Feb 2029 [^\\n]* 6.000%\\n 61 Mar 2029 [^\\n]* 8.000%\\n")));
    for (const char* line :
         {"Adjustable Interest Rate (AIR) Table\n", "Index + Margin Expected index 5.250% + 2.750%\n",
          "Minimum/Maximum Interest Rate 2.750%/11.000%\n", "First Change Beginning of payment 61\n",
          "Subsequent Changes Every 12 months after the first change\n",
          "Lifetime Limit 5.000% over the initial rate\n", "Highest Payment (Worst Case) $1,811.89\n",
          "First Paid at Payment # 85\n"})
        QVERIFY2(text.contains(line), line);
    QVERIFY(text.indexOf("Adjustable Interest Rate") > text.indexOf("Total Prepayments"));
    // The table and its results stand on one page.
    const qsizetype air = text.indexOf("Adjustable Interest Rate");
    QVERIFY(!text.mid(air, text.indexOf("On this path") - air).contains("Page "));

    const QStringList monthly =
        QString::fromStdString(MonthlyScheduleCsv(a)).split("\r\n", Qt::SkipEmptyParts);
    QVERIFY(monthly.front().endsWith(",Balance,Rate"));
    QVERIFY2(monthly[61].startsWith("61,Mar 2029,") && monthly[61].endsWith(",8.000"),
             qPrintable(monthly[61]));
    QVERIFY(monthly[85].endsWith(",11.000"));
    a.annualShown = true;
    const QString annual = Text(*ReportOfPage(s, CalcId::Amort));
    QVERIFY(annual.contains("Rate at\n"));
    QVERIFY(annual.contains(QRegularExpression("\\n 6 Jan - Dec 2029 [^\\n]* 8.000%\\n")));
    const QStringList years = QString::fromStdString(AnnualScheduleCsv(a)).split("\r\n", Qt::SkipEmptyParts);
    QVERIFY(years.front().endsWith(",Year-End Balance,Year-End Rate"));
    QVERIFY(years[6].endsWith(",8.000"));
}

QTEST_MAIN(TestReports)
#include "tst_reports.moc"
