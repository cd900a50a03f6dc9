#include "calculators/qc/QcCalculations.h"

#include "calculators/CalculatorState.h"

#include <cmath>

#include "core/ConversionError.h"
#include "core/LoanFormulas.h"

namespace {

using Missing = QcSheet::Missing;
using Look = QcSheet::Look;

void setLooks(QcSheet& s, Look look) {
    s.lookLA = s.lookIR = s.lookPMT = s.lookN = look;
}

Look& lookOf(QcSheet& s, Missing m) {
    switch (m) {
        case Missing::LoanAmount:
            return s.lookLA;
        case Missing::InterestRate:
            return s.lookIR;
        case Missing::Payment:
            return s.lookPMT;
        default:
            return s.lookN;
    }
}

void clearFields(QcSheet& s) {
    s.edtLA = 0;
    s.edtIR = 0;
    s.edtPMT = 0;
    s.edtN = 0;
}

// A count field refuses a number outside its range; here that is a failed calculation.
void setCount(MaskedValue& field, double value) {
    if (!field.set(value))
        throw ConversionError("The number of payments is out of range");
}

}  // namespace

void ChooseMissingVariable(QcSheet& s, Missing missing) {
    s.missing = missing;
    s.calculateEnabled = missing != Missing::None;
    setLooks(s, Look::Normal);
    if (missing != Missing::None)
        lookOf(s, missing) = Look::Missing;
    clearFields(s);
}

bool CalculateMissingVariable(QcSheet& s) {
    if (s.missing == Missing::None)
        return true;
    try {
        double rate = s.edtIR;
        switch (s.missing) {
            case Missing::LoanAmount: {
                double c = rate != 0 ? CalcLoanAmount(s.edtN.toInt(), 0, rate, s.edtPMT) : s.edtN * s.edtPMT;
                // Up to the next whole dollar; a whole-dollar amount stays as it is.
                s.edtLA = std::ceil(c - 0.005);
                break;
            }
            case Missing::InterestRate:
                s.edtIR = CalcInterestRate(s.edtN.toInt(), s.edtLA, 0, s.edtPMT);
                break;
            case Missing::Payment: {
                int n = s.edtN.toInt();
                s.edtPMT = rate != 0 ? CalcPayment(n, s.edtLA, rate / 1200) : s.edtLA / n;
                break;
            }
            case Missing::NumberOfPayments: {
                double m = rate != 0 ? CalcNumberOfPayments(rate, s.edtPMT, s.edtLA) : s.edtLA / s.edtPMT;
                if (!std::isfinite(m))
                    throw ConversionError("no number of payments");
                setCount(s.edtN, std::nearbyint(m));
                break;
            }
            case Missing::None:
                break;
        }
    } catch (...) {
        clearFields(s);
        setLooks(s, Look::Normal);
        s.calculateEnabled = false;
        return false;
    }
    lookOf(s, s.missing) = Look::Answer;
    return true;
}

void CalcMPI(QcSheet& s, MpiSender sender) {
    double price = s.edtMPISalesPrice;
    if (price == 0) {
        s.edtMPIDownPaymentPercent = 0;
        s.edtMPIDownPaymentSum = 0;
        s.edtMPILoanAmount = 0;
        s.edtMPIPayment = 0;
        return;
    }
    if (sender == MpiSender::DownPaymentPercent)
        s.edtMPIDownPaymentSum = price * s.edtMPIDownPaymentPercent / 100;
    else  // the dollar sum wins; the percent follows it so the two never disagree
        s.edtMPIDownPaymentPercent = s.edtMPIDownPaymentSum / price * 100;
    double loan = price - s.edtMPIDownPaymentSum;
    s.edtMPILoanAmount = loan;
    int n = s.edtMPITermInMonths.toInt();
    double rate = s.edtMPIInterestRate;
    double payment = 0;
    if (n != 0)
        payment = rate != 0 ? CalcPayment(n, loan, rate / 1200) : loan / n;
    s.edtMPIPayment = payment;
}

void ResetQC(CalculatorState& state, ValueSet set) {
    QcSheet& s = state.qc;
    LoadQcValues(s, set == ValueSet::Samples);
    // The four fields of the first tab are plain entries again until a variable is chosen.
    s.missing = QcSheet::Missing::None;
    s.calculateEnabled = false;
    s.lookLA = s.lookIR = s.lookPMT = s.lookN = QcSheet::Look::Normal;
}
