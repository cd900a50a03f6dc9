#include "calculators/ecc/EccModule.h"

#include "calculators/CalculatorState.h"
#include "calculators/ecc/EccCalculations.h"

namespace {

// The accessor of one of the sheet's values.
template <auto Member>
constexpr auto Of = &BoundValue<&CalculatorState::ecc, Member>;

}  // namespace

const CalculatorModule& EccModule() {
    using namespace Ranges;
    static const CalculatorModule module{
        .id = CalcId::ECC,
        .pageName = "ECC",
        .title = "Estimated Closing Costs",
        .buttonName = "btnECC",
        .buttonCaption = "  Estimated Closing Costs",
        .buttonHint = "Go to Estimated Closing Costs",
        .menuCaption = "&Estimated Closing Costs",
        .menuSuffix = "ECC",
        .menuBarName = "MnuCalculatorsECC",
        .prefItemName = "mnuPrefECC",
        .prefItemCaption = "&Estimated Closing Costs",
        .shortcut = "Ctrl+5",
        .helpContext = 70,
        .helpTopic = "closing-costs.html",
        .focusField = "edtECCIncome",
        .reset = ResetECC,
        .afterZeroAll =
            [](CalculatorState& s) {
                LockAll(s.ecc);
                LoadPanelDefaults(s.ecc, s.prefs, ValueSet::Zero);
                TotalLineItems(s.ecc);
            },
        .recalculate =
            [](CalculatorState& s) {
                // The page shows the preferences' ratios.
                s.ecc.edtEccHousingRatio = s.prefs.HRatio;
                s.ecc.edtEccDebtRatio = s.prefs.DRatio;
                return Recalculate(s.ecc, s.prefs);
            },
        .fields =
            {
                {"edtECCIncome", Money17, 21, ZeroValue::Zero, Of<&EccSheet::edtECCIncome>},
                {"edtECCDebt", Money17, 22, ZeroValue::Zero, Of<&EccSheet::edtECCDebt>},
                {"edtEccInterest", LoanRate, 23, ZeroValue::Zero, Of<&EccSheet::edtEccInterest>},
                {"edtEccOriginationPoints", PointsRange, 24, ZeroValue::Zero,
                 Of<&EccSheet::edtEccOriginationPoints>},
                {"edtEccDiscountPoints", PointsRange, 25, ZeroValue::Zero,
                 Of<&EccSheet::edtEccDiscountPoints>},
                {"edtEccTerm", TermYears, 26, ZeroValue::Zero, Of<&EccSheet::edtEccTerm>},
                {"edtEccDownPaymentPercent", Percent, 27, ZeroValue::Zero,
                 Of<&EccSheet::edtEccDownPaymentPercent>},
                {"edtECCTax", Money17, 28, ZeroValue::Zero, Of<&EccSheet::edtECCTax>},
                {"edtECCInsurance", Money17, 29, ZeroValue::Zero, Of<&EccSheet::edtECCInsurance>},
                {"edtECCAssociationFee", Money17, 30, ZeroValue::Zero, Of<&EccSheet::edtECCAssociationFee>},
                {"edtEccHousingRatio", Ratio, 31, ZeroValue::Zero, Of<&EccSheet::edtEccHousingRatio>},
                {"edtEccDebtRatio", Ratio, 32, ZeroValue::Zero, Of<&EccSheet::edtEccDebtRatio>},
                {"edtEccCPurchasePrice", Money17, 33, ZeroValue::Zero, Of<&EccSheet::edtEccCPurchasePrice>},
                {"edtEccCDownPayment", Money17, 34, ZeroValue::Zero, Of<&EccSheet::edtEccCDownPayment>},
                {"edtEccCLoanAmount", Money17, 35, ZeroValue::Zero, Of<&EccSheet::edtEccCLoanAmount>},
                {"edtEccCPandI", Calculated, 36, ZeroValue::Zero, Of<&EccSheet::edtEccCPandI>},
                {"edtEccCMonthlyTax", Calculated, 37, ZeroValue::Zero, Of<&EccSheet::edtEccCMonthlyTax>},
                {"edtEccCMonthlyInsurance", Calculated, 38, ZeroValue::Zero,
                 Of<&EccSheet::edtEccCMonthlyInsurance>},
                {"edtEccCpmi", Calculated, 39, ZeroValue::Zero, Of<&EccSheet::edtEccCpmi>},
                {"edtEccCMonthlyPayment", Calculated, 40, ZeroValue::Zero,
                 Of<&EccSheet::edtEccCMonthlyPayment>},
                {"edtEccCEscrows", Calculated, 41, ZeroValue::Zero, Of<&EccSheet::edtEccCEscrows>},
                {"edtEccCClosingCosts", Calculated, 42, ZeroValue::Zero, Of<&EccSheet::edtEccCClosingCosts>},
                {"edtEccCCashRequiredToClose", Calculated, 43, ZeroValue::Zero,
                 Of<&EccSheet::edtEccCCashRequiredToClose>},
                {"edtEccCHousingRatio", Calculated, 44, ZeroValue::Zero, Of<&EccSheet::edtEccCHousingRatio>},
                {"edtEccCDebtRatio", Calculated, 45, ZeroValue::Zero, Of<&EccSheet::edtEccCDebtRatio>},
                {"edtLOF", Calculated, 46, ZeroValue::Zero, Of<&EccSheet::edtLOF>},
                {"edtAF", Money11, 47, ZeroValue::Zero, Of<&EccSheet::edtAF>},
                {"edtCR", Money11, 48, ZeroValue::Zero, Of<&EccSheet::edtCR>},
                {"edtTSF", Money11, 49, ZeroValue::Zero, Of<&EccSheet::edtTSF>},
                {"edtLPF", Money11, 50, ZeroValue::Zero, Of<&EccSheet::edtLPF>},
                {"edtSTT", Money11, 51, ZeroValue::Zero, Of<&EccSheet::edtSTT>},
                {"edtTS", Money11, 52, ZeroValue::Zero, Of<&EccSheet::edtTS>},
                {"edtTIF", Money11, 53, ZeroValue::Zero, Of<&EccSheet::edtTIF>},
                {"edtRF", Money11, 54, ZeroValue::Zero, Of<&EccSheet::edtRF>},
                {"edtOF", Money11, 55, ZeroValue::Zero, Of<&EccSheet::edtOF>},
                {"edtII", Calculated, 56, ZeroValue::Zero, Of<&EccSheet::edtII>},
                {"edtPMII", Calculated, 57, ZeroValue::Zero, Of<&EccSheet::edtPMII>},
                {"edtHOIP", Calculated, 58, ZeroValue::Zero, Of<&EccSheet::edtHOIP>},
                {"edtHOII", Calculated, 59, ZeroValue::Zero, Of<&EccSheet::edtHOII>},
                {"edtPTI", Calculated, 60, ZeroValue::Zero, Of<&EccSheet::edtPTI>},
                {"edtIIDays", FieldRange{0, 31, FieldUnit::Days}, 61, ZeroValue::Zero,
                 Of<&EccSheet::edtIIDays>},
                {"edtPMIPercent", Calculated, 62, ZeroValue::Zero, Of<&EccSheet::edtPMIPercent>},
                {"edtPMIIMonths", Calculated, 63, ZeroValue::TwoMonths, Of<&EccSheet::edtPMIIMonths>},
                {"edtHOIPMonths", EscrowMonths, 64, ZeroValue::Zero, Of<&EccSheet::edtHOIPMonths>},
                {"edtHOIIMonths", EscrowMonths, 65, ZeroValue::Zero, Of<&EccSheet::edtHOIIMonths>},
                {"edtPTIMonths", EscrowMonths, 66, ZeroValue::Zero, Of<&EccSheet::edtPTIMonths>},
                {"edtEccCAPR", Calculated, 0, ZeroValue::Kept, Of<&EccSheet::edtEccCAPR>},
                {"edtEccCPmiCancelPmt", Calculated, 0, ZeroValue::Kept, Of<&EccSheet::edtEccCPmiCancelPmt>},
                {"edtEccCPmiEndPmt", Calculated, 0, ZeroValue::Kept, Of<&EccSheet::edtEccCPmiEndPmt>},
                {"edtEccCPmiPaid", Calculated, 0, ZeroValue::Kept, Of<&EccSheet::edtEccCPmiPaid>},
                {"edtEccCIn5Paid", Calculated, 0, ZeroValue::Kept, Of<&EccSheet::edtEccCIn5Paid>},
                {"edtEccCIn5Principal", Calculated, 0, ZeroValue::Kept, Of<&EccSheet::edtEccCIn5Principal>},
                {"edtEccCTip", Calculated, 0, ZeroValue::Kept, Of<&EccSheet::edtEccCTip>},
                {"edtOriginationFee", Calculated, 0, ZeroValue::Kept, Of<&EccSheet::edtOriginationFee>},
                {"edtClosingPMI", Calculated, 0, ZeroValue::Kept, Of<&EccSheet::edtClosingPMI>},
                {"edtSellerPaid", Money11, 0, ZeroValue::Kept, Of<&EccSheet::edtSellerPaid>},
            },
        .namedValues = [](CalculatorState& s) { return EccNamedValues(s.ecc); },
    };
    return module;
}
