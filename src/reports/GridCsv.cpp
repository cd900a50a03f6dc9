#include "reports/GridCsv.h"

#include "calculators/amort/AdjustableRate.h"
#include "calculators/amort/AmortSheet.h"
#include "calculators/ls/LsSheet.h"
#include "core/NumberText.h"

namespace {

void AppendField(std::string& out, const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos) {
        out += text;
        return;
    }
    out += '"';
    for (char c : text) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
}

void AppendRecord(std::string& out, const std::vector<std::string>& fields, bool plain) {
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            out += ',';
        AppendField(out, plain ? PlainNumberText(fields[i]) : fields[i]);
    }
    out += "\r\n";
}

}  // namespace

std::string GridCsv(const std::vector<std::string>& header, const CsvRows& rows) {
    std::string out;
    AppendRecord(out, header, false);
    for (const auto& row : rows)
        AppendRecord(out, row, true);
    return out;
}

// With an adjustable rate a last column holds each row's rate.
std::vector<std::string> WithRateHeading(std::vector<std::string> header,
                                         const std::vector<std::string>& rates, const char* heading) {
    if (!rates.empty())
        header.push_back(heading);
    return header;
}

std::string MonthlyScheduleCsv(const AmortSheet& sheet) {
    return GridCsv(WithRateHeading({"PMT", "Month", "Principal", "Interest", "Total Principal",
                                    "Total Interest", "Prepayment", "Balance"},
                                   sheet.armRowRates, "Rate"),
                   WithRates(sheet.grdAmortization, sheet.armRowRates));
}

std::string AnnualScheduleCsv(const AmortSheet& sheet) {
    return GridCsv(WithRateHeading({"Year", "Period", "Principal Paid", "Interest Paid", "Total Paid",
                                    "Year-End Balance"},
                                   sheet.armYearRates, "Year-End Rate"),
                   WithRates(sheet.grdAnnualAmortization, sheet.armYearRates));
}

std::string LoanSpreadCsv(const LsSheet& sheet) {
    if (sheet.grdLS.empty())
        return {};
    return GridCsv(sheet.grdLS.front(), CsvRows(sheet.grdLS.begin() + 1, sheet.grdLS.end()));
}
