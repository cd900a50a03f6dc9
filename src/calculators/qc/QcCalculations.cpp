#include "calculators/qc/QcCalculations.h"

#include "calculators/CalculatorState.h"

#include <cmath>
#include <utility>

#include "calculators/CalculationRefusal.h"
#include "calculators/InputError.h"
#include "core/ConversionError.h"
#include "core/LoanFormulas.h"
#include "core/MortLib.h"

namespace {

using Missing = QcSheet::Missing;
using Look = QcSheet::Look;

void setLooks(QcSheet& s, Look look) {
    s.lookLA = s.lookIR = s.lookPMT = s.lookN = look;
}

// The look of the field of `m`, of a sheet or of a const sheet.
template <typename Sheet>
auto& lookOf(Sheet& s, Missing m) {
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

MaskedValue& fieldOf(QcSheet& s, Missing m) {
    switch (m) {
        case Missing::LoanAmount:
            return s.edtLA;
        case Missing::InterestRate:
            return s.edtIR;
        case Missing::Payment:
            return s.edtPMT;
        default:
            return s.edtN;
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

void AskForMissingVariable(QcSheet& s) {
    if (s.missing != Missing::None)
        lookOf(s, s.missing) = Look::Answer;
}

bool AnswerShown(const QcSheet& s) {
    return s.missing != Missing::None && lookOf(s, s.missing) == Look::Answer;
}

void MissingTabFieldEdited(QcSheet& s, Missing field) {
    if (AnswerShown(s) && field == s.missing)
        lookOf(s, field) = Look::Normal;
}

namespace {

void CheckQC(const QcSheet& s) {
    const std::pair<const MaskedValue*, Missing> fields[] = {{&s.edtLA, Missing::LoanAmount},
                                                             {&s.edtIR, Missing::InterestRate},
                                                             {&s.edtPMT, Missing::Payment},
                                                             {&s.edtN, Missing::NumberOfPayments}};
    for (auto [field, missing] : fields) {
        if (s.missing != missing)
            RequireInRange({field});
    }
}

void CalculateMissingVariable(QcSheet& s, Recalculation& result) {
    if (!AnswerShown(s))
        return;
    MaskedValue& answer = fieldOf(s, s.missing);
    try {
        CheckQC(s);
        double rate = s.edtIR;
        switch (s.missing) {
            case Missing::LoanAmount: {
                double c = rate != 0 ? CalcLoanAmount(s.edtN.toInt(), 0, rate, s.edtPMT) : s.edtN * s.edtPMT;
                // Up to the next whole dollar; a whole-dollar amount stays as it is.
                s.edtLA = std::ceil(c - 0.005);
                break;
            }
            case Missing::InterestRate: {
                const double found = CalcInterestRate(s.edtN.toInt(), s.edtLA, 0, s.edtPMT);
                // Payments that add up to less than the loan fit only a negative rate: no loan
                // is lent at one, so there is no answer.
                if (!(found >= 0))
                    throw ConversionError("no interest rate repays the loan");
                s.edtIR = found;
                break;
            }
            case Missing::Payment: {
                int n = s.edtN.toInt();
                s.edtPMT =
                    rate != 0 ? LevelPayment(n, s.edtLA, rate / 1200) : Money::FromDollars(s.edtLA / n);
                break;
            }
            case Missing::NumberOfPayments: {
                double m = rate != 0 ? CalcNumberOfPayments(rate, s.edtPMT, s.edtLA) : s.edtLA / s.edtPMT;
                // A payment that never repays the loan (below the interest, or none) has no count.
                if (!std::isfinite(m) || std::nearbyint(m) < 1)
                    throw ConversionError("no number of payments");
                setCount(s.edtN, std::nearbyint(m));
                break;
            }
            case Missing::None:
                break;
        }
    } catch (const InputError&) {
        result.error = std::current_exception();
    } catch (...) {
        result.error = std::make_exception_ptr(CalculationRefusal(QcErrorMessage));
    }
    if (result.error) {
        // The known values stay as typed; only the answer is blank, still to be calculated.
        answer.clear();
        lookOf(s, s.missing) = Look::Missing;
    }
}

void CheckMPI(const QcSheet& s) {
    RequireInRange({&s.edtMPISalesPrice, &s.edtMPIDownPaymentSum});
    if (s.edtMPIDownPaymentSum > s.edtMPISalesPrice)
        throw InputError(s.edtMPIDownPaymentSum.name(),
                         "must not be more than the sales price (" + s.edtMPISalesPrice.text() + ")", false);
    RequireInRange({&s.edtMPIDownPaymentPercent, &s.edtMPIInterestRate, &s.edtMPITermInMonths});
}

void CalcMPI(QcSheet& s) {
    double price = s.edtMPISalesPrice;
    if (price == 0) {
        s.edtMPIDownPaymentPercent = 0;
        s.edtMPIDownPaymentSum = 0;
        s.edtMPILoanAmount = 0;
        s.edtMPIPayment = 0;
        return;
    }
    try {
        RequireInRange({&s.edtMPISalesPrice, &s.edtMPIDownPaymentSum, &s.edtMPIDownPaymentPercent});
    } catch (const InputError&) {
        ClearResults({&s.edtMPILoanAmount, &s.edtMPIPayment});
        CheckMPI(s);  // names the first impossible input in the order of the tab
        throw;
    }
    if (s.downPaymentTyped == QcSheet::DownPaymentTyped::Percent)
        s.edtMPIDownPaymentSum = price * s.edtMPIDownPaymentPercent / 100;
    else if (s.edtMPIDownPaymentSum <= price)  // the dollar sum wins; the percent follows it
        s.edtMPIDownPaymentPercent = s.edtMPIDownPaymentSum / price * 100;
    try {
        CheckMPI(s);
    } catch (const InputError& e) {
        // The loan amount stands when only the rate or the term is wrong.
        if (e.field() == s.edtMPIDownPaymentSum.name())
            s.edtMPILoanAmount.clear();
        else
            s.edtMPILoanAmount = price - s.edtMPIDownPaymentSum;
        s.edtMPIPayment.clear();
        throw;
    }
    double loan = price - s.edtMPIDownPaymentSum;
    s.edtMPILoanAmount = loan;
    int n = s.edtMPITermInMonths.toInt();
    double rate = s.edtMPIInterestRate;
    try {
        s.edtMPIPayment = rate != 0 ? LevelPayment(n, loan, rate / 1200) : Money::FromDollars(loan / n);
    } catch (...) {
        s.edtMPIPayment.clear();
        throw;
    }
}

}  // namespace

Recalculation Recalculate(QcSheet& s, const PreferredValues&) {
    Recalculation result;
    CalculateMissingVariable(s, result);
    try {
        CalcMPI(s);
    } catch (...) {
        if (!result.error)
            result.error = std::current_exception();
    }
    return result;
}

void ResetQC(CalculatorState& state, ValueSet set) {
    QcSheet& s = state.qc;
    LoadQcValues(s, set == ValueSet::Samples);
    // The four fields of the first tab are plain entries again until a variable is chosen.
    s.missing = QcSheet::Missing::None;
    s.calculateEnabled = false;
    s.lookLA = s.lookIR = s.lookPMT = s.lookN = QcSheet::Look::Normal;
    s.downPaymentTyped = QcSheet::DownPaymentTyped::Sum;
}
