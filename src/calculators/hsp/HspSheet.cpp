#include "calculators/hsp/HspSheet.h"

void LoadHspValues(HspSheet& s, bool samples, const StartDate& date) {
    auto v = [samples](double sample) { return samples ? sample : 0.0; };
    s.edtHSPHouseSalesPrice = v(100000);
    s.edtHSPFirstLoanBalance = v(0);
    s.edtHSPSecondLoanBalance = v(0);
    s.edtHSPOtherLoans = v(0);
    s.edtHSPPropertyTaxes = v(580);
    s.edtHSPTransferTaxPercent = v(2);
    s.edtHSPPrepaymentPenalty = v(0);
    s.edtHSPSalesCommission = v(5000);
    s.edtHSPOtherSalesCommission = v(0);
    s.edtHSPOtherFees = v(750);
    s.edtHSPPropertyTaxesPaid = v(338.33);
    s.edtHSPTransferTaxesPaid = v(2000);
    s.edtHSPCosts = v(8088.33);
    s.edtHSPNetGain = v(91911.67);
    // The sample results are those of a July closing; zero values take the current month.
    s.cbHSPClosingMonth = samples ? std::string("July") : date.longMonth;
}
