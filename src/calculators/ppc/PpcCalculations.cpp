#include "calculators/ppc/PpcCalculations.h"

#include <cmath>
#include <stdexcept>

#include "calculators/CalculatorState.h"
#include "calculators/InputError.h"
#include "core/LoanFormulas.h"
#include "core/MathError.h"
#include "core/MessageSink.h"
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

// Keeps what the engine has to tell, for the handler of the user's act to show.
class Notices : public MessageSink {
public:
    explicit Notices(std::vector<std::string>& texts) : texts_(texts) {}
    void showInformation(const std::string& text) override { texts_.push_back(text); }

private:
    std::vector<std::string>& texts_;
};

void CheckPPC(const PpcSheet& s) {
    RequireInRange({&s.edtPPCAmountBorrowed, &s.edtPPCInterest, &s.edtPPCTerm, &s.edtPPCPropertyTaxes,
                    &s.edtPPCInsurance, &s.edtPPCPMI, &s.edtPPCExtraAmount});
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

Recalculation Recalculate(PpcSheet& s, const PreferredValues&) {
    Recalculation result;
    try {
        CheckPPC(s);
        Notices notices(result.notices);
        Calculate(s, notices);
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
