#include "calculators/rvb/RvbModule.h"

#include "calculators/CalculatorState.h"
#include "calculators/rvb/RvbCalculations.h"

namespace {

// The accessor of one of the sheet's values.
template <auto Member>
constexpr auto Of = &BoundValue<&CalculatorState::rvb, Member>;

}  // namespace

const CalculatorModule& RvbModule() {
    using namespace Ranges;
    static const CalculatorModule module{
        .id = CalcId::RVB,
        .pageName = "RVB",
        .title = "Rent vs. Buy Calculator",
        .buttonName = "btnRVB",
        .buttonCaption = "  Rent vs. Buy Calculator",
        .buttonHint = "Go to Rent vs. Buy Calculator",
        .menuCaption = "Rent &vs Buy Calculator",
        .menuSuffix = "RVB",
        .menuBarName = "mnuCalculatorsRVB",
        .prefItemName = "mnuPrefRVB",
        .prefItemCaption = "Rent &vs Buy Calculator",
        .shortcut = "Ctrl+7",
        .helpContext = 90,
        .helpTopic = "rent-vs-buy.html",
        .focusField = "edtRVBMonthlyRent",
        .reset = ResetRVB,
        .recalculate = [](CalculatorState& s) { return Recalculate(s.rvb, s.prefs); },
        .fields =
            {
                {"edtRVBMonthlyRent", Money13, 67, ZeroValue::Zero, Of<&RvbSheet::edtRVBMonthlyRent>},
                {"edtRVBRentIncrease", Growth, 68, ZeroValue::Zero, Of<&RvbSheet::edtRVBRentIncrease>},
                {"edtRVBTerm", TermYears, 69, ZeroValue::Zero, Of<&RvbSheet::edtRVBTerm>},
                {"edtRVBRentSpent", Calculated, 70, ZeroValue::Zero, Of<&RvbSheet::edtRVBRentSpent>},
                {"edtRVBDownPayment", Money13, 71, ZeroValue::Zero, Of<&RvbSheet::edtRVBDownPayment>},
                {"edtRVBEstimatedReturn", Growth, 72, ZeroValue::Zero, Of<&RvbSheet::edtRVBEstimatedReturn>},
                {"edtRVBInvestmentValue", Calculated, 73, ZeroValue::Zero,
                 Of<&RvbSheet::edtRVBInvestmentValue>},
                {"edtRVBInterestRate", LoanRate, 74, ZeroValue::Zero, Of<&RvbSheet::edtRVBInterestRate>},
                {"edtRVBLoanTerm", TermYears, 75, ZeroValue::Zero, Of<&RvbSheet::edtRVBLoanTerm>},
                {"edtRVBHousePrice", Money13, 76, ZeroValue::Zero, Of<&RvbSheet::edtRVBHousePrice>},
                {"edtRVBIncomeTax", Percent, 77, ZeroValue::Zero, Of<&RvbSheet::edtRVBIncomeTax>},
                {"edtRVBPropertyTax", Percent, 78, ZeroValue::Zero, Of<&RvbSheet::edtRVBPropertyTax>},
                {"edtRVBTaxDeductions", Calculated, 79, ZeroValue::Zero, Of<&RvbSheet::edtRVBTaxDeductions>},
                {"edtRVBPropertyAppreciation", Growth, 80, ZeroValue::Zero,
                 Of<&RvbSheet::edtRVBPropertyAppreciation>},
                {"edtRVBAppreciation", Calculated, 81, ZeroValue::Zero, Of<&RvbSheet::edtRVBAppreciation>},
                {"edtRVBAnnualMaintenance", Money13, 82, ZeroValue::Zero,
                 Of<&RvbSheet::edtRVBAnnualMaintenance>},
                {"edtRVBSellingCostPercent", Percent, 83, ZeroValue::Zero,
                 Of<&RvbSheet::edtRVBSellingCostPercent>},
                {"edtRVBValueOfPurchase", Calculated, 84, ZeroValue::Zero,
                 Of<&RvbSheet::edtRVBValueOfPurchase>},
                {"edtRVBValueOfRenting", Calculated, 85, ZeroValue::Zero,
                 Of<&RvbSheet::edtRVBValueOfRenting>},
                {"edtRVBGain", Calculated, 86, ZeroValue::Zero, Of<&RvbSheet::edtRVBGain>},
            },
        .chartName = "chtRVB",
        .chart = [](const CalculatorState& s) { return RvbChart(s.rvb); },
    };
    return module;
}
