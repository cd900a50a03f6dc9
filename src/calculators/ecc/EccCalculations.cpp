#include "calculators/ecc/EccCalculations.h"

#include <algorithm>
#include <cmath>

#include "calculators/CalculatorState.h"
#include "calculators/InputError.h"
#include "core/LoanFormulas.h"
#include "core/MathError.h"

double DeterminePMIPremium(const PreferredValues& prefs, int termYears, double loanToValue) {
    if (loanToValue <= 80 || loanToValue > 97)
        return 0;
    size_t column = termYears > 15 ? 0 : 4;
    size_t band = loanToValue <= 85 ? 0 : loanToValue <= 90 ? 1 : loanToValue <= 95 ? 2 : 3;
    return prefs.PmiPremiums[column + band];
}

namespace {

// The down payment fraction a computed price divides by; 100 % or more leaves no loan.
double FinancedShare(double downPaymentPercent) {
    double f = downPaymentPercent / 100;
    if (f >= 1)
        throw MathError();
    return f;
}

void CheckECC(const EccSheet& s) {
    RequireInRange({&s.edtEccInterest, &s.edtEccTerm});
}

void ComputeECC(EccSheet& s, const PreferredValues& prefs) {
    const double income = s.edtECCIncome, debt = s.edtECCDebt;
    const double tax = s.edtECCTax, insurance = s.edtECCInsurance, fee = s.edtECCAssociationFee;
    const double h = s.edtEccHousingRatio, d = s.edtEccDebtRatio;
    s.edtEccCMonthlyTax = tax / 12;
    s.edtEccCMonthlyInsurance = insurance / 12;

    const double maxHousing = std::min(income * h * 0.01, income * d * 0.01 - debt);

    const double rate = s.edtEccInterest;
    const int years = s.edtEccTerm.toInt();
    const int n = 12 * years;
    double q = DeterminePMIPremium(prefs, years, 100 - s.edtEccDownPaymentPercent);

    // The percent follows a typed down payment, and with it the PMI band.
    auto percentFromAmount = [&](double P, double D) {
        s.edtEccDownPaymentPercent = P == 0 ? 0 : D / P * 100;
        q = DeterminePMIPremium(prefs, years, 100 - s.edtEccDownPaymentPercent);
    };

    const bool price = s.PurchasePriceLocked, down = s.DownPaymentLocked,
               loan = s.LoanAmountLocked;  // locked
    bool computed = true;
    if (!price && down && loan) {
        double P = s.edtEccCPurchasePrice;
        s.edtEccCDownPayment = P * s.edtEccDownPaymentPercent / 100;
        s.edtEccCLoanAmount = P - s.edtEccCDownPayment;
    } else if (!down && loan) {
        // Typed down payment with a typed or a kept price.
        double P = s.edtEccCPurchasePrice, D = s.edtEccCDownPayment;
        s.edtEccCLoanAmount = P - D;
        percentFromAmount(P, D);
    } else if (price && !down && !loan) {
        double D = s.edtEccCDownPayment;
        s.edtEccCPurchasePrice = s.edtEccCLoanAmount + D;
        percentFromAmount(s.edtEccCPurchasePrice, D);
    } else if (price && down && !loan) {
        double f = FinancedShare(s.edtEccDownPaymentPercent);
        double L = s.edtEccCLoanAmount;
        s.edtEccCPurchasePrice = f != 0 ? L / (1 - f) : L;
        s.edtEccCDownPayment = s.edtEccCPurchasePrice * f;
    } else if (price && down && loan) {
        // The largest loan the income carries, less the PMI it brings, and the price it buys.
        const double fixedCosts = tax / 12 + insurance / 12 + fee;
        const double first = CalcLoanAmount(n, 0, rate, maxHousing - fixedCosts);
        const double firstPmi = q * first / 12;
        double L = CalcLoanAmount(n, 0, rate, maxHousing - (fixedCosts + firstPmi));
        if (!(L > 0))
            L = 0;
        double f = FinancedShare(s.edtEccDownPaymentPercent);
        double P = f != 0 ? L / (1 - f) : L;
        s.edtEccCPurchasePrice = std::nearbyint(P / 1000) * 1000;
        s.edtEccCDownPayment = s.edtEccCPurchasePrice * f;
        s.edtEccCLoanAmount = s.edtEccCPurchasePrice - s.edtEccCDownPayment;
    } else {
        computed = false;  // price and loan both typed: nothing to work out
    }

    // Each part of the monthly payment to the cent, and the total the sum of the parts shown.
    double L = 0;
    Money payment, pmi, total;
    if (computed) {
        L = s.edtEccCLoanAmount;
        payment = LevelPayment(n, L, rate / 1200);
        pmi = Money::FromDollars(q * L / 12);
        total = s.edtEccCMonthlyTax.money() + s.edtEccCMonthlyInsurance.money() +
                s.edtECCAssociationFee.money() + pmi + payment;
    }
    s.edtEccCpmi = pmi;
    s.edtClosingPMI = pmi;
    s.edtEccCMonthlyPayment = total;
    s.edtEccCPandI = payment;

    if (income == 0) {
        s.edtEccCHousingRatio = 0;
        s.edtEccCDebtRatio = 0;
    } else {
        s.edtEccCHousingRatio = s.edtEccCMonthlyPayment / income * 100;
        s.edtEccCDebtRatio = (s.edtEccCMonthlyPayment + debt) / income * 100;
    }

    s.edtOriginationFee = s.edtEccOriginationPoints * L * 0.01;
    s.edtLOF = s.edtEccDiscountPoints * L * 0.01;

    // Months of a monthly amount are that many of the amount the page shows.
    const Money monthlyInsurance = s.edtEccCMonthlyInsurance.money(),
                monthlyTax = s.edtEccCMonthlyTax.money();
    auto months = [](const MaskedValue& count, Money amount) {
        return amount > Money() ? count.toInt() * amount : Money();
    };
    s.edtPMII = s.edtPMIIMonths.toInt() * pmi;
    s.edtHOIP = months(s.edtHOIPMonths, monthlyInsurance);
    s.edtII = rate / 100 * L / 365 * s.edtIIDays;
    s.edtHOII = months(s.edtHOIIMonths, monthlyInsurance);
    s.edtPTI = months(s.edtPTIMonths, monthlyTax);
    TotalLineItems(s);
    s.edtPMIPercent = q;

    ShowLoanEstimate(s, computed ? EstimateLoan(s) : std::nullopt);
}

}  // namespace

