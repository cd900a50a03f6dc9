#include "calculators/bw/BwSheet.h"

void LoadBwValues(BwSheet& s, bool samples, const StartDate&) {
    auto v = [samples](double sample) { return samples ? sample : 0.0; };
    s.edtMortgageAmount = v(100000);
    s.edtMortgageInterest = v(8.75);
    s.edtMortgagePeriods = v(360);
    s.edtMortgagePayments = v(786.7);
    s.edtMortgageTotalPaid = v(283212.97);
    s.edtMortgageCostOfLoan = v(183212.97);
    s.edtMortgageHalfPayments = v(393.35);
    s.edtMortgageHalfTotalPaid = v(226541.05);
    s.edtMortgageHalfCostOfLoan = v(126541.05);
    s.edtTimeSavedMonths = v(94.19);
    s.edtTimeSavedYears = v(7.85);
    s.edtInterestSaved = v(56671.92);
}
