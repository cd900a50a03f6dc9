#include "calculators/ppc/PpcCalculations.h"

#include <cmath>
#include <stdexcept>

#include "calculators/CalculatorState.h"
#include "calculators/InputError.h"
#include "core/LoanFormulas.h"
#include "core/MathError.h"
#include "core/MortLib.h"
#include "core/NumberText.h"

namespace {

// The monthly share of taxes and insurance, to the cent, that the payments with them add.
Money Escrow(const PpcSheet& s) {
    return Money::FromDollars((s.edtPPCInsurance + s.edtPPCPMI + s.edtPPCPropertyTaxes) / 12);
}

// The totals of a schedule without payments would describe no loan.
void RequirePayments(const TMortgage& engine) {
    if (engine.Payments().empty())
        throw std::out_of_range("The prepayment schedule has no payments");
}

void CheckPPC(const PpcSheet& s) {
    RequireInRange({&s.edtPPCAmountBorrowed, &s.edtPPCInterest, &s.edtPPCTerm, &s.edtPPCPropertyTaxes,
                    &s.edtPPCInsurance, &s.edtPPCPMI, &s.edtPPCExtraAmount});
}

// The engine's notice goes among `notices`, for the handler of the user's act to show.
void Calculate(PpcSheet& s, std::vector<std::string>& notices) {
    const int n = s.edtPPCTerm.toInt();
    const double amount = s.edtPPCAmountBorrowed;
    const double rate = s.edtPPCInterest;

    // A term of 0 or below has no payments (the formula would give a negative one for a
    // negative term).
    const Money payment = n > 0 ? LevelPayment(n, amount, rate / 1200) : Money();
    s.edtPPCPayment = payment;
    s.edtPPCTotalPayment = payment + Escrow(s);
    if (n <= 0) {
        // No schedule: the old one no longer describes the page.
        s.engine = TMortgage();
        return;
    }

    s.engine.Create(n, amount, rate / 100, 12, 0, 0);
    RequirePayments(s.engine);
    const TMortgage::Sums totals = s.engine.Totals();
    s.edtPPCTotalInterest = totals.interest;
    s.edtPPCTotalPrincipalAndInterest = totals.paid();

    // The engine refuses a negative extra amount with its message; the prepayment results then
    // keep their values.
    const PrepaymentResult applied = s.engine.SetPrepaymentsFrom(1, s.edtPPCExtraAmount);
    if (applied)
        InitPPC(s);
    else
        notices.push_back(applied.notice);
}

}  // namespace

void InitPPC(PpcSheet& s) {
    const TMortgage& engine = s.engine;
    RequirePayments(engine);

    const Money newPayment = s.edtPPCExtraAmount.money() + Money::FromDollars(engine.Payment());
    s.edtPPCNewPayment = newPayment;
    s.edtPPCNewTotalPayment = newPayment + Escrow(s);

    // The engine records only the prepayment it applied, so the loan is repaid on the first row
    // after which nothing is owed; a schedule that never gets there keeps the full term.
    int term = s.edtPPCTerm.toInt();
    for (const TPayment& row : engine.Payments()) {
        if (Money::FromDollars(row.Balance) <= Money()) {
            term = row.PaymentNumber;
            break;
        }
    }
    s.edtPPCNewTerm = term;

    const TMortgage::Sums totals = engine.Totals();
    s.edtPPCTotalInterestWithPrepayments = totals.interest;
    s.edtPPCTotalInterestAndPrincipalWithPrepayments = totals.paid();
    s.edtPPCSavings = s.edtPPCTotalPrincipalAndInterest.money() - totals.paid();
}

Recalculation Recalculate(PpcSheet& s, const PreferredValues&) {
    Recalculation result;
    try {
        CheckPPC(s);
        Calculate(s, result.notices);
    } catch (...) {
        s.engine = TMortgage();
        ClearResults({&s.edtPPCPayment, &s.edtPPCTotalPayment, &s.edtPPCTotalInterest,
                      &s.edtPPCTotalPrincipalAndInterest, &s.edtPPCNewPayment, &s.edtPPCNewTotalPayment,
                      &s.edtPPCTotalInterestWithPrepayments,
                      &s.edtPPCTotalInterestAndPrincipalWithPrepayments, &s.edtPPCNewTerm, &s.edtPPCSavings});
        result.error = std::current_exception();
        try {
            std::rethrow_exception(result.error);
        } catch (const std::out_of_range&) {
            result.error = std::make_exception_ptr(MathError());  // a schedule without rows
        } catch (...) {
        }
    }
    return result;
}

void ClearPPC(PpcSheet& s) {
    s.edtPPCExtraAmount = 0;
}

void ResetPPC(CalculatorState& state, ValueSet set) {
    PpcSheet& s = state.ppc;
    s.engine = TMortgage();
    LoadPpcValues(s, set == ValueSet::Samples, state.date);
    s.selection = PpcSheet::PrepaymentSelection::All;
    // The results and the schedule the chart draws belong to the values just written.
    Recalculate(s, state.prefs);
}

ChartData PpcChart(const PpcSheet& s) {
    ChartData chart;
    chart.xTitle = "Payment";
    if (s.engine.Payments().empty())
        return chart;
    chart.series = {BalanceSeries(s.engine, ScheduleSteps::Monthly, "With extra payment"),
                    BalanceWithoutPrepayments(s.engine, ScheduleSteps::Monthly, "Without extra payment")};
    return chart;
}
