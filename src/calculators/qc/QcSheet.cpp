#include "calculators/qc/QcSheet.h"

void LoadQcValues(QcSheet& s, bool samples) {
    auto v = [samples](double sample) { return samples ? sample : 0.0; };
    s.edtLA = v(100000);
    s.edtIR = v(8.75);
    s.edtPMT = v(786.7);
    s.edtN = v(360);
    s.edtMPISalesPrice = v(125000);
    s.edtMPIDownPaymentSum = v(25000);
    s.edtMPIDownPaymentPercent = v(20);
    s.edtMPILoanAmount = v(100000);
    s.edtMPIInterestRate = v(8.75);
    s.edtMPITermInMonths = v(360);
    s.edtMPIPayment = v(786.7);
}
