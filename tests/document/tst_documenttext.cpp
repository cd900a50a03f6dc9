#include <QTest>

#include <string>
#include <vector>

#include "calculators/CalculatorModule.h"
#include "calculators/CalculatorState.h"
#include "calculators/PreferredValues.h"
#include "calculators/amort/AmortCalculations.h"
#include "calculators/ecc/EccCalculations.h"
#include "calculators/ls/LsCalculations.h"
#include "core/MaskedValue.h"
#include "core/NumberText.h"
#include "document/DocumentError.h"
#include "document/DocumentLine.h"
#include "document/DocumentText.h"

// The document text: the order and form of its value lines, writing, reading, and reading that
// refuses a bad text without changing anything.
class TestDocumentText : public QObject {
    Q_OBJECT
private slots:
    void lineOrderIsTheFileFormat();
    void roundTripRestoresEveryValue();
    void sampleAmortLines();
    void writtenForms_data();
    void writtenForms();
    void emptyScheduleRoundTrips();
    void lineEnds_data();
    void lineEnds();
    void maskRoundsWhatIsRead_data();
    void maskRoundsWhatIsRead();
    void selectionLine_data();
    void selectionLine();
    void scheduleWords_data();
    void scheduleWords();
    void scheduleLines_data();
    void scheduleLines();
    void readingRebuildsWhatFollowsTheValues();
    void recalculatedWhateverPageIsShowing();
    void badTextAppliesNothing_data();
    void badTextAppliesNothing();
    void scheduleRowLimit();
    void extremeValuesReadBack_data();
    void extremeValuesReadBack();
    void namedLinesRoundTrip();
    void namedLinesMissingReadAsTheirMeaning();
    void badNamedLinesApplyNothing_data();
    void badNamedLinesApplyNothing();
};

namespace {

using Rows = std::vector<std::vector<std::string>>;

const Rows SampleSchedule = {
    {"1", "Jan 2000", "$5,057.53", "$729.17", "$5,057.53", "$729.17", "$5,000.00", "$94,942.47"},
    {"2", "Feb 2000", "$5,094.41", "$692.29", "$10,151.94", "$1,421.46", "$5,000.00", "$89,848.06"},
    {"3", "Mar 2000", "$131.63", "$655.07", "$10,283.57", "$2,076.53", "$0.00", "$89,716.43"},
};

CalculatorState SampleState() {
    CalculatorState s;
    s.date = StartDateOf(2024, 3);
    LoadQcValues(s.qc, true);
    LoadMqValues(s.mq, true, s.date);
    LoadLsValues(s.ls, true, s.date);
    LoadAmortValues(s.amort, true, s.date);
    LoadEccValues(s.ecc, true, s.date);
    LoadRcValues(s.rc, true, s.date);
    LoadRvbValues(s.rvb, true, s.date);
    LoadBwValues(s.bw, true, s.date);
    LoadPpcValues(s.ppc, true, s.date);
    LoadHspValues(s.hsp, true, s.date);
    s.amort.grdAmortization = SampleSchedule;
    return s;
}

std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    for (std::string_view line : SplitDocumentLines(text))
        lines.emplace_back(line);
    return lines;
}

std::string Join(const std::vector<std::string>& lines, const std::string& end = "\r\n") {
    std::string text;
    for (const std::string& line : lines)
        text += line + end;
    return text;
}

// Reading `text` into `state` is refused at that line for that reason, and changes nothing.
void ExpectRefused(CalculatorState& state, const std::string& text, int failingLine, const QString& reason) {
    const std::string before = DocumentText(state);
    try {
        ReadDocument(state, text);
        QFAIL("the text was read");
    } catch (const DocumentError& e) {
        QCOMPARE(QString(e.what()), reason);
        QCOMPARE(e.line(), failingLine);
    }
    QCOMPARE(DocumentText(state), before);
}

QStringList Cells(const std::vector<std::string>& row) {
    QStringList list;
    for (const std::string& cell : row)
        list << QString::fromStdString(cell);
    return list;
}

}  // namespace