Recalculation Recalculate(EccSheet& s, const PreferredValues& prefs) {
    Recalculation result;
    bool loanPossible = true;
    try {
        CheckECC(s);
    } catch (...) {
        result.error = std::current_exception();
        loanPossible = false;
    }
    // Without a loan to pay the line items still total.
    try {
        ComputeECC(s, prefs);
    } catch (...) {
        if (!result.error)
            result.error = std::current_exception();
    }
    if (result.computed())
        return result;
    // No loan to pay: every monthly figure is blank, and so is a price worked out from them.
    ClearResults({&s.edtEccCPandI, &s.edtEccCpmi, &s.edtClosingPMI, &s.edtEccCMonthlyPayment,
                  &s.edtEccCHousingRatio, &s.edtEccCDebtRatio});
    ShowLoanEstimate(s, std::nullopt);
    if (s.PurchasePriceLocked && s.DownPaymentLocked && s.LoanAmountLocked)
        ClearResults({&s.edtEccCPurchasePrice, &s.edtEccCDownPayment, &s.edtEccCLoanAmount});
    if (loanPossible) {
        // The calculation itself failed part way (no loan left to divide by): nothing it would
        // have worked out stands, the line items from the loan and the totals included.
        if (s.PurchasePriceLocked)
            s.edtEccCPurchasePrice.clear();
        if (s.DownPaymentLocked)
            s.edtEccCDownPayment.clear();
        if (s.LoanAmountLocked)
            s.edtEccCLoanAmount.clear();
        ClearResults({&s.edtEccCMonthlyTax, &s.edtEccCMonthlyInsurance, &s.edtOriginationFee, &s.edtLOF,
                      &s.edtPMII, &s.edtHOIP, &s.edtII, &s.edtHOII, &s.edtPTI, &s.edtPMIPercent,
                      &s.edtEccCClosingCosts, &s.edtEccCEscrows, &s.edtEccCCashRequiredToClose});
    }
    return result;
}

void UnlockPurchasePrice(EccSheet& s) {
    s.PurchasePriceLocked = false;
    s.LoanAmountLocked = true;
}

void LockPurchasePrice(EccSheet& s) {
    s.PurchasePriceLocked = true;
}

void UnlockDownPayment(EccSheet& s) {
    s.DownPaymentLocked = false;
}

void LockDownPayment(EccSheet& s) {
    s.DownPaymentLocked = true;
}

