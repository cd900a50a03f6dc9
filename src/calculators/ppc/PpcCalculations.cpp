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

// Indexes of the texts FormatPaymentRow gives.
constexpr int TotalInterestColumn = 6;
constexpr int BalanceColumn = 8;

double Escrow(const PpcSheet& s) {
    return (s.edtPPCInsurance + s.edtPPCPMI + s.edtPPCPropertyTaxes) / 12;
}

// A money column of a row as the schedule's text shows it (two decimals), read back.
double RowAmount(const TPayment& row, int column) {
    return ParseDecimal(FormatPaymentRow(row)[static_cast<size_t>(column)]);
}

const TPayment& LastRow(const TMortgage& engine) {
    if (engine.Payments().empty())
        throw std::out_of_range("The prepayment schedule has no payments");
    return engine.Payments().back();
}

// True when the engine's schedule is the one of the loan on the page.
bool EngineHoldsLoan(const PpcSheet& s) {
    const TMortgage& e = s.engine;
    const int n = s.edtPPCTerm.toInt();
    return n > 0 && e.NumberOfPayments() == n &&
           Money::FromDollars(e.Principal()) == s.edtPPCAmountBorrowed.money() &&
           std::llround(e.AnnualRate() * 1e6) == std::llround(s.edtPPCInterest * 1e4);
}

void Calculate(PpcSheet& s, MessageSink& messages) {
    const int n = s.edtPPCTerm.toInt();
    const double amount = s.edtPPCAmountBorrowed;
    const double rate = s.edtPPCInterest;

    // A term of 0 or below has no payments (the formula would give a negative one for a
    // negative term).
    const double payment = n > 0 ? CalcPayment(n, amount, rate / 1200) : 0;
    s.edtPPCPayment = payment;
    s.edtPPCTotalPayment = payment + Escrow(s);
    if (n <= 0) {
        // No schedule: the old one no longer describes the page.
        s.engine = TMortgage();
        return;
    }

    s.engine.Create(n, amount, rate / 100, 12, 0, 0);
    const double interest = RowAmount(LastRow(s.engine), TotalInterestColumn);
    s.edtPPCTotalInterest = interest;
    s.edtPPCTotalPrincipalAndInterest = interest + amount;

    // The engine refuses a negative extra amount with its message; the prepayment results then
    // keep their values.
    s.engine.setMessageSink(&messages);
    const bool applied = s.engine.SetPrepaymentsFrom(1, s.edtPPCExtraAmount);
    s.engine.setMessageSink(nullptr);
    if (applied)
        InitPPC(s);
}

}  // namespace

void InitPPC(PpcSheet& s) {
    const TMortgage& engine = s.engine;
    const TPayment& last = LastRow(engine);

    s.edtPPCNewPayment = s.edtPPCExtraAmount + engine.Payment();
    s.edtPPCNewTotalPayment = s.edtPPCNewPayment + Escrow(s);

    // The engine records only the prepayment it applied, so the loan is repaid on the first row
    // after which nothing is owed; a schedule that never gets there keeps the full term.
    int term = s.edtPPCTerm.toInt();
    for (const TPayment& row : engine.Payments()) {
        if (RowAmount(row, BalanceColumn) <= 0) {
            term = row.PaymentNumber;
            break;
        }
    }
    s.edtPPCNewTerm = term;

    const double interest = RowAmount(last, TotalInterestColumn);
    s.edtPPCTotalInterestWithPrepayments = interest;
    s.edtPPCTotalInterestAndPrincipalWithPrepayments = s.edtPPCAmountBorrowed + interest;
    s.edtPPCSavings = s.edtPPCTotalPrincipalAndInterest - s.edtPPCTotalInterestAndPrincipalWithPrepayments;
}

void CheckPPC(const PpcSheet& s) {
    RequireInRange({&s.edtPPCAmountBorrowed, &s.edtPPCInterest, &s.edtPPCTerm, &s.edtPPCPropertyTaxes,
                    &s.edtPPCInsurance, &s.edtPPCPMI, &s.edtPPCExtraAmount});
}

bool CalcPPC(CalculatorState& state, MessageSink& messages) {
    PpcSheet& s = state.ppc;
    auto clear = [&s] {
        s.engine = TMortgage();
        ClearResults({&s.edtPPCPayment, &s.edtPPCTotalPayment, &s.edtPPCTotalInterest,
                      &s.edtPPCTotalPrincipalAndInterest, &s.edtPPCNewPayment, &s.edtPPCNewTotalPayment,
                      &s.edtPPCTotalInterestWithPrepayments,
                      &s.edtPPCTotalInterestAndPrincipalWithPrepayments, &s.edtPPCNewTerm, &s.edtPPCSavings});
    };
    try {
        CheckPPC(s);
    } catch (const InputError&) {
        clear();
        return false;
    }
    try {
        Calculate(s, messages);
    } catch (const MathError&) {
        clear();
        throw;
    } catch (const std::out_of_range&) {
        clear();
        throw MathError();
    }
    return true;
}

bool ClearPPC(CalculatorState& state, MessageSink& messages) {
    PpcSheet& s = state.ppc;
    if (!EngineHoldsLoan(s) && !CalcPPC(state, messages))
        return false;
    if (!s.engine.Payments().empty()) {
        s.engine.ClearPrepayments();
        InitPPC(s);
    }
    s.edtPPCExtraAmount = 0;
    s.edtPPCNewPayment = s.edtPPCPayment;
    s.edtPPCNewTotalPayment = s.edtPPCTotalPayment;
    return true;
}

void ResetPPC(CalculatorState& state, ValueSet set) {
    PpcSheet& s = state.ppc;
    s.engine = TMortgage();
    LoadPpcValues(s, set == ValueSet::Samples, state.date);
    s.selection = PpcSheet::PrepaymentSelection::All;
}

ChartData PpcChart(const PpcSheet& s) {
    ChartData chart{"Payment", {}, {}, {}};
    if (s.engine.Payments().empty())
        return chart;
    chart.series = {
        BalanceSeries(s.engine, ScheduleSteps::Monthly, "With extra payment"),
        BalanceSeries(WithoutPrepayments(s.engine), ScheduleSteps::Monthly, "Without extra payment")};
    return chart;
}