void TestDocumentText::lineOrderIsTheFileFormat() {
    // The layout of every document ever written: a line's number is its meaning.
    const QStringList expected = {"DefaultValueSet",
                                  "Loan",
                                  "Interest",
                                  "Term",
                                  "Payment",
                                  "Federal",
                                  "State",
                                  "Downpayment",
                                  "DefaultCalc",
                                  "edtLA",
                                  "edtIR",
                                  "edtPMT",
                                  "edtN",
                                  "edtMPISalesPrice",
                                  "edtMPIDownPaymentSum",
                                  "edtMPIDownPaymentPercent",
                                  "edtMPILoanAmount",
                                  "edtMPIInterestRate",
                                  "edtMPITermInMonths",
                                  "edtMPIPayment",
                                  "edtECCIncome",
                                  "edtECCDebt",
                                  "edtEccInterest",
                                  "edtEccOriginationPoints",
                                  "edtEccDiscountPoints",
                                  "edtEccTerm",
                                  "edtEccDownPaymentPercent",
                                  "edtECCTax",
                                  "edtECCInsurance",
                                  "edtECCAssociationFee",
                                  "edtEccHousingRatio",
                                  "edtEccDebtRatio",
                                  "edtEccCPurchasePrice",
                                  "edtEccCDownPayment",
                                  "edtEccCLoanAmount",
                                  "edtEccCPandI",
                                  "edtEccCMonthlyTax",
                                  "edtEccCMonthlyInsurance",
                                  "edtEccCpmi",
                                  "edtEccCMonthlyPayment",
                                  "edtEccCEscrows",
                                  "edtEccCClosingCosts",
                                  "edtEccCCashRequiredToClose",
                                  "edtEccCHousingRatio",
                                  "edtEccCDebtRatio",
                                  "edtLOF",
                                  "edtAF",
                                  "edtCR",
                                  "edtTSF",
                                  "edtLPF",
                                  "edtSTT",
                                  "edtTS",
                                  "edtTIF",
                                  "edtRF",
                                  "edtOF",
                                  "edtII",
                                  "edtPMII",
                                  "edtHOIP",
                                  "edtHOII",
                                  "edtPTI",
                                  "edtIIDays",
                                  "edtPMIPercent",
                                  "edtPMIIMonths",
                                  "edtHOIPMonths",
                                  "edtHOIIMonths",
                                  "edtPTIMonths",
                                  "edtRVBMonthlyRent",
                                  "edtRVBRentIncrease",
                                  "edtRVBTerm",
                                  "edtRVBRentSpent",
                                  "edtRVBDownPayment",
                                  "edtRVBEstimatedReturn",
                                  "edtRVBInvestmentValue",
                                  "edtRVBInterestRate",
                                  "edtRVBLoanTerm",
                                  "edtRVBHousePrice",
                                  "edtRVBIncomeTax",
                                  "edtRVBPropertyTax",
                                  "edtRVBTaxDeductions",
                                  "edtRVBPropertyAppreciation",
                                  "edtRVBAppreciation",
                                  "edtRVBAnnualMaintenance",
                                  "edtRVBSellingCostPercent",
                                  "edtRVBValueOfPurchase",
                                  "edtRVBValueOfRenting",
                                  "edtRVBGain",
                                  "edtOldLoan",
                                  "edtOldTerm",
                                  "edtOldInterestRate",
                                  "edtOldPaymentsMade",
                                  "edtOldPaymentsRemaining",
                                  "edtOldPayment",
                                  "edtNewLoan",
                                  "edtNewTerm",
                                  "edtNewInterestRate",
                                  "edtRefiClosingCosts",
                                  "edtMonthsUntilSell",
                                  "edtNewPayment",
                                  "edtPaymentSaved",
                                  "edtTotalPaymentSaved",
                                  "edtOldEquity",
                                  "edtNewEquity",
                                  "edtEquitySavings",
                                  "edtTotalSaved",
                                  "edtMortgageAmount",
                                  "edtMortgageInterest",
                                  "edtMortgagePeriods",
                                  "edtMortgagePayments",
                                  "edtMortgageTotalPaid",
                                  "edtMortgageCostOfLoan",
                                  "edtMortgageHalfPayments",
                                  "edtMortgageHalfTotalPaid",
                                  "edtMortgageHalfCostOfLoan",
                                  "edtTimeSavedMonths",
                                  "edtTimeSavedYears",
                                  "edtInterestSaved",
                                  "edtLoan",
                                  "edtInterest",
                                  "edtTerm",
                                  "edtPayment",
                                  "rgCalculate",
                                  "edtMortAmt",
                                  "edtIRate",
                                  "edtNumPmts",
                                  "edtAmortPayment",
                                  "edtPPCAmountBorrowed",
                                  "edtPPCInterest",
                                  "edtPPCTerm",
                                  "edtPPCPropertyTaxes",
                                  "edtPPCInsurance",
                                  "edtPPCPMI",
                                  "edtPPCPayment",
                                  "edtPPCTotalPayment",
                                  "edtPPCTotalInterest",
                                  "edtPPCTotalPrincipalAndInterest",
                                  "edtPPCNewPayment",
                                  "edtPPCNewTotalPayment",
                                  "edtPPCTotalInterestWithPrepayments",
                                  "edtPPCTotalInterestAndPrincipalWithPrepayments",
                                  "edtPPCNewTerm",
                                  "edtPPCSavings",
                                  "edtHSPHouseSalesPrice",
                                  "edtHSPFirstLoanBalance",
                                  "edtHSPSecondLoanBalance",
                                  "edtHSPOtherLoans",
                                  "edtHSPPropertyTaxes",
                                  "edtHSPTransferTaxPercent",
                                  "cbHSPClosingMonth",
                                  "edtHSPPrepaymentPenalty",
                                  "edtHSPSalesCommission",
                                  "edtHSPOtherSalesCommission",
                                  "edtHSPOtherFees",
                                  "edtHSPPropertyTaxesPaid",
                                  "edtHSPTransferTaxesPaid",
                                  "edtHSPCosts",
                                  "edtHSPNetGain",
                                  "edtIncome1",
                                  "edtOIncome1",
                                  "edtNotes1",
                                  "edtAuto1",
                                  "edtCards1",
                                  "edtIncome2",
                                  "edtOIncome2",
                                  "edtNotes2",
                                  "edtAuto2",
                                  "edtCards2",
                                  "edtMQDownPayment",
                                  "edtHousingRatio",
                                  "edtDebtRatio",
                                  "edtMQir1",
                                  "edtMQir2",
                                  "edtMQir3",
                                  "edtMQTerm1",
                                  "edtMQTerm2",
                                  "edtMQTerm3",
                                  "edtMQPayment1",
                                  "edtMQPayment2",
                                  "edtMQPayment3",
                                  "edtMQLoan1",
                                  "edtMQLoan2",
                                  "edtMQLoan3",
                                  "edtMQPurchasePrice1",
                                  "edtMQPurchasePrice2",
                                  "edtMQPurchasePrice3",
                                  "cbMonth",
                                  "edtYear",
                                  "edtMQPropertyTaxes",
                                  "edtMQHomeownersInsurance"};
    // The lines written as whole numbers; every other line but the two texts and line 121 is a real.
    const QList<int> integers = {1,  4,  9,  13, 19,  26,  61,  63,  64,  65,  66,  69,  75, 88,
                                 90, 91, 94, 97, 107, 119, 124, 128, 140, 173, 174, 175, 186};
    CalculatorState state;
    const auto lines = DocumentLines(state);
    QStringList names;
    for (const DocumentLine& line : lines)
        names << line.name;
    QCOMPARE(names, expected);
    for (int i = 0; i < DocumentValueLineCount; ++i) {
        const int number = i + 1;
        DocumentLine::Form form = lines[size_t(i)].form;
        DocumentLine::Form want = number == 121                    ? DocumentLine::Form::Selection
                                  : number == 148 || number == 185 ? DocumentLine::Form::Text
                                  : integers.contains(number)      ? DocumentLine::Form::Integer
                                                                   : DocumentLine::Form::Real;
        QVERIFY2(form == want, qPrintable(QString("line %1 (%2)").arg(number).arg(names[i])));
    }
}

