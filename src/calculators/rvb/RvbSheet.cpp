#include "calculators/rvb/RvbSheet.h"

void LoadRvbValues(RvbSheet& s, bool samples, const StartDate&) {
    auto v = [samples](double sample) { return samples ? sample : 0.0; };
    s.edtRVBMonthlyRent = v(950);
    s.edtRVBRentIncrease = v(3.5);
    s.edtRVBTerm = v(5);
    s.edtRVBRentSpent = v(61132.11);
    s.edtRVBDownPayment = v(5000);
    s.edtRVBEstimatedReturn = v(4.5);
    s.edtRVBInvestmentValue = v(6258.98);
    s.edtRVBInterestRate = v(7);
    s.edtRVBLoanTerm = v(30);
    s.edtRVBHousePrice = v(147793);
    s.edtRVBIncomeTax = v(33);
    s.edtRVBPropertyTax = v(1.2);
    s.edtRVBTaxDeductions = v(20304.28);
    s.edtRVBPropertyAppreciation = v(7);
    s.edtRVBAppreciation = v(57481.24);
    s.edtRVBAnnualMaintenance = v(500);
    s.edtRVBSellingCostPercent = v(7);
    s.edtRVBValueOfPurchase = v(8870.38);
    s.edtRVBValueOfRenting = v(-59873.13);
    s.edtRVBGain = v(68743.51);
}
