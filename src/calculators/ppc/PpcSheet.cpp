#include "calculators/ppc/PpcSheet.h"

#include "core/NumberText.h"

void LoadPpcValues(PpcSheet& s, bool samples, const StartDate&) {
    auto v = [samples](double sample) { return samples ? sample : 0.0; };
    s.edtPPCAmountBorrowed = v(100000);
    s.edtPPCInterest = v(8.75);
    s.edtPPCTerm = v(360);
    s.edtPPCPropertyTaxes = v(1200);
    s.edtPPCInsurance = v(580);
    s.edtPPCPMI = v(600);
    s.edtPPCPayment = v(786.7);
    s.edtPPCTotalPayment = v(985.03);
    s.edtPPCTotalInterest = v(183212.97);
    s.edtPPCTotalPrincipalAndInterest = v(283212.97);
    s.edtPPCNewPayment = v(886.7);
    s.edtPPCNewTotalPayment = v(1085.03);
    s.edtPPCTotalInterestWithPrepayments = v(110882.68);
    s.edtPPCTotalInterestAndPrincipalWithPrepayments = v(210882.68);
    s.edtPPCNewTerm = v(238);
    s.edtPPCSavings = v(72330.29);
    s.edtPPCExtraAmount = v(100);
    s.selection = PpcSheet::PrepaymentSelection::All;
}

std::vector<NamedValue> PpcNamedValues(PpcSheet& s) {
    NamedValue extra = NumberValue(s.edtPPCExtraAmount);
    MaskedValue implied = s.edtPPCExtraAmount;
    implied.set(0);
    if (!s.edtPPCNewPayment.blank() && !s.edtPPCPayment.blank())
        implied.set(s.edtPPCNewPayment - s.edtPPCPayment);
    extra.meaning = GeneralText(implied.value());
    return {extra};
}