void TestDocumentText::roundTripRestoresEveryValue() {
    CalculatorState written = SampleState();
    // A distinct value with more decimals than any mask keeps, so each field rounds its own way.
    auto lines = DocumentLines(written);
    for (int i = 0; i < DocumentValueLineCount; ++i) {
        DocumentLine& line = lines[size_t(i)];
        double value = (i % 2 ? -1 : 1) * (1000.0 + i * 37.123456789);
        if (line.field)
            line.field->set(line.field->isCount() ? i * 10 - 700 : value);
        else if (line.real)
            *line.real = value;
        else if (line.integer)
            *line.integer = line.form == DocumentLine::Form::Selection ? 2 : i;
        else if (line.calculator)
            *line.calculator = CalcId::RVB;
    }
    written.hsp.cbHSPClosingMonth = "September";
    written.amort.cbMonth = "Feb";
    const std::string text = WriteDocument(written);

    CalculatorState read;
    ReadDocument(read, text);
    QCOMPARE(DocumentText(read), text);
    auto back = DocumentLines(read);
    for (int i = 0; i < DocumentValueLineCount; ++i) {
        const DocumentLine &a = lines[size_t(i)], &b = back[size_t(i)];
        if (a.field)
            QCOMPARE(b.field->value(), a.field->value());
        else if (a.real)
            QCOMPARE(*b.real, *a.real);
        else if (a.integer)
            QCOMPARE(*b.integer, *a.integer);
        else if (a.calculator)
            QCOMPARE(*b.calculator, *a.calculator);
        else
            QCOMPARE(*b.text, *a.text);
    }
    QCOMPARE(read.amort.grdAmortization, SampleSchedule);
    QCOMPARE(read.ls.rgCalculate, 2);
    QCOMPARE(read.hsp.cbHSPClosingMonth, std::string("September"));
    // The mask's rounding is what comes back: a rate keeps four decimals, a ratio none.
    QCOMPARE(QString::fromStdString(read.qc.edtIR.text()), QString::fromStdString(written.qc.edtIR.text()));
    QCOMPARE(read.mq.edtHousingRatio.value(), std::nearbyint(read.mq.edtHousingRatio.value()));
}

void TestDocumentText::sampleAmortLines() {
    CalculatorState s = SampleState();
    std::vector<std::string> lines = LinesOf(WriteDocument(s));
    QCOMPARE(lines.size(), size_t(188 + SampleSchedule.size()));
    QCOMPARE(lines[121], std::string("100000"));
    QCOMPARE(lines[122], std::string("8.75"));
    QCOMPARE(lines[123], std::string("360"));
    QCOMPARE(lines[124], std::string("786.7"));
    QCOMPARE(lines[188], std::string("1 Jan 2000 $5,057.53 $729.17 $5,057.53 $729.17 $5,000.00 $94,942.47"));
}

void TestDocumentText::writtenForms_data() {
    QTest::addColumn<int>("line");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero real") << 70 << 0.0 << "0";
    QTest::newRow("negative money") << 85 << -59873.13 << "-59873.13";
    QTest::newRow("money rounds to cents") << 10 << 1234.5678 << "1234.57";
    QTest::newRow("rate") << 11 << 8.75 << "8.75";
    QTest::newRow("tiny preferred value in scientific form") << 6 << 0.00005 << "5E-5";
    QTest::newRow("preferred value with 15 digits") << 2 << 123456789.123456 << "123456789.123456";
    QTest::newRow("count") << 13 << 360.0 << "360";
    QTest::newRow("negative count") << 186 << -5.0 << "-5";
}

void TestDocumentText::writtenForms() {
    QFETCH(int, line);
    QFETCH(double, value);
    QFETCH(QString, text);
    CalculatorState s = SampleState();
    DocumentLine target = DocumentLines(s)[size_t(line - 1)];
    if (target.field)
        target.field->set(value);
    else
        *target.real = value;
    const std::string document = WriteDocument(s);
    QCOMPARE(QString::fromStdString(LinesOf(document)[size_t(line - 1)]), text);
    // Every line, the last included, ends with CR LF and nothing else breaks a line.
    QVERIFY(document.size() >= 2 && document.substr(document.size() - 2) == "\r\n");
    size_t ends = 0;
    for (size_t i = 0; i < document.size(); ++i) {
        if (document[i] == '\n') {
            QVERIFY(i > 0 && document[i - 1] == '\r');
            ++ends;
        } else if (document[i] == '\r') {
            QVERIFY(i + 1 < document.size() && document[i + 1] == '\n');
        }
    }
    QCOMPARE(ends, size_t(188 + SampleSchedule.size()));
}

