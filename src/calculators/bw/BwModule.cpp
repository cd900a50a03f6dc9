#include "calculators/bw/BwModule.h"

#include "calculators/CalculatorState.h"
#include "calculators/bw/BwCalculations.h"

namespace {

// The accessor of one of the sheet's values.
template <auto Member>
constexpr auto Of = &BoundValue<&CalculatorState::bw, Member>;

}  // namespace

const CalculatorModule& BwModule() {
    using namespace Ranges;
    static const CalculatorModule module{
        .id = CalcId::BW,
        .pageName = "BW",
        .title = "Bi-weekly Payments",
        .buttonName = "btnBW",
        .buttonCaption = "  Biweekly Payments",
        .buttonHint = "Go to Biweekly Payments",
        .menuCaption = "&Biweekly Payments",
        .menuSuffix = "BW",
        .menuBarName = "MnuCalculatorsBW",
        .prefItemName = "mnuPrefBP",
        .prefItemCaption = "&Biweekly Payments",
        .shortcut = "Ctrl+8",
        .helpContext = 100,
        .helpTopic = "biweekly.html",
        .focusField = "edtMortgageAmount",
        .reset = ResetBW,
        .recalculate = [](CalculatorState& s) { return Recalculate(s.bw, s.prefs); },
        .fields =
            {
                {"edtMortgageAmount", Money17, 105, ZeroValue::Zero, Of<&BwSheet::edtMortgageAmount>},
                {"edtMortgageInterest", LoanRate, 106, ZeroValue::Zero, Of<&BwSheet::edtMortgageInterest>},
                {"edtMortgagePeriods", FieldRange{1, 600, FieldUnit::Count}, 107, ZeroValue::Zero,
                 Of<&BwSheet::edtMortgagePeriods>},
                {"edtMortgagePayments", Calculated, 108, ZeroValue::Zero, Of<&BwSheet::edtMortgagePayments>},
                {"edtMortgageTotalPaid", Calculated, 109, ZeroValue::Zero,
                 Of<&BwSheet::edtMortgageTotalPaid>},
                {"edtMortgageCostOfLoan", Calculated, 110, ZeroValue::Zero,
                 Of<&BwSheet::edtMortgageCostOfLoan>},
                {"edtMortgageHalfPayments", Calculated, 111, ZeroValue::Zero,
                 Of<&BwSheet::edtMortgageHalfPayments>},
                {"edtMortgageHalfTotalPaid", Calculated, 112, ZeroValue::Zero,
                 Of<&BwSheet::edtMortgageHalfTotalPaid>},
                {"edtMortgageHalfCostOfLoan", Calculated, 113, ZeroValue::Zero,
                 Of<&BwSheet::edtMortgageHalfCostOfLoan>},
                {"edtTimeSavedMonths", Calculated, 114, ZeroValue::Zero, Of<&BwSheet::edtTimeSavedMonths>},
                {"edtTimeSavedYears", Calculated, 115, ZeroValue::Zero, Of<&BwSheet::edtTimeSavedYears>},
                {"edtInterestSaved", Calculated, 116, ZeroValue::Zero, Of<&BwSheet::edtInterestSaved>},
            },
    };
    return module;
}
