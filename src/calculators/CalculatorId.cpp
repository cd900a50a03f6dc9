#include "calculators/CalculatorId.h"

#include <cstddef>

const std::array<CalculatorInfo, CalculatorCount>& Calculators() {
    static const std::array<CalculatorInfo, CalculatorCount> table = {{
        {CalcId::Menu, "Menu", "Main Menu", "", "", "", 5, "Main Menu", "Main", "mnuCalculatorsMain",
         "mnuPrefMM", "Main Men&u"},
        {CalcId::QC, "QC", "Quick Calculators", "btnQC", "  Quick Calculators", "Go to Quick Calculators", 20,
         "&Quick Calculators", "QC", "MnuCalculatorsQC", "mnuPrefQC", "&Quick Calculators"},
        {CalcId::MQ, "MQ", "Mortgage Qualifier", "btnMQ", "  Mortgage Qualifier", "Go to Mortgage Qualifier",
         30, "&Mortgage Qualifier", "MQ", "MnuCalculatorsMQ", "mnuPrefMQ", "&Mortgage Qualifier"},
        {CalcId::LS, "LS", "Loan Spread Calculator", "btnLSC", "  Loan Spread Calculator",
         "Go to Loan Spread Calculator", 40, "Loan &Spread Calculator", "LSC", "mnuCalculatorsLSC",
         "mnuPrefLSC", "Loan &Spread Calculator"},
        {CalcId::Amort, "Amort", "Loan Amortizations", "btnAmort", "  Loan Amortizations",
         "Go to Loan Amortizations", 50, "Loan &Amortizations", "Amort", "MnuCalculatorsAmort", "mnuPrefLA",
         "Loan &Amortizations"},
        {CalcId::ECC, "ECC", "Estimated Closing Costs", "btnECC", "  Estimated Closing Costs",
         "Go to Estimated Closing Costs", 70, "&Estimated Closing Costs", "ECC", "MnuCalculatorsECC",
         "mnuPrefECC", "&Estimated Closing Costs"},
        {CalcId::RC, "RC", "Refinancing Calculator", "btnRC", "  Refinancing Calculator",
         "Go to Refinancing Calculator", 80, "&Refinancing Calculator", "RC", "MnuCalculatorsRC", "mnuPrefRC",
         "&Refinancing Calculator"},
        {CalcId::RVB, "RVB", "Rent vs. Buy Calculator", "btnRVB", "  Rent vs. Buy Calculator",
         "Go to Rent vs. Buy Calculator", 90, "Rent &vs Buy Calculator", "RVB", "mnuCalculatorsRVB",
         "mnuPrefRVB", "Rent &vs Buy Calculator"},
        {CalcId::BW, "BW", "Bi-weekly Payments", "btnBW", "  Biweekly Payments", "Go to Biweekly Payments",
         100, "&Biweekly Payments", "BW", "MnuCalculatorsBW", "mnuPrefBP", "&Biweekly Payments"},
        {CalcId::PPC, "PPC", "Prepayment Calculator", "btnPPC", "  Prepayment Calculator",
         "Go to Prepayment Calculator", 120, "&Prepayment Calculator", "PPC", "mnuCalculatorsPPC",
         "mnuPrefPC", "&Prepayment Calculator"},
        {CalcId::HSP, "HSP", "Home Seller's Proceeds", "btnHSP", "  Home Seller's Proceeds",
         "Go to Home Seller's Proceeds Calculator", 130, "&Home Seller's Proceeds", "HSP",
         "mnuCalculatorsHSP", "mnuPrefHSP", "&Home Seller's Proceeds"},
    }};
    return table;
}

const CalculatorInfo& InfoOf(CalcId id) {
    return Calculators()[static_cast<std::size_t>(id)];
}
