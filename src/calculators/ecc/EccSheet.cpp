#include "calculators/ecc/EccSheet.h"

#include "core/ConversionError.h"

void LoadEccValues(EccSheet& s, bool samples, const StartDate&) {
    auto v = [samples](double sample) { return samples ? sample : 0.0; };
    s.edtECCIncome = v(4000);
    s.edtECCDebt = v(450);
    s.edtEccInterest = v(7);
    s.edtEccOriginationPoints = v(0);
    s.edtEccDiscountPoints = v(0);
    s.edtEccTerm = v(30);
    s.edtEccDownPaymentPercent = v(20);
    s.edtECCTax = v(1800);
    s.edtECCInsurance = v(360);
    s.edtECCAssociationFee = v(0);
    s.edtEccHousingRatio = v(28);
    s.edtEccDebtRatio = v(40);
    s.edtEccCPurchasePrice = 0;
    s.edtEccCDownPayment = 0;
    s.edtEccCLoanAmount = 0;
    s.edtEccCPandI = 0;
    s.edtEccCMonthlyTax = 0;
    s.edtEccCMonthlyInsurance = 0;
    s.edtEccCpmi = 0;
    s.edtEccCMonthlyPayment = 0;
    s.edtEccCEscrows = 0;
    s.edtEccCClosingCosts = 0;
    s.edtEccCCashRequiredToClose = 0;
    s.edtEccCHousingRatio = 0;
    s.edtEccCDebtRatio = 0;
    s.edtLOF = v(0);
    s.edtAF = v(275);
    s.edtCR = v(47);
    s.edtTSF = v(275);
    s.edtLPF = v(525);
    s.edtSTT = v(0);
    s.edtTS = v(55);
    s.edtTIF = v(0);
    s.edtRF = v(125);
    s.edtOF = v(25);
    s.edtII = v(391.23);
    s.edtPMII = v(450);
    s.edtHOIP = v(360);
    s.edtHOII = v(60);
    s.edtPTI = v(0);
    s.edtIIDays = v(15);
    s.edtPMIPercent = v(0);
    // Hidden and never typed: with 0 the reserve for mortgage insurance would stay 0 for good.
    s.edtPMIIMonths = 2;
    s.edtHOIPMonths = v(12);
    s.edtHOIIMonths = v(2);
    s.edtPTIMonths = v(3);
}

namespace {

// The price and the loan amount are never both typed, so a document cannot unlock both.
NamedValue TypedAlone(NamedValue lock, const bool& otherLocked, const char* other) {
    lock.read = [read = lock.read, &otherLocked, other](std::string_view text) {
        if (text == "0" && !otherLocked)
            throw ConversionError(std::string("cannot be 0 with ") + other +
                                  "=0: the price and the loan amount are never both typed");
        read(text);
    };
    return lock;
}

}  // namespace

std::vector<NamedValue> EccNamedValues(EccSheet& s) {
    return {
        TypedAlone(BooleanValue("PurchasePriceLocked", s.PurchasePriceLocked, true), s.LoanAmountLocked,
                   "LoanAmountLocked"),
        BooleanValue("DownPaymentLocked", s.DownPaymentLocked, true),
        TypedAlone(BooleanValue("LoanAmountLocked", s.LoanAmountLocked, true), s.PurchasePriceLocked,
                   "PurchasePriceLocked"),
    };
}
