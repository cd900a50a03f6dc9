#include "calculators/ppc/PpcModule.h"

#include "calculators/CalculatorState.h"
#include "calculators/ppc/PpcCalculations.h"

namespace {

// The accessor of one of the sheet's values.
template <auto Member>
constexpr auto Of = &BoundValue<&CalculatorState::ppc, Member>;

}  // namespace

const CalculatorModule& PpcModule() {
    using namespace Ranges;
    static const CalculatorModule module{
        .id = CalcId::PPC,
        .pageName = "PPC",
        .title = "Prepayment Calculator",
        .buttonName = "btnPPC",
        .buttonCaption = "  Prepayment Calculator",
        .buttonHint = "Go to Prepayment Calculator",
        .menuCaption = "&Prepayment Calculator",
        .menuSuffix = "PPC",
        .menuBarName = "mnuCalculatorsPPC",
        .prefItemName = "mnuPrefPC",
        .prefItemCaption = "&Prepayment Calculator",
        .shortcut = "Ctrl+9",
        .helpContext = 120,
        .helpTopic = "prepayment.html",
        .focusField = "edtPPCAmountBorrowed",
        .reset = ResetPPC,
        .recalculate = [](CalculatorState& s) { return Recalculate(s.ppc, s.prefs); },
        .fields =
            {
                {"edtPPCAmountBorrowed", Money17, 126, ZeroValue::Zero, Of<&PpcSheet::edtPPCAmountBorrowed>},
                {"edtPPCInterest", LoanRate, 127, ZeroValue::Zero, Of<&PpcSheet::edtPPCInterest>},
                {"edtPPCTerm", TermMonths, 128, ZeroValue::Zero, Of<&PpcSheet::edtPPCTerm>},
                {"edtPPCPropertyTaxes", Money17, 129, ZeroValue::Zero, Of<&PpcSheet::edtPPCPropertyTaxes>},
                {"edtPPCInsurance", Money17, 130, ZeroValue::Zero, Of<&PpcSheet::edtPPCInsurance>},
                {"edtPPCPMI", Money17, 131, ZeroValue::Zero, Of<&PpcSheet::edtPPCPMI>},
                {"edtPPCPayment", Calculated, 132, ZeroValue::Zero, Of<&PpcSheet::edtPPCPayment>},
                {"edtPPCTotalPayment", Calculated, 133, ZeroValue::Zero, Of<&PpcSheet::edtPPCTotalPayment>},
                {"edtPPCTotalInterest", Calculated, 134, ZeroValue::Zero, Of<&PpcSheet::edtPPCTotalInterest>},
                {"edtPPCTotalPrincipalAndInterest", Calculated, 135, ZeroValue::Zero,
                 Of<&PpcSheet::edtPPCTotalPrincipalAndInterest>},
                {"edtPPCNewPayment", Calculated, 136, ZeroValue::Zero, Of<&PpcSheet::edtPPCNewPayment>},
                {"edtPPCNewTotalPayment", Calculated, 137, ZeroValue::Zero,
                 Of<&PpcSheet::edtPPCNewTotalPayment>},
                {"edtPPCTotalInterestWithPrepayments", Calculated, 138, ZeroValue::Zero,
                 Of<&PpcSheet::edtPPCTotalInterestWithPrepayments>},
                {"edtPPCTotalInterestAndPrincipalWithPrepayments", Calculated, 139, ZeroValue::Zero,
                 Of<&PpcSheet::edtPPCTotalInterestAndPrincipalWithPrepayments>},
                {"edtPPCNewTerm", Calculated, 140, ZeroValue::Zero, Of<&PpcSheet::edtPPCNewTerm>},
                {"edtPPCSavings", Calculated, 141, ZeroValue::Zero, Of<&PpcSheet::edtPPCSavings>},
                {"edtPPCExtraAmount", Money17, 0, ZeroValue::Kept, Of<&PpcSheet::edtPPCExtraAmount>},
                {"edtPPCFromPmt", Calculated, 0, ZeroValue::Kept, Of<&PpcSheet::edtPPCFromPmt>},
                {"edtPPCToPmt", Calculated, 0, ZeroValue::Kept, Of<&PpcSheet::edtPPCToPmt>},
            },
        .namedValues = [](CalculatorState& s) { return PpcNamedValues(s.ppc); },
        .chartName = "chtPPC",
        .chart = [](const CalculatorState& s) { return PpcChart(s.ppc); },
    };
    return module;
}