void TestDocumentText::emptyScheduleRoundTrips() {
    CalculatorState s = SampleState();
    // What the grid holds without a schedule: one row of single blanks.
    s.amort.grdAmortization = {std::vector<std::string>(8, " ")};
    const std::string text = WriteDocument(s);
    QCOMPARE(LinesOf(text).size(), size_t(188));
    QVERIFY(text.substr(text.size() - 2) == "\r\n");

    CalculatorState read = SampleState();
    ReadDocument(read, text);
    QVERIFY(read.amort.grdAmortization.empty());
    QCOMPARE(WriteDocument(read), text);

    // Files written by the original program hold the placeholder as a line of blanks.
    ReadDocument(read, text + std::string(15, ' ') + "\r\n");
    QVERIFY(read.amort.grdAmortization.empty());
}

void TestDocumentText::lineEnds_data() {
    QTest::addColumn<QString>("end");
    QTest::addColumn<bool>("lastEnded");
    QTest::newRow("CR LF") << "\r\n" << true;
    QTest::newRow("LF only") << "\n" << true;
    QTest::newRow("CR only") << "\r" << true;
    QTest::newRow("LF only, last line not ended") << "\n" << false;
}

void TestDocumentText::lineEnds() {
    QFETCH(QString, end);
    QFETCH(bool, lastEnded);
    CalculatorState s = SampleState();
    const std::string canonical = WriteDocument(s);
    std::string text = Join(LinesOf(canonical), end.toStdString());
    if (!lastEnded)
        text.resize(text.size() - size_t(end.size()));
    CalculatorState read;
    ReadDocument(read, text);
    QCOMPARE(DocumentText(read), canonical);
}

void TestDocumentText::maskRoundsWhatIsRead_data() {
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::newRow("rate keeps four decimals") << 123 << "8.123456"
                                              << "8.1235%";
    QTest::newRow("money keeps cents") << 122 << "100000.005"
                                       << "$100,000.01";
    QTest::newRow("ratio keeps none") << 168 << "27.6"
                                      << "28";
    QTest::newRow("blanks before a number") << 122 << "   5.5"
                                            << "$5.50";
    QTest::newRow("exponent") << 122 << "1.5E3"
                              << "$1,500.00";
    QTest::newRow("sign") << 122 << "+12"
                          << "$12.00";
}

void TestDocumentText::maskRoundsWhatIsRead() {
    QFETCH(int, line);
    QFETCH(QString, text);
    QFETCH(QString, shown);
    CalculatorState s = SampleState();
    std::vector<std::string> lines = LinesOf(WriteDocument(s));
    lines[size_t(line - 1)] = text.toStdString();
    CalculatorState read;
    ReadDocument(read, Join(lines));
    QCOMPARE(QString::fromStdString(DocumentLines(read)[size_t(line - 1)].field->text()), shown);
}

void TestDocumentText::selectionLine_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("selected");
    QTest::newRow("first item") << "0" << 0;
    QTest::newRow("last item") << "3" << 3;
    QTest::newRow("past the last item selects the last") << "7" << 3;
    QTest::newRow("below 0 selects nothing") << "-1" << -1;
    QTest::newRow("far below 0 selects nothing") << "-40000" << -1;
}

void TestDocumentText::selectionLine() {
    QFETCH(QString, text);
    QFETCH(int, selected);
    CalculatorState s = SampleState();
    std::vector<std::string> lines = LinesOf(WriteDocument(s));
    lines[120] = text.toStdString();
    CalculatorState read;
    ReadDocument(read, Join(lines));
    QCOMPARE(read.ls.rgCalculate, selected);
    QCOMPARE(QString::fromStdString(LinesOf(DocumentText(read))[120]), QString::number(selected));
}

void TestDocumentText::scheduleWords_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("cells");
    QTest::newRow("a full row") << "12 Dec 2000 $5,478.31 $308.39 $63,184.48 $6,255.92 $5,000.00 $36,815.52"
                                << QStringList{"12",         "Dec 2000",  "$5,478.31", "$308.39",
                                               "$63,184.48", "$6,255.92", "$5,000.00", "$36,815.52"};
    QTest::newRow("text after the eighth blank goes whole into the balance")
        << "1 Jan 2000 $1.00 $2.00 $3.00 $4.00 $5.00 $6.00 and more  "
        << QStringList{"1", "Jan 2000", "$1.00", "$2.00", "$3.00", "$4.00", "$5.00", "$6.00 and more"};
    QTest::newRow("short row leaves the missing cells empty")
        << "3 Mar 2000 $131.63 $655.07" << QStringList{"3", "Mar 2000", "$131.63", "", "", "", "", "$655.07"};
    QTest::newRow("two blanks make an empty word")
        << "4  Apr 2000 $1.00 $2.00 $3.00 $4.00 $5.00 $6.00"
        << QStringList{"4", " Apr", "2000", "$1.00", "$2.00", "$3.00", "$4.00", "$5.00 $6.00"};
    QTest::newRow("one word alone is the balance") << "77" << QStringList{"", " ", "", "", "", "", "", "77"};
}

void TestDocumentText::scheduleWords() {
    QFETCH(QString, line);
    QFETCH(QStringList, cells);
    QCOMPARE(Cells(ReadScheduleRow(line.toStdString())), cells);
}

