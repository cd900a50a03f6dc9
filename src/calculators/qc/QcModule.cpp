#include "calculators/qc/QcModule.h"

#include "calculators/CalculatorState.h"
#include "calculators/qc/QcCalculations.h"

namespace {

// The accessor of one of the sheet's values.
template <auto Member>
constexpr auto Of = &BoundValue<&CalculatorState::qc, Member>;

}  // namespace

const CalculatorModule& QcModule() {
    using namespace Ranges;
    static const CalculatorModule module{
        .id = CalcId::QC,
        .pageName = "QC",
        .title = "Quick Calculators",
        .buttonName = "btnQC",
        .buttonCaption = "  Quick Calculators",
        .buttonHint = "Go to Quick Calculators",
        .menuCaption = "&Quick Calculators",
        .menuSuffix = "QC",
        .menuBarName = "MnuCalculatorsQC",
        .prefItemName = "mnuPrefQC",
        .prefItemCaption = "&Quick Calculators",
        .shortcut = "Ctrl+1",
        .helpContext = 20,
        .helpTopic = "quick-calculators.html",
        .focusField = "nbkQuickCalc",
        .printed = false,
        .reset = ResetQC,
        .recalculate = [](CalculatorState& s) { return Recalculate(s.qc, s.prefs); },
        .fields =
            {
                {"edtLA", Money17, 10, ZeroValue::Zero, Of<&QcSheet::edtLA>},
                {"edtIR", LoanRate, 11, ZeroValue::Zero, Of<&QcSheet::edtIR>},
                {"edtPMT", Money17, 12, ZeroValue::Zero, Of<&QcSheet::edtPMT>},
                {"edtN", FieldRange{1, 600, FieldUnit::Count}, 13, ZeroValue::Zero, Of<&QcSheet::edtN>},
                {"edtMPISalesPrice", Money17, 14, ZeroValue::Zero, Of<&QcSheet::edtMPISalesPrice>},
                {"edtMPIDownPaymentSum", Money17, 15, ZeroValue::Zero, Of<&QcSheet::edtMPIDownPaymentSum>},
                {"edtMPIDownPaymentPercent", Percent, 16, ZeroValue::Zero,
                 Of<&QcSheet::edtMPIDownPaymentPercent>},
                {"edtMPILoanAmount", Calculated, 17, ZeroValue::Zero, Of<&QcSheet::edtMPILoanAmount>},
                {"edtMPIInterestRate", LoanRate, 18, ZeroValue::Zero, Of<&QcSheet::edtMPIInterestRate>},
                {"edtMPITermInMonths", TermMonths, 19, ZeroValue::Zero, Of<&QcSheet::edtMPITermInMonths>},
                {"edtMPIPayment", Calculated, 20, ZeroValue::Zero, Of<&QcSheet::edtMPIPayment>},
            },
    };
    return module;
}
