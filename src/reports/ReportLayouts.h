#pragma once

#include <optional>
#include <string>

#include "calculators/CalculatorId.h"
#include "reports/Report.h"

struct AmortSheet;
struct BwSheet;
struct CalculatorState;
struct EccSheet;
struct HspSheet;
struct LsSheet;
struct MqSheet;
struct PpcSheet;
struct RcSheet;
struct RvbSheet;

// The report of a page as it stands, or nothing: the main menu and the quick calculators have
// none, and a schedule that has not been computed prints nothing. "Amort" prints the annual
// schedule while the annual view is showing.
std::optional<Report> ReportOfPage(const CalculatorState& state, CalcId page);
// The CSV of the page's grid as the page shows it ("Amort" its annual view while showing), or
// nothing for a page without one.
std::optional<std::string> CsvOfPage(const CalculatorState& state, CalcId page);

// The schedules print their grid's rows as the grid shows them; nothing when row 1 is not
// payment "1".
std::optional<Report> AmortizationReport(const AmortSheet& sheet);
std::optional<Report> AnnualAmortizationReport(const AmortSheet& sheet);
Report LoanSpreadReport(const LsSheet& sheet);

Report MortgageQualifierReport(const MqSheet& sheet);
Report BiweeklyReport(const BwSheet& sheet);
Report RefinancingReport(const RcSheet& sheet);
Report ClosingCostsReport(const EccSheet& sheet);
Report RentVersusBuyReport(const RvbSheet& sheet);
Report PrepaymentReport(const PpcSheet& sheet);
Report SellersProceedsReport(const HspSheet& sheet);

// The sentence head of the prepayment report: the extra amount and the payments it applies to.
QString PrepaymentDescription(const PpcSheet& sheet);

// The names of the picture elements a chart can fill.
namespace ReportPictureName {
inline constexpr const char* Amortization = "chtAmort";
inline constexpr const char* Refinancing = "chtRC";
inline constexpr const char* RentVersusBuy = "chtRVB";
inline constexpr const char* Prepayment = "chtPPC";
}  // namespace ReportPictureName
