#include "calculators/rc/RcCalculations.h"

#include "calculators/CalculatorState.h"
#include "calculators/InputError.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>

#include "core/MathError.h"
#include "core/Money.h"
#include "core/MortLib.h"
#include "core/NumberText.h"

namespace {

// The twelve fees of the itemized panel in their order on the panel.
std::array<MaskedValue*, 12> Fees(RcSheet& s) {
    return {&s.edtDiscountPoints, &s.edtOriginationPoints, &s.edtCreditCheck,       &s.edtAttyFeeY,
            &s.edtAttyFeeL,       &s.edtTitleSearchFee,    &s.edtTitleInsuranceFee, &s.edtAppraisalFee,
            &s.edtInspections,    &s.edtLocalFees,         &s.edtOtherFees,         &s.edtPrepaymentPenalty};
}

std::int64_t Cents(double amount) {
    return Money::FromDollars(amount).cents();
}

// Both loans as the borrower pays them: their schedules in cents, whose last payment pays the
// loan off. Payments made beyond the term leave nothing to pay on the current loan.
struct Loans {
    TMortgage current;
    TMortgage next;
    int remaining;
};

Loans LoansOf(const RcSheet& s) {
    const int remaining = std::max(0, s.edtOldTerm.toInt() - s.edtOldPaymentsMade.toInt());
    return {TMortgage(remaining, s.edtOldLoan, s.edtOldInterestRate / 100, 12, 0, 0),
            TMortgage(s.edtNewTerm.toInt(), s.edtNewLoan, s.edtNewInterestRate / 100, 12, 0, 0), remaining};
}

std::string BreakEvenText(const RcSheet& s, std::optional<int> months) {
    const std::string sale = std::to_string(s.sellMonths);
    const std::int64_t costs = Cents(s.edtRefiClosingCosts), saving = Cents(s.edtPaymentSaved);
    if (!months) {
        // The sentence says what the monthly figures show: a dearer new payment is never a saving.
        if (saving < 0) {
            const std::string more =
                "The new payment is " + MoneyText(-s.edtPaymentSaved) + " more each month, so ";
            return more + (costs > 0 ? "refinancing never pays back its closing costs."
                                     : "refinancing costs more from the first month.");
        }
        if (saving == 0)
            return costs > 0 ? "The new payment saves nothing each month, so refinancing never pays back its "
                               "closing costs."
                             : "The new payment saves nothing each month.";
        const int remaining = s.edtOldPaymentsRemaining.toInt();
        if (remaining < (costs + saving - 1) / saving)
            return "The current loan is paid off in " + std::to_string(remaining) +
                   " months, before the monthly savings pay back the closing costs.";
        const std::int64_t net = Cents(s.edtTotalPaymentSaved) - std::max<std::int64_t>(costs, 0);
        if (remaining < s.sellMonths && net < 0)
            return "The current loan is paid off in " + std::to_string(remaining) +
                   " months; with the new payments going on, by the sale in " + sale +
                   " months the payments have cost " + MoneyText(double(-net) / 100) +
                   " more than they saved" + (costs > 0 ? ", closing costs included." : ".");
        return "The monthly savings take longer than any loan term to pay back the closing costs.";
    }
    if (*months == 0)
        return "With no closing costs to pay back, refinancing saves from the first month.";
    const std::string breakEven = std::to_string(*months) + (*months == 1 ? " month" : " months");
    if (*months <= s.sellMonths)
        return "The monthly savings pay back the closing costs in " + breakEven + ", before you sell in " +
               sale + " months.";
    return "You sell in " + sale + " months, before the monthly savings pay back the closing costs in " +
           breakEven + ".";
}

}  // namespace

std::optional<int> RefiBreakEven(const RcSheet& s) {
    const std::int64_t costs = Cents(s.edtRefiClosingCosts), saving = Cents(s.edtPaymentSaved);
    // A new payment that saves nothing never pays back, even when there is nothing to pay back:
    // month 0 would read as a gain from the start while the savings only fall.
    if (saving <= 0)
        return std::nullopt;
    // After the current loan's last payment nothing more is saved, and the new payments go on:
    // savings lost again by the sale never pay back.
    const int remaining = s.edtOldPaymentsRemaining.toInt();
    if (remaining < s.sellMonths && Cents(s.edtTotalPaymentSaved) < std::max<std::int64_t>(costs, 0))
        return std::nullopt;
    if (costs <= 0)
        return 0;
    const std::int64_t months = (costs + saving - 1) / saving;
    if (months > remaining || months > CountMax)
        return std::nullopt;
    return static_cast<int>(months);
}

