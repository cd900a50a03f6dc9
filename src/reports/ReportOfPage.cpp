#include "calculators/CalculatorState.h"
#include "reports/ReportLayouts.h"

int SummarySelector(CalcId page) {
    switch (page) {
        case CalcId::MQ:
            return 2;
        case CalcId::BW:
            return 3;
        case CalcId::RC:
            return 4;
        default:
            return 0;
    }
}

std::optional<Report> SummaryReport(const CalculatorState& state, int selector) {
    switch (selector) {
        case 2:
            return MortgageQualifierReport(state.mq);
        case 3:
            return BiweeklyReport(state.bw);
        case 4:
            return RefinancingReport(state.rc);
        default:
            return std::nullopt;
    }
}

std::optional<Report> ReportOfPage(const CalculatorState& state, CalcId page) {
    switch (page) {
        case CalcId::ECC:
            return ClosingCostsReport(state.ecc);
        case CalcId::LS:
            return LoanSpreadReport(state.ls);
        case CalcId::Amort:
            return state.amort.annualShown ? AnnualAmortizationReport(state.amort)
                                           : AmortizationReport(state.amort);
        case CalcId::RVB:
            return RentVersusBuyReport(state.rvb);
        case CalcId::PPC:
            return PrepaymentReport(state.ppc);
        case CalcId::HSP:
            return SellersProceedsReport(state.hsp);
        default:
            return SummaryReport(state, SummarySelector(page));
    }
}
