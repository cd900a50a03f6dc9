#include "calculators/mq/MqCalculations.h"

#include "calculators/CalculatorState.h"
#include "calculators/InputError.h"

#include "core/LoanFormulas.h"

#include <algorithm>

void KeepQualifyingRatios(const MqSheet& s, PreferredValues& prefs) {
    prefs.HRatio = s.edtHousingRatio;
    prefs.DRatio = s.edtDebtRatio;
}

Recalculation Recalculate(MqSheet& s, const PreferredValues&) {
    Recalculation result;
    const double h = s.edtHousingRatio / 100, d = s.edtDebtRatio / 100;
    const double income = s.edtIncome1 + s.edtIncome2 + s.edtOIncome1 + s.edtOIncome2;
    const double debts = s.edtNotes1 + s.edtAuto1 + s.edtCards1 + s.edtNotes2 + s.edtAuto2 + s.edtCards2;
    const double taxes = s.edtMQPropertyTaxes, insurance = s.edtMQHomeownersInsurance;

    const double housingRoom = income * h - (taxes + insurance);
    const double debtRoom = income * d - debts - (taxes + insurance);
    double payment = debtRoom < housingRoom ? debtRoom : housingRoom;
    if (payment < 0)
        payment = 0;

    // The ratios need no scenario, so they stand whatever a scenario makes of its loan.
    try {
        if (income == 0) {
            s.edtCalculatedHousingRatio = 0;
            s.edtCalculatedDebtRatio = 0;
        } else {
            s.edtCalculatedHousingRatio = (insurance + taxes + payment) / income * 100;
            s.edtCalculatedDebtRatio = (debts + taxes + insurance + payment) / income * 100;
        }
    } catch (...) {
        ClearResults({&s.edtCalculatedHousingRatio, &s.edtCalculatedDebtRatio});
        result.error = std::current_exception();
    }

    struct Scenario {
        MaskedValue& rate;
        MaskedValue& term;
        MaskedValue& payment;
        MaskedValue& loan;
        MaskedValue& price;
    };
    const Scenario scenarios[] = {
        {s.edtMQir1, s.edtMQTerm1, s.edtMQPayment1, s.edtMQLoan1, s.edtMQPurchasePrice1},
        {s.edtMQir2, s.edtMQTerm2, s.edtMQPayment2, s.edtMQLoan2, s.edtMQPurchasePrice2},
        {s.edtMQir3, s.edtMQTerm3, s.edtMQPayment3, s.edtMQLoan3, s.edtMQPurchasePrice3},
    };
    for (const Scenario& k : scenarios) {
        // A scenario that is no loan, or whose loan cannot be computed, is blank; the others
        // still compute.
        try {
            RequireInRange({&k.rate, &k.term});
            double loan = CalcPresentValue(payment, k.rate, k.term.toInt());
            if (loan < 0)
                loan = 0;
            k.payment = payment;
            k.loan = loan;
            // The price is the loan and the down payment as shown, to the cent.
            k.price = k.loan.money() + s.edtMQDownPayment.money();
        } catch (...) {
            ClearResults({&k.payment, &k.loan, &k.price});
            if (!result.error)
                result.error = std::current_exception();
        }
    }
    return result;
}

void edtMQir1Change(MqSheet& s, double firstRate) {
    // The derived rates stop at 0 %: a loan has no negative interest.
    s.edtMQir2 = std::max(0.0, firstRate - 0.25);
    s.edtMQir3 = std::max(0.0, firstRate - 0.5);
}

void ResetMQ(CalculatorState& state, ValueSet set) {
    LoadMqValues(state.mq, set == ValueSet::Samples, state.date);
}