ChartData RcChart(const RcSheet& s) {
    ChartData chart;
    chart.xTitle = "Month";
    chart.series.resize(1);
    chart.series[0].name = "Net savings";
    if (s.edtNewPayment.blank())
        return chart;  // the loans could not be computed
    // What the payments of both loans add up to by each month, less the closing costs: the
    // current loan's payments stop after its remaining payments, the new one runs to the sale,
    // and the line ends at the total saved on payments the page shows.
    std::optional<Loans> loans;
    try {
        loans.emplace(LoansOf(s));
    } catch (const MathError&) {
        return chart;
    }
    const Money costs = s.edtRefiClosingCosts.money();
    auto saved = [&](int m) {
        return (loans->current.SumsThrough(std::min(m, loans->remaining)).paid() -
                loans->next.SumsThrough(m).paid() - costs)
            .dollars();
    };
    for (int m = 0; m <= std::max(0, s.sellMonths); ++m)
        chart.series[0].points.push_back({double(m), saved(m)});
    const int breakEven = s.edtRefiBreakEven.toInt();
    if (!s.refiBreakEvenNever && breakEven <= s.sellMonths) {
        chart.marker = ChartPoint{double(breakEven), saved(breakEven)};
        chart.markerName = "Break-even";
    }
    return chart;
}

namespace {

void CheckRC(const RcSheet& s) {
    RequireInRange({&s.edtOldLoan, &s.edtOldTerm, &s.edtOldInterestRate, &s.edtOldPaymentsMade, &s.edtNewLoan,
                    &s.edtNewTerm, &s.edtNewInterestRate, &s.edtRefiClosingCosts, &s.edtMonthsUntilSell});
    if (s.edtOldPaymentsMade > s.edtOldTerm)
        throw InputError(s.edtOldPaymentsMade.name(),
                         "must not be more than the current loan's term (" + s.edtOldTerm.text() + " months)",
                         false);
}

// The fees as shown, to the cent.
Money FeeTotal(RcSheet& s) {
    Money total;
    for (const MaskedValue* fee : Fees(s))
        total += fee->money();
    return total;
}

void Compute(RcSheet& s) {
    CheckRC(s);
    const int sellMonths = std::min(s.edtMonthsUntilSell.toInt(), s.edtNewTerm.toInt());

    const Loans loans = LoansOf(s);
    const int remaining = loans.remaining;
    const TMortgage& oldLoan = loans.current;
    const TMortgage& newLoan = loans.next;
    s.edtOldPaymentsRemaining = remaining;
    // A loan's equity is the principal its payments repay until the sale.
    const Money oldPayment = Money::FromDollars(oldLoan.Payment());
    const Money newPayment = Money::FromDollars(newLoan.Payment());
    s.edtOldPayment = oldPayment;
    s.edtNewPayment = newPayment;

    // The current loan runs at most `oldMonths` of the months until sale. The new loan is paid
    // for every month whose equity it is credited with, even when the current loan would have
    // been paid off sooner.
    const int oldMonths = std::min(sellMonths, remaining);
    const TMortgage::Sums oldPaid = oldLoan.SumsThrough(oldMonths);
    const TMortgage::Sums newPaid = newLoan.SumsThrough(sellMonths);
    s.edtOldEquity = oldPaid.principal;
    s.edtNewEquity = newPaid.principal;

    s.edtPaymentSaved = oldPayment - newPayment;
    const Money paymentSavings = oldPaid.paid() - newPaid.paid();
    s.edtTotalPaymentSaved = paymentSavings;
    const Money equitySavings = newPaid.principal - oldPaid.principal;
    s.edtEquitySavings = equitySavings;
    s.edtTotalSaved = paymentSavings + equitySavings - s.edtRefiClosingCosts.money();
    s.sellMonths = sellMonths;

    const std::optional<int> breakEven = RefiBreakEven(s);
    s.edtRefiBreakEven = breakEven.value_or(0);
    s.refiBreakEvenNever = !breakEven;
    s.lblRefiBreakEven = BreakEvenText(s, breakEven);
}

}  // namespace

Recalculation Recalculate(RcSheet& s, const PreferredValues&) {
    Recalculation result;
    try {
        s.edtClosingFees = FeeTotal(s);
    } catch (...) {
        s.edtClosingFees.clear();
        result.error = std::current_exception();
    }
    try {
        Compute(s);
    } catch (...) {
        ClearResults({&s.edtOldPaymentsRemaining, &s.edtOldPayment, &s.edtNewPayment, &s.edtPaymentSaved,
                      &s.edtTotalPaymentSaved, &s.edtOldEquity, &s.edtNewEquity, &s.edtEquitySavings,
                      &s.edtTotalSaved, &s.edtRefiBreakEven});
        s.refiBreakEvenNever = true;  // no month to show or mark
        s.lblRefiBreakEven.clear();
        s.sellMonths = std::max(0, std::min(s.edtMonthsUntilSell.toInt(), s.edtNewTerm.toInt()));
        if (!result.error)
            result.error = std::current_exception();
    }
    return result;
}

void CalcClosingCosts(RcSheet& s) {
    s.edtRefiClosingCosts = FeeTotal(s);
}

void OpenClosingCosts(RcSheet& s) {
    s.closingCostsVisible = true;
}

void CloseClosingCosts(RcSheet& s) {
    s.closingCostsVisible = false;
}

void ClearClosingCosts(RcSheet& s) {
    for (MaskedValue* fee : Fees(s))
        *fee = 0;
}

std::string SellText(const RcSheet& s) {
    return "If you sell in " + std::to_string(s.sellMonths) + " months,";
}

void ResetRC(CalculatorState& state, ValueSet set) {
    LoadRcValues(state.rc, set == ValueSet::Samples, state.date);
    // The results, the break-even and its sentence belong to the values just written.
    Recalculate(state.rc, state.prefs);
}
