#include "calculators/rc/RcModule.h"

#include "calculators/CalculatorState.h"
#include "calculators/rc/RcCalculations.h"

namespace {

// The accessor of one of the sheet's values.
template <auto Member>
constexpr auto Of = &BoundValue<&CalculatorState::rc, Member>;

}  // namespace

const CalculatorModule& RcModule() {
    using namespace Ranges;
    static const CalculatorModule module{
        .id = CalcId::RC,
        .pageName = "RC",
        .title = "Refinancing Calculator",
        .buttonName = "btnRC",
        .buttonCaption = "  Refinancing Calculator",
        .buttonHint = "Go to Refinancing Calculator",
        .menuCaption = "&Refinancing Calculator",
        .menuSuffix = "RC",
        .menuBarName = "MnuCalculatorsRC",
        .prefItemName = "mnuPrefRC",
        .prefItemCaption = "&Refinancing Calculator",
        .shortcut = "Ctrl+6",
        .helpContext = 80,
        .helpTopic = "refinancing.html",
        .focusField = "edtOldLoan",
        .reset = ResetRC,
        .recalculate = [](CalculatorState& s) { return Recalculate(s.rc, s.prefs); },
        .fields =
            {
                {"edtOldLoan", Money17, 87, ZeroValue::Zero, Of<&RcSheet::edtOldLoan>},
                {"edtOldTerm", TermMonths, 88, ZeroValue::Zero, Of<&RcSheet::edtOldTerm>},
                {"edtOldInterestRate", LoanRate, 89, ZeroValue::Zero, Of<&RcSheet::edtOldInterestRate>},
                {"edtOldPaymentsMade", FieldRange{0, 600, FieldUnit::Count}, 90, ZeroValue::Zero,
                 Of<&RcSheet::edtOldPaymentsMade>},
                {"edtOldPaymentsRemaining", Calculated, 91, ZeroValue::Zero,
                 Of<&RcSheet::edtOldPaymentsRemaining>},
                {"edtOldPayment", Calculated, 92, ZeroValue::Zero, Of<&RcSheet::edtOldPayment>},
                {"edtNewLoan", Money17, 93, ZeroValue::Zero, Of<&RcSheet::edtNewLoan>},
                {"edtNewTerm", TermMonths, 94, ZeroValue::Zero, Of<&RcSheet::edtNewTerm>},
                {"edtNewInterestRate", LoanRate, 95, ZeroValue::Zero, Of<&RcSheet::edtNewInterestRate>},
                {"edtRefiClosingCosts", Calculated, 96, ZeroValue::Zero, Of<&RcSheet::edtRefiClosingCosts>},
                {"edtMonthsUntilSell", TermMonths, 97, ZeroValue::Zero, Of<&RcSheet::edtMonthsUntilSell>},
                {"edtNewPayment", Calculated, 98, ZeroValue::Zero, Of<&RcSheet::edtNewPayment>},
                {"edtPaymentSaved", Calculated, 99, ZeroValue::Zero, Of<&RcSheet::edtPaymentSaved>},
                {"edtTotalPaymentSaved", Calculated, 100, ZeroValue::Zero,
                 Of<&RcSheet::edtTotalPaymentSaved>},
                {"edtOldEquity", Calculated, 101, ZeroValue::Zero, Of<&RcSheet::edtOldEquity>},
                {"edtNewEquity", Calculated, 102, ZeroValue::Zero, Of<&RcSheet::edtNewEquity>},
                {"edtEquitySavings", Calculated, 103, ZeroValue::Zero, Of<&RcSheet::edtEquitySavings>},
                {"edtTotalSaved", Calculated, 104, ZeroValue::Zero, Of<&RcSheet::edtTotalSaved>},
                {"edtRefiBreakEven", Calculated, 0, ZeroValue::Kept, Of<&RcSheet::edtRefiBreakEven>},
                {"edtDiscountPoints", Money13, 0, ZeroValue::Kept, Of<&RcSheet::edtDiscountPoints>},
                {"edtOriginationPoints", Money13, 0, ZeroValue::Kept, Of<&RcSheet::edtOriginationPoints>},
                {"edtCreditCheck", Money13, 0, ZeroValue::Kept, Of<&RcSheet::edtCreditCheck>},
                {"edtAttyFeeY", Money13, 0, ZeroValue::Kept, Of<&RcSheet::edtAttyFeeY>},
                {"edtAttyFeeL", Money13, 0, ZeroValue::Kept, Of<&RcSheet::edtAttyFeeL>},
                {"edtTitleSearchFee", Money13, 0, ZeroValue::Kept, Of<&RcSheet::edtTitleSearchFee>},
                {"edtTitleInsuranceFee", Money13, 0, ZeroValue::Kept, Of<&RcSheet::edtTitleInsuranceFee>},
                {"edtAppraisalFee", Money13, 0, ZeroValue::Kept, Of<&RcSheet::edtAppraisalFee>},
                {"edtInspections", Money13, 0, ZeroValue::Kept, Of<&RcSheet::edtInspections>},
                {"edtLocalFees", Money13, 0, ZeroValue::Kept, Of<&RcSheet::edtLocalFees>},
                {"edtOtherFees", Money13, 0, ZeroValue::Kept, Of<&RcSheet::edtOtherFees>},
                {"edtPrepaymentPenalty", Money13, 0, ZeroValue::Kept, Of<&RcSheet::edtPrepaymentPenalty>},
                {"edtClosingFees", Calculated, 0, ZeroValue::Kept, Of<&RcSheet::edtClosingFees>},
            },
        .chartName = "chtRC",
        .chart = [](const CalculatorState& s) { return RcChart(s.rc); },
    };
    return module;
}