void UnlockLoanAmount(EccSheet& s) {
    s.LoanAmountLocked = false;
    s.PurchasePriceLocked = true;
}

void LockLoanAmount(EccSheet& s) {
    s.LoanAmountLocked = true;
}

void LockAll(EccSheet& s) {
    s.PurchasePriceLocked = s.DownPaymentLocked = s.LoanAmountLocked = true;
}

bool AllLocked(const EccSheet& s) {
    return s.PurchasePriceLocked && s.DownPaymentLocked && s.LoanAmountLocked;
}

void ResetECC(CalculatorState& state, ValueSet set) {
    LockAll(state.ecc);
    LoadEccValues(state.ecc, set == ValueSet::Samples, state.date);
    LoadPanelDefaults(state.ecc, state.prefs, set);
    Recalculate(state.ecc, state.prefs);
}

void TotalLineItems(EccSheet& s) {
    s.edtEccCClosingCosts = Sum({&s.edtLOF, &s.edtOriginationFee, &s.edtCR, &s.edtAF, &s.edtTSF, &s.edtLPF,
                                 &s.edtSTT, &s.edtTS, &s.edtTIF, &s.edtRF, &s.edtOF, &s.edtEccCpmi});
    s.edtEccCEscrows = Sum({&s.edtII, &s.edtPMII, &s.edtHOIP, &s.edtHOII, &s.edtPTI});
    s.edtEccCCashRequiredToClose = Money::FromDollars(FundsToClose(s)) - s.edtSellerPaid.money();
}

double FundsToClose(const EccSheet& s) {
    return Sum({&s.edtEccCDownPayment, &s.edtEccCClosingCosts, &s.edtEccCEscrows}).dollars();
}

void LoadPanelDefaults(EccSheet& s, const PreferredValues& prefs, ValueSet set) {
    if (set == ValueSet::Zero) {
        ShowClosingCosts(s, prefs.ClosingCosts);
        ShowEscrowCounts(s, prefs.Escrows);
    }
    s.edtSellerPaid = prefs.ClosingCosts.SellerPaid;
}

void OpenClosingPanel(EccSheet& s) {
    s.openPanel = EccSheet::Panel::ClosingCosts;
}

void ShowClosingCosts(EccSheet& s, const ClosingCostDefaults& c) {
    s.edtAF = c.AppraisalFee;
    s.edtCR = c.CreditReport;
    s.edtTSF = c.TaxServiceFee;
    s.edtLPF = c.LendersInspectionFee;
    s.edtTIF = c.TitleInsurance;
    s.edtTS = c.TitleSearch;
    s.edtSTT = c.EscrowClosingFee;
    s.edtRF = c.RecordingFee;
    s.edtOF = c.OtherFees;
    s.edtSellerPaid = c.SellerPaid;
}

ClosingCostDefaults TypedClosingCosts(const EccSheet& s) {
    ClosingCostDefaults c;
    c.AppraisalFee = s.edtAF;
    c.CreditReport = s.edtCR;
    c.TaxServiceFee = s.edtTSF;
    c.LendersInspectionFee = s.edtLPF;
    c.TitleInsurance = s.edtTIF;
    c.TitleSearch = s.edtTS;
    c.EscrowClosingFee = s.edtSTT;
    c.RecordingFee = s.edtRF;
    c.OtherFees = s.edtOF;
    c.SellerPaid = s.edtSellerPaid;
    return c;
}

void CloseClosingPanel(EccSheet& s) {
    s.openPanel = EccSheet::Panel::None;
}

void OpenEscrowPanel(EccSheet& s) {
    s.openPanel = EccSheet::Panel::Escrows;
}

void ShowEscrowCounts(EccSheet& s, const EscrowCounts& counts) {
    s.edtIIDays = counts.InterimInterestDays;
    s.edtPTIMonths = counts.PropertyTaxMonths;
    s.edtHOIPMonths = counts.HomeownersFirstYear;
    s.edtHOIIMonths = counts.HomeownersRenewalMonths;
}

EscrowCounts TypedEscrowCounts(const EccSheet& s) {
    EscrowCounts c;
    c.InterimInterestDays = s.edtIIDays.toInt();
    c.PropertyTaxMonths = s.edtPTIMonths.toInt();
    c.HomeownersFirstYear = s.edtHOIPMonths.toInt();
    c.HomeownersRenewalMonths = s.edtHOIIMonths.toInt();
    return c;
}

void CloseEscrowPanel(EccSheet& s) {
    s.openPanel = EccSheet::Panel::None;
}