void TestDocumentText::scheduleLines_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("cells");  // empty: the document is refused
    QTest::addColumn<QString>("reason");
    QTest::newRow("full row") << "12 Dec 2000 $5,478.31 $308.39 $63,184.48 $6,255.92 $5,000.00 $36,815.52"
                              << QStringList{"12",         "Dec 2000",  "$5,478.31", "$308.39",
                                             "$63,184.48", "$6,255.92", "$5,000.00", "$36,815.52"}
                              << QString();
    QTest::newRow("short row leaves the missing cells empty")
        << "3 Mar 2000 $131.63 $655.07 $10,283.57"
        << QStringList{"3", "Mar 2000", "$131.63", "$655.07", "", "", "", "$10,283.57"} << QString();
    QTest::newRow("prepayment that is no amount")
        << "1 Jan 2000 $1.00 $2.00 $3.00 $4.00 five $6.00" << QStringList()
        << "line 189 (\"1 Jan 2000 $1.00 $2.00 $3.00 $4.00 five ...\") is not a row of the amortization "
           "schedule";
    QTest::newRow("prepayment without a payment number")
        << "x Jan 2000 $1.00 $2.00 $3.00 $4.00 $5.00 $6.00" << QStringList()
        << "line 189 (\"x Jan 2000 $1.00 $2.00 $3.00 $4.00 $5.00...\") is not a row of the amortization "
           "schedule";
    QTest::newRow("month that is no month")
        << "1 Foo 2000 $1.00 $2.00 $3.00 $4.00 $5.00 $6.00" << QStringList()
        << "the amortization schedule in lines 189 to 189 cannot be summed by year ('Foo 2000' is not a "
           "month "
           "of the schedule)";
    QTest::newRow("year 0")
        << "1 Jan 0 $1.00 $2.00" << QStringList()
        << "line 189 (\"1 Jan 0 $1.00 $2.00\") holds the month (\"Jan 0\"), whose year is not from 1 to 9999";
    QTest::newRow("negative year") << "1 Jan -5 $1.00 $2.00" << QStringList()
                                   << "line 189 (\"1 Jan -5 $1.00 $2.00\") holds the month (\"Jan -5\"), "
                                      "whose year is not from 1 to 9999";
    QTest::newRow("year 10000") << "1 Jan 10000 $1.00 $2.00" << QStringList()
                                << "line 189 (\"1 Jan 10000 $1.00 $2.00\") holds the month (\"Jan 10000\"), "
                                   "whose year is not from 1 to 9999";
    QTest::newRow("year of twelve digits") << "1 Jan 999999999999 $1.00" << QStringList()
                                           << "line 189 (\"1 Jan 999999999999 $1.00\") holds the month "
                                              "(\"Jan 999999999999\"), whose year is not from 1 to 9999";
    QTest::newRow("year with a letter") << "1 Mar 2000x $1.00 $2.00" << QStringList()
                                        << "line 189 (\"1 Mar 2000x $1.00 $2.00\") holds the month (\"Mar "
                                           "2000x\"), whose year is not from 1 to 9999";
    QTest::newRow("amount beyond what a schedule holds")
        << "1 Jan 2000 $9E16 $2.00 $3.00 $4.00 $5.00 $6.00" << QStringList()
        << "line 189 (\"1 Jan 2000 $9E16 $2.00 $3.00 $4.00 $5.00...\") holds (\"$9E16\"), which is not an "
           "amount of the schedule";
    QTest::newRow("balance longer than a money text")
        << "1 Jan 2000 $1.00 $2.00 $3.00 $4.00 $5.00 $1,000,000,000,000,000,000.00" << QStringList()
        << "line 189 (\"1 Jan 2000 $1.00 $2.00 $3.00 $4.00 $5.00...\") holds "
           "(\"$1,000,000,000,000,000,000.00\"), which is not an amount of the schedule";
    QTest::newRow("interest that is no amount")
        << "1 Jan 2000 $1.00 lots $3.00 $4.00 $5.00 $6.00" << QStringList()
        << "line 189 (\"1 Jan 2000 $1.00 lots $3.00 $4.00 $5.00 ...\") holds (\"lots\"), which is not an "
           "amount "
           "of the schedule";
}

void TestDocumentText::scheduleLines() {
    QFETCH(QString, line);
    QFETCH(QStringList, cells);
    QFETCH(QString, reason);
    CalculatorState s = SampleState();
    s.amort.grdAmortization.clear();
    std::vector<std::string> lines = LinesOf(WriteDocument(s));
    lines.push_back(line.toStdString());
    CalculatorState read = SampleState();
    const std::string before = DocumentText(read);
    try {
        ReadDocument(read, Join(lines));
    } catch (const DocumentError& e) {
        QCOMPARE(QString(e.what()), reason);
        QCOMPARE(e.line(), 189);
        QCOMPARE(DocumentText(read), before);
        return;
    }
    QVERIFY2(reason.isEmpty(), "the document was read");
    QCOMPARE(read.amort.grdAmortization.size(), size_t(1));
    QCOMPARE(Cells(read.amort.grdAmortization[0]), cells);
}

void TestDocumentText::readingRebuildsWhatFollowsTheValues() {
    CalculatorState written = SampleState();
    written.ls.rgCalculate = 2;
    written.rc.edtMonthsUntilSell = 120;
    const std::string text = WriteDocument(written);
    // The list a save leaves behind: the payment number and prepayment of each row.
    QCOMPARE(written.amort.memPrepayments, std::string("1 $5,000.00\n2 $5,000.00\n3 $0.00\n"));

    CalculatorState read;
    read.date = StartDateOf(2024, 3);
    read.ecc.DownPaymentLocked = false;
    read.ecc.LoanAmountLocked = false;
    read.amort.grdAnnualAmortization = {{"old"}};
    read.mq.edtCalculatedHousingRatio = 99;
    ReadDocument(read, text);
    QCOMPARE(read.amort.memPrepayments, written.amort.memPrepayments);
    QCOMPARE(read.amort.grdAnnualAmortization.size(), size_t(1));
    QCOMPARE(QString::fromStdString(read.amort.grdAnnualAmortization[0][2]), QString("$10,283.57"));
    QVERIFY(read.ecc.PurchasePriceLocked && read.ecc.DownPaymentLocked && read.ecc.LoanAmountLocked);
    // The new selection switched the loan spread calculator as a click does.
    QCOMPARE(read.ls.rgCalculate, 2);
    QCOMPARE(read.ls.LoanSpreadMode, 2);
    QVERIFY(!read.ls.grdLS[LsCentreRow][LsCentreColumn].empty());
    // Reading keeps the document's values; opening recalculates what no document holds.
    QCOMPARE(read.mq.edtCalculatedHousingRatio.value(), 99.0);
    OpenDocumentText(read, text);
    QCOMPARE(QString::fromStdString(read.mq.edtCalculatedHousingRatio.text()), QString("19"));
    QCOMPARE(QString::fromStdString(read.mq.edtCalculatedDebtRatio.text()), QString("36"));
    QCOMPARE(read.rc.sellMonths, 120);
    QCOMPARE(read.prefs.HRatio, PreferredValues().HRatio);
}

