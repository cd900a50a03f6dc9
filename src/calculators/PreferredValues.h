#pragma once

#include <array>

#include "calculators/CalculatorId.h"

// Default closing-cost line items, section "ClosingCosts" of the preferences file.
struct ClosingCostDefaults {
    double AppraisalFee = 300;
    double CreditReport = 42;
    double TaxServiceFee = 85;
    double LendersInspectionFee = 0;
    double TitleInsurance = 200;
    double TitleSearch = 100;
    double EscrowClosingFee = 75;
    double RecordingFee = 50;
    double OtherFees = 300;
    double SellerPaid = 0;
};

// Default escrow counts, section "Escrows" of the preferences file.
struct EscrowCounts {
    int InterimInterestDays = 15;
    int PropertyTaxMonths = 3;
    int HomeownersFirstYear = 12;
    int HomeownersRenewalMonths = 2;
};

// The preferred values kept in memory, named after their keys in the preferences file; the
// initial values are the ones a missing key reads as.
struct PreferredValues {
    // Value set of the per-calculator resets: 0 zero values, otherwise sample values.
    int DefaultValueSet = 1;

    // General values: read, shown, saved and carried in documents; no calculation uses them.
    double Loan = 100000;
    double Interest = 8.75;
    int Term = 360;
    double Payment = 786.7;
    double Federal = 22;
    double State = 2.5;
    double Downpayment = 20000;

    // First month (1 to 12) and year of the schedule last computed.
    int Month = 1;
    int Year = 2000;

    // The default calculator, stored as its index 0 to 10 in the order of its menu.
    CalcId DefaultCalc = CalcId::Menu;

    // Qualifying ratios in whole percent.
    double HRatio = 28;
    double DRatio = 36;

    // Annual PMI premiums as fractions of the loan, in the order of PmiPremiumKeys.
    std::array<double, 8> PmiPremiums{0.0032, 0.0052, 0.0078, 0.009, 0.0019, 0.0023, 0.0056, 0.0079};

    ClosingCostDefaults ClosingCosts;
    EscrowCounts Escrows;
};

// The keys of PmiPremiums: terms over 15 years, then 15 years or less; loan-to-value bands
// 80-85, 85-90, 90-95, 95-97 within each.
inline constexpr std::array<const char*, 8> PmiPremiumKeys{"Pmip308085", "Pmip308590", "Pmip309095",
                                                           "Pmip309597", "Pmip158085", "Pmip158590",
                                                           "Pmip159095", "Pmip159597"};
