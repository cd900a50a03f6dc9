#include "calculators/CalculatorState.h"
#include "reports/GridCsv.h"
#include "reports/ReportLayouts.h"

// One report builder per page; a new CalcId without a case here fails to compile (-Wswitch).
std::optional<Report> ReportOfPage(const CalculatorState& state, CalcId page) {
    switch (page) {
        case CalcId::Menu:
        case CalcId::QC:
            return std::nullopt;
        case CalcId::MQ:
            return MortgageQualifierReport(state.mq);
        case CalcId::LS:
            return LoanSpreadReport(state.ls);
        case CalcId::Amort:
            return state.amort.annualShown ? AnnualAmortizationReport(state.amort)
                                           : AmortizationReport(state.amort);
        case CalcId::ECC:
            return ClosingCostsReport(state.ecc);
        case CalcId::RC:
            return RefinancingReport(state.rc);
        case CalcId::RVB:
            return RentVersusBuyReport(state.rvb);
        case CalcId::BW:
            return BiweeklyReport(state.bw);
        case CalcId::PPC:
            return PrepaymentReport(state.ppc);
        case CalcId::HSP:
            return SellersProceedsReport(state.hsp);
    }
    return std::nullopt;
}

// The CSV of a page's grid, or nothing; again one case per page.
std::optional<std::string> CsvOfPage(const CalculatorState& state, CalcId page) {
    switch (page) {
        case CalcId::Amort:
            return state.amort.annualShown ? AnnualScheduleCsv(state.amort) : MonthlyScheduleCsv(state.amort);
        case CalcId::LS:
            return LoanSpreadCsv(state.ls);
        case CalcId::Menu:
        case CalcId::QC:
        case CalcId::MQ:
        case CalcId::ECC:
        case CalcId::RC:
        case CalcId::RVB:
        case CalcId::BW:
        case CalcId::PPC:
        case CalcId::HSP:
            return std::nullopt;
    }
    return std::nullopt;
}
