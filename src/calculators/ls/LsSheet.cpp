#include "calculators/ls/LsSheet.h"

void LoadLsValues(LsSheet& s, bool samples, const StartDate&) {
    auto v = [samples](double sample) { return samples ? sample : 0.0; };
    s.edtPayment = v(786.7);
    s.edtLoan = v(100000);
    s.edtInterest = v(8.75);
    s.edtTerm = v(360);
    s.rgCalculate = 0;
}