// The loan spread table and the closing costs follow the document, whatever page is showing.
void TestDocumentText::recalculatedWhateverPageIsShowing() {
    CalculatorState s = SampleState();
    const std::string text = WriteDocument(s);
    RecalculateAll(s);
    QVERIFY(!s.ls.grdLS[LsCentreRow][LsCentreColumn].empty());
    CalculatorState read = SampleState();
    CleanGrid(read.ls);
    read.ecc.edtEccCAPR.clear();
    OpenDocumentText(read, text);
    QCOMPARE(read.ls.grdLS[LsCentreRow][LsCentreColumn], s.ls.grdLS[LsCentreRow][LsCentreColumn]);
    QCOMPARE(read.ecc.edtEccCAPR.text(), s.ecc.edtEccCAPR.text());
}

void TestDocumentText::badTextAppliesNothing_data() {
    QTest::addColumn<int>("line");  // the line to replace; 0 replaces none
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("keepLines");  // the lines kept before the change; -1 keeps all
    QTest::addColumn<int>("failingLine");
    QTest::addColumn<QString>("reason");

    QTest::newRow("real line holding a word")
        << 20 << "abc" << -1 << 20 << "line 20 (\"abc\") is not a number";
    QTest::newRow("nan") << 2 << "nan" << -1 << 2 << "line 2 (\"nan\") is not a number";
    QTest::newRow("infinity") << 11 << "inf" << -1 << 11 << "line 11 (\"inf\") is not a number";
    QTest::newRow("negative infinity")
        << 12 << "-Infinity" << -1 << 12 << "line 12 (\"-Infinity\") is not a number";
    QTest::newRow("hexadecimal real") << 10 << "0x1p3" << -1 << 10 << "line 10 (\"0x1p3\") is not a number";
    QTest::newRow("real beyond any double")
        << 122 << "1e400" << -1 << 122 << "line 122 (\"1e400\") is not a number";
    QTest::newRow("real at the top of the double range")
        << 122 << "1.7976931348623157e308" << -1 << 122
        << "line 122 (\"1.7976931348623157e308\") is too large";
    QTest::newRow("trailing text") << 23 << "7 %" << -1 << 23 << "line 23 (\"7 %\") is not a number";
    QTest::newRow("decimal comma") << 23 << "7,5" << -1 << 23 << "line 23 (\"7,5\") is not a number";
    QTest::newRow("empty real line") << 30 << "" << -1 << 30 << "line 30 is empty; it must hold a number";
    QTest::newRow("integer with a fraction")
        << 13 << "3.5" << -1 << 13 << "line 13 (\"3.5\") is not a whole number";
    QTest::newRow("hexadecimal integer")
        << 124 << "0x168" << -1 << 124 << "line 124 (\"0x168\") is not a whole number";
    QTest::newRow("empty integer line")
        << 186 << "  " << -1 << 186 << "line 186 is empty; it must hold a whole number";
    QTest::newRow("count above its range")
        << 124 << "32768" << -1 << 124 << "line 124 (\"32768\") is outside -32768 to 32767";
    QTest::newRow("count below its range")
        << 186 << "-32769" << -1 << 186 << "line 186 (\"-32769\") is outside -32768 to 32767";
    QTest::newRow("preferred integer beyond the range")
        << 4 << "70000" << -1 << 4 << "line 4 (\"70000\") is outside -32768 to 32767";
    QTest::newRow("selection beyond any integer")
        << 121 << "99999999999" << -1 << 121 << "line 121 (\"99999999999\") is not a whole number";
    QTest::newRow("control characters are not quoted")
        << 50 << QString("1\x01\x7f") << -1 << 50 << "line 50 (\"1??\") is not a number";
    QTest::newRow("long lines are cut in the message")
        << 50 << QString(60, 'x') << -1 << 50
        << QString("line 50 (\"%1...\") is not a number").arg(QString(40, 'x'));
    QTest::newRow("file ending early")
        << 0 << "" << 150 << 151 << "line 151 is missing: the document ends after line 150";
    QTest::newRow("empty file") << 0 << "" << 0 << 1 << "the document is empty";
    // An older layout had no lines 187 and 188: its schedule starts there.
    QTest::newRow("older 186-line layout")
        << 0 << "" << 186 << 187
        << "line 187 (\"1 Jan 2000 $5,057.53 $729.17 $5,057.53 $...\") is not a number";
}

