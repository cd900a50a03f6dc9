#include "calculators/amort/AmortSheet.h"

void LoadAmortValues(AmortSheet& s, bool samples, const StartDate& date) {
    auto v = [samples](double sample) { return samples ? sample : 0.0; };
    s.edtMortAmt = v(100000);
    s.edtIRate = v(8.75);
    s.edtNumPmts = v(360);
    s.edtAmortPayment = v(786.7);
    s.cbMonth = date.shortMonth;
    s.edtYear = date.year;
}
