#include "calculators/rc/RcSheet.h"

void LoadRcValues(RcSheet& s, bool samples, const StartDate&) {
    auto v = [samples](double sample) { return samples ? sample : 0.0; };
    s.edtOldLoan = v(100000);
    s.edtOldTerm = v(360);
    s.edtOldInterestRate = v(8.75);
    s.edtOldPaymentsMade = v(0);
    s.edtOldPaymentsRemaining = v(360);
    s.edtOldPayment = v(786.7);
    s.edtNewLoan = v(100000);
    s.edtNewTerm = v(240);
    s.edtNewInterestRate = v(7.25);
    s.edtRefiClosingCosts = v(0);
    s.edtMonthsUntilSell = v(240);
    s.edtNewPayment = v(790.38);
    s.edtPaymentSaved = v(-3.68);
    s.edtTotalPaymentSaved = v(-881.03);
    s.edtOldEquity = v(37227.67);
    s.edtNewEquity = v(100000);
    s.edtEquitySavings = v(62772.33);
    s.edtTotalSaved = v(61891.30);
}