void TestDocumentText::badTextAppliesNothing() {
    QFETCH(int, line);
    QFETCH(QString, text);
    QFETCH(int, keepLines);
    QFETCH(int, failingLine);
    QFETCH(QString, reason);

    CalculatorState sample = SampleState();
    std::vector<std::string> lines = LinesOf(WriteDocument(sample));
    if (keepLines >= 0) {
        std::vector<std::string> kept(lines.begin(), lines.begin() + keepLines);
        if (failingLine == 187)  // the older layout: its schedule follows line 186
            kept.insert(kept.end(), lines.begin() + 188, lines.end());
        lines = kept;
    }
    if (line > 0)
        lines[size_t(line - 1)] = text.toStdString();

    // A state that differs from the document in every calculator.
    CalculatorState state;
    state.date = StartDateOf(2024, 3);
    LoadRcValues(state.rc, false, state.date);
    state.prefs.DefaultValueSet = 7;
    state.amort.grdAmortization = {{"9", "Sep 2009"}};
    ExpectRefused(state, Join(lines), failingLine, reason);
}

void TestDocumentText::scheduleRowLimit() {
    CalculatorState s = SampleState();
    s.amort.grdAmortization.clear();
    std::vector<std::string> lines = LinesOf(WriteDocument(s));
    lines.resize(188 + MaxScheduleRows, "1 Jan 2000 $1.00 $1.00 $1.00 $1.00 $0.00 $1.00");
    CalculatorState read;
    ReadDocument(read, Join(lines));
    QCOMPARE(read.amort.grdAmortization.size(), size_t(MaxScheduleRows));

    lines.push_back(lines.back());
    const std::string before = DocumentText(s);
    QVERIFY_THROWS_EXCEPTION(DocumentError, ReadDocument(s, Join(lines)));
    QCOMPARE(DocumentText(s), before);
}

void TestDocumentText::extremeValuesReadBack_data() {
    QTest::addColumn<double>("real");    // every real value
    QTest::addColumn<int>("count");      // every count
    QTest::addColumn<int>("selection");  // every radio group
    QTest::addColumn<double>("loan");    // the schedule: amount, rate, payments, first month and year
    QTest::addColumn<double>("rate");
    QTest::addColumn<int>("payments");
    QTest::addColumn<QString>("month");
    QTest::addColumn<int>("year");
    QTest::newRow("largest values, the longest schedule ending in December 9999")
        << 1e300 << 32767 << 3 << 9999999.99 << 1.0 << 32767 << "Jun" << 7269;
    QTest::newRow("most negative values, a negative loan at the highest rate")
        << -1e300 << -32768 << -1 << -9999999.99 << 999.9999 << 600 << "Jan" << 1;
    QTest::newRow("smallest fractions, a one-cent loan")
        << 1e-300 << 0 << 0 << 0.01 << 0.0001 << 1 << "Jun" << 1;
}

// Whatever the fields accept, the document written from it reads back to the same document.
void TestDocumentText::extremeValuesReadBack() {
    QFETCH(double, real);
    QFETCH(int, count);
    QFETCH(int, selection);
    QFETCH(double, loan);
    QFETCH(double, rate);
    QFETCH(int, payments);
    QFETCH(QString, month);
    QFETCH(int, year);
    CalculatorState written = SampleState();
    AmortSheet& amort = written.amort;
    NewAmortSchedule(amort);
    amort.edtMortAmt = loan;
    amort.edtIRate = rate;
    amort.edtNumPmts = payments;
    amort.cbMonth = month.toStdString();
    amort.edtYear = year;
    // Rows a document may hold though the page refuses such loans: the engine makes them.
    amort.engine.Create(payments, loan, rate / 100, 12, ShortMonthNumber(amort.cbMonth), year);
    FillGrdAmortization(amort);
    FillGrdAnnualAmortization(amort);
    QVERIFY(HasSchedule(amort));

    for (DocumentLine& line : DocumentLines(written)) {
        if (line.field)
            QVERIFY(line.field->set(line.field->isCount() ? count : real));
        else if (line.real)
            *line.real = real;
        else if (line.integer)
            *line.integer = line.form == DocumentLine::Form::Selection ? selection : count;
    }
    const std::string text = WriteDocument(written);
    CalculatorState read;
    ReadDocument(read, text);
    QCOMPARE(DocumentText(read), text);
    QCOMPARE(read.amort.grdAnnualAmortization, written.amort.grdAnnualAmortization);
    // Opening recalculates what does not follow from such inputs, and that document opens as it is.
    OpenDocumentText(read, text);
    const std::string recomputed = DocumentText(read);
    CalculatorState again;
    OpenDocumentText(again, recomputed);
    QCOMPARE(DocumentText(again), recomputed);
}

namespace {

// The sample state with every named value away from what its absence means.
CalculatorState NamedState() {
    CalculatorState s = SampleState();
    UnlockPurchasePrice(s.ecc);
    UnlockDownPayment(s.ecc);
    SelectPrepaymentMode(s.amort, AmortSheet::PrepaymentMode::Yearly);
    s.amort.cbExtraMonth = "Mar";
    return s;
}

const std::vector<std::string> NamedLines = {"PrepaymentMode=3", "cbExtraMonth=Mar", "PurchasePriceLocked=0",
                                             "DownPaymentLocked=0"};

}  // namespace

