#include "calculators/ls/LsModule.h"

#include "calculators/CalculatorState.h"
#include "calculators/ls/LsCalculations.h"

namespace {

// The accessor of one of the sheet's values.
template <auto Member>
constexpr auto Of = &BoundValue<&CalculatorState::ls, Member>;

}  // namespace

const CalculatorModule& LsModule() {
    using namespace Ranges;
    static const CalculatorModule module{
        .id = CalcId::LS,
        .pageName = "LS",
        .title = "Loan Spread Calculator",
        .buttonName = "btnLSC",
        .buttonCaption = "  Loan Spread Calculator",
        .buttonHint = "Go to Loan Spread Calculator",
        .menuCaption = "Loan &Spread Calculator",
        .menuSuffix = "LSC",
        .menuBarName = "mnuCalculatorsLSC",
        .prefItemName = "mnuPrefLSC",
        .prefItemCaption = "Loan &Spread Calculator",
        .shortcut = "Ctrl+3",
        .helpContext = 40,
        .helpTopic = "loan-spread.html",
        .focusField = "edtLoan",
        .exportsCsv = true,
        .reset = ResetLS,
        .afterZeroAll = [](CalculatorState& s) { SelectLoanSpreadCalculation(s.ls, 0); },
        .recalculate = [](CalculatorState& s) { return Recalculate(s.ls, s.prefs); },
        .fields =
            {
                {"edtLoan", Money17, 117, ZeroValue::Zero, Of<&LsSheet::edtLoan>},
                {"edtInterest", LoanRate, 118, ZeroValue::Zero, Of<&LsSheet::edtInterest>},
                {"edtTerm", TermMonths, 119, ZeroValue::Zero, Of<&LsSheet::edtTerm>},
                {"edtPayment", Money13, 120, ZeroValue::Zero, Of<&LsSheet::edtPayment>},
                {"rgCalculate", Calculated, 121, ZeroValue::Kept,
                 [](CalculatorState& s) { return StateValue::Selection("rgCalculate", s.ls.rgCalculate); }},
                {"edtTotalPaid", Calculated, 0, ZeroValue::Kept, Of<&LsSheet::edtTotalPaid>},
                {"edtInterestPaid", Calculated, 0, ZeroValue::Kept, Of<&LsSheet::edtInterestPaid>},
            },
    };
    return module;
}
