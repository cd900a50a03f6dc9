#include "calculators/hsp/HspModule.h"

#include "calculators/CalculatorState.h"
#include "calculators/hsp/HspCalculations.h"

namespace {

// The accessor of one of the sheet's values.
template <auto Member>
constexpr auto Of = &BoundValue<&CalculatorState::hsp, Member>;

}  // namespace

const CalculatorModule& HspModule() {
    using namespace Ranges;
    static const CalculatorModule module{
        .id = CalcId::HSP,
        .pageName = "HSP",
        .title = "Home Seller's Proceeds",
        .buttonName = "btnHSP",
        .buttonCaption = "  Home Seller's Proceeds",
        .buttonHint = "Go to Home Seller's Proceeds Calculator",
        .menuCaption = "&Home Seller's Proceeds",
        .menuSuffix = "HSP",
        .menuBarName = "mnuCalculatorsHSP",
        .prefItemName = "mnuPrefHSP",
        .prefItemCaption = "&Home Seller's Proceeds",
        .shortcut = "Ctrl+0",
        .helpContext = 130,
        .helpTopic = "sellers-proceeds.html",
        .focusField = "edtHSPHouseSalesPrice",
        .reset = ResetHSP,
        .recalculate = [](CalculatorState& s) { return Recalculate(s.hsp, s.prefs); },
        .fields =
            {
                {"edtHSPHouseSalesPrice", Money17, 142, ZeroValue::Zero,
                 Of<&HspSheet::edtHSPHouseSalesPrice>},
                {"edtHSPFirstLoanBalance", Money17, 143, ZeroValue::Zero,
                 Of<&HspSheet::edtHSPFirstLoanBalance>},
                {"edtHSPSecondLoanBalance", Money17, 144, ZeroValue::Zero,
                 Of<&HspSheet::edtHSPSecondLoanBalance>},
                {"edtHSPOtherLoans", Money17, 145, ZeroValue::Zero, Of<&HspSheet::edtHSPOtherLoans>},
                {"edtHSPPropertyTaxes", Money17, 146, ZeroValue::Zero, Of<&HspSheet::edtHSPPropertyTaxes>},
                {"edtHSPTransferTaxPercent", Percent, 147, ZeroValue::Zero,
                 Of<&HspSheet::edtHSPTransferTaxPercent>},
                {"cbHSPClosingMonth", Calculated, 148, ZeroValue::StartLongMonth,
                 [](CalculatorState& s) {
                     return StateValue::Text("cbHSPClosingMonth", s.hsp.cbHSPClosingMonth);
                 }},
                {"edtHSPPrepaymentPenalty", Money17, 149, ZeroValue::Zero,
                 Of<&HspSheet::edtHSPPrepaymentPenalty>},
                {"edtHSPSalesCommission", Money17, 150, ZeroValue::Zero,
                 Of<&HspSheet::edtHSPSalesCommission>},
                {"edtHSPOtherSalesCommission", Money17, 151, ZeroValue::Zero,
                 Of<&HspSheet::edtHSPOtherSalesCommission>},
                {"edtHSPOtherFees", Money17, 152, ZeroValue::Zero, Of<&HspSheet::edtHSPOtherFees>},
                {"edtHSPPropertyTaxesPaid", Calculated, 153, ZeroValue::Zero,
                 Of<&HspSheet::edtHSPPropertyTaxesPaid>},
                {"edtHSPTransferTaxesPaid", Calculated, 154, ZeroValue::Zero,
                 Of<&HspSheet::edtHSPTransferTaxesPaid>},
                {"edtHSPCosts", Calculated, 155, ZeroValue::Zero, Of<&HspSheet::edtHSPCosts>},
                {"edtHSPNetGain", Calculated, 156, ZeroValue::Zero, Of<&HspSheet::edtHSPNetGain>},
            },
    };
    return module;
}