void TestDocumentText::namedLinesRoundTrip() {
    CalculatorState written = NamedState();
    const std::string text = WriteDocument(written);
    std::vector<std::string> lines = LinesOf(text);
    // After the fixed lines and the schedule rows, one line for each value away from its meaning.
    QCOMPARE(lines.size(), size_t(188) + SampleSchedule.size() + NamedLines.size());
    QCOMPARE(std::vector<std::string>(lines.end() - std::ptrdiff_t(NamedLines.size()), lines.end()),
             NamedLines);
    CalculatorState plain = SampleState();
    QCOMPARE(LinesOf(WriteDocument(plain)),
             std::vector<std::string>(lines.begin(), lines.end() - std::ptrdiff_t(NamedLines.size())));

    CalculatorState read;
    ReadDocument(read, text);
    QVERIFY(!read.ecc.PurchasePriceLocked && !read.ecc.DownPaymentLocked && read.ecc.LoanAmountLocked);
    QCOMPARE(read.amort.prepaymentMode, AmortSheet::PrepaymentMode::Yearly);
    QCOMPARE(read.amort.cbExtraMonth, std::string("Mar"));
    QCOMPARE(read.amort.grdAmortization, SampleSchedule);
    QCOMPARE(DocumentText(read), text);

    // The other modes, and the loan amount typed instead of the price; blank lines and blanks
    // after a value are no matter, nor is the order of the names.
    lines.resize(188 + SampleSchedule.size());
    for (const char* line : {"", "LoanAmountLocked=0 ", "PrepaymentMode=0", "", "PurchasePriceLocked=1"})
        lines.push_back(line);
    ReadDocument(read, Join(lines));
    QVERIFY(read.ecc.PurchasePriceLocked && read.ecc.DownPaymentLocked && !read.ecc.LoanAmountLocked);
    QCOMPARE(read.amort.prepaymentMode, AmortSheet::PrepaymentMode::Single);
    QCOMPARE(read.amort.lblFromPmt, std::string("Payment #"));  // as choosing the mode does
    QCOMPARE(read.amort.cbExtraMonth, std::string("Dec"));
    QCOMPARE(LinesOf(DocumentText(read)).back(), std::string("LoanAmountLocked=0"));
}

void TestDocumentText::namedLinesMissingReadAsTheirMeaning() {
    // A document with no named line, read over a state whose named values are all away from it,
    // means what such a document always meant: every padlock locked, prepayments over a range.
    CalculatorState sample = SampleState();
    sample.amort.grdAmortization.clear();
    const std::string text = WriteDocument(sample);
    CalculatorState read = NamedState();
    ReadDocument(read, text);
    QVERIFY(AllLocked(read.ecc));
    QCOMPARE(read.amort.prepaymentMode, AmortSheet::PrepaymentMode::Range);
    QCOMPARE(read.amort.cbExtraMonth, std::string("Dec"));
    QCOMPARE(DocumentText(read), text);
}

void TestDocumentText::badNamedLinesApplyNothing_data() {
    QTest::addColumn<QStringList>("named");  // the lines after the schedule
    QTest::addColumn<int>("failingLine");
    QTest::addColumn<QString>("reason");
    // The sample schedule has three rows: the named lines start at line 192.
    QTest::newRow("a name from a newer program")
        << QStringList{"PrepaymentMode=3", "edtEccCLoanEstimate=12"} << 193
        << "line 193 (\"edtEccCLoanEstimate=12\") names no value this program knows; the document may come "
           "from a newer version";
    QTest::newRow("a boolean that is neither 0 nor 1")
        << QStringList{"PurchasePriceLocked=2"} << 192
        << "line 192 (\"PurchasePriceLocked=2\") is refused: PurchasePriceLocked must be 0 or 1";
    QTest::newRow("a boolean without a value")
        << QStringList{"DownPaymentLocked="} << 192
        << "line 192 (\"DownPaymentLocked=\") is refused: DownPaymentLocked must be 0 or 1";
    QTest::newRow("a mode past the last")
        << QStringList{"PrepaymentMode=4"} << 192
        << "line 192 (\"PrepaymentMode=4\") is refused: PrepaymentMode must be a whole number from 0 to 3";
    QTest::newRow("a mode that is no number") << QStringList{"PrepaymentMode=yearly"} << 192
                                              << "line 192 (\"PrepaymentMode=yearly\") is refused: "
                                                 "PrepaymentMode must be a whole number from 0 to 3";
    QTest::newRow("a month that is no month")
        << QStringList{"cbExtraMonth=December"} << 192
        << "line 192 (\"cbExtraMonth=December\") is refused: cbExtraMonth must be one of Jan, Feb, Mar, Apr, "
           "May, Jun, Jul, Aug, Sep, Oct, Nov, Dec";
    QTest::newRow("a name given twice")
        << QStringList{"PrepaymentMode=3", "PrepaymentMode=0"} << 193
        << "line 193 (\"PrepaymentMode=0\") gives PrepaymentMode again after line 192";
    QTest::newRow("a schedule row after the named lines")
        << QStringList{"PrepaymentMode=3", "4 Apr 2000 $1.00 $1.00 $1.00 $1.00 $0.00 $1.00"} << 193
        << "line 193 (\"4 Apr 2000 $1.00 $1.00 $1.00 $1.00 $0.00...\") follows the named values but is not "
           "one (name=value)";
    QTest::newRow("no name") << QStringList{"=1"} << 192
                             << "line 192 (\"=1\") names no value this program knows; the document may come "
                                "from a newer version";
    QTest::newRow("the price and the loan amount both typed")
        << QStringList{"LoanAmountLocked=0", "PurchasePriceLocked=0"} << 193
        << "line 193 (\"PurchasePriceLocked=0\") is refused: PurchasePriceLocked cannot be 0 with "
           "LoanAmountLocked=0: the price and the loan amount are never both typed";
}

void TestDocumentText::badNamedLinesApplyNothing() {
    QFETCH(QStringList, named);
    QFETCH(int, failingLine);
    QFETCH(QString, reason);
    CalculatorState sample = SampleState();
    std::vector<std::string> lines = LinesOf(WriteDocument(sample));
    for (const QString& line : named)
        lines.push_back(line.toStdString());

    CalculatorState state = NamedState();
    LoadRcValues(state.rc, false, state.date);
    ExpectRefused(state, Join(lines), failingLine, reason);
}

QTEST_APPLESS_MAIN(TestDocumentText)
#include "tst_documenttext.moc"
