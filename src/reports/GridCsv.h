#pragma once

#include <string>
#include <vector>

struct AmortSheet;
struct LsSheet;

// Grids as CSV for spreadsheets (RFC 4180): a header row, then one record per grid row, CR LF
// line ends; numbers without currency signs or separators, other text as shown.
using CsvRows = std::vector<std::vector<std::string>>;
std::string GridCsv(const std::vector<std::string>& header, const CsvRows& rows);

std::string MonthlyScheduleCsv(const AmortSheet& sheet);
std::string AnnualScheduleCsv(const AmortSheet& sheet);
// The loan spread table has its own heading row and column: they are exported as the grid holds them.
std::string LoanSpreadCsv(const LsSheet& sheet);
