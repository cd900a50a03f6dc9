#include "calculators/ecc/LoanEstimate.h"

#include <algorithm>
#include <cmath>

#include "calculators/InputError.h"
#include "calculators/ecc/EccSheet.h"
#include "core/LoanFormulas.h"
#include "core/MathError.h"
#include "core/Money.h"
#include "core/MortLib.h"

namespace {

// "7 years 10 months", "9 years", "1 month", "0 months".
std::string YearsAndMonths(int months) {
    auto part = [](int count, const char* unit) {
        return std::to_string(count) + " " + unit + (count == 1 ? "" : "s");
    };
    const int years = months / 12, rest = months % 12;
    if (years == 0)
        return part(rest, "month");
    return rest == 0 ? part(years, "year") : part(years, "year") + " " + part(rest, "month");
}

// The first payment of the scheduled loan (no prepayments) whose balance is `percent` of the
// price or less; 0 when none is.
int PaymentAtShare(const std::vector<TPayment>& rows, double price, int percent) {
    // Exactly: the balance in cents against percent hundredths of the price in cents.
    const std::int64_t limit = Money::FromDollars(price).cents() * percent;
    for (const TPayment& row : rows) {
        if (Money::FromDollars(row.Balance).cents() * 100 <= limit)
            return row.PaymentNumber;
    }
    return 0;
}

// The origination fee as its field would hold it; documents do not keep the field itself.
double OriginationFee(const EccSheet& s) {
    MaskedValue fee = s.edtOriginationFee;
    fee = s.edtEccOriginationPoints * s.edtEccCLoanAmount * 0.01;
    return fee;
}

// The prepaid finance charges: what the lender keeps of the loan at closing, mortgage insurance
// paid then included.
double PrepaidFinanceCharges(const EccSheet& s, double closingPmi) {
    return OriginationFee(s) + s.edtLOF + s.edtTSF + s.edtLPF + s.edtII + closingPmi;
}

// The rate at which the level payment, with `pmi` on each payment up to `pmiEnd`, repays the
// loan less the prepaid finance charges. Without PMI the level payment's own rate; none once the
// charges take the whole loan (nothing is lent).
std::optional<double> Apr(const EccSheet& s, int months, double pmi, int pmiEnd) {
    const double amount = s.edtEccCLoanAmount, rate = s.edtEccInterest;
    const double charges = PrepaidFinanceCharges(s, pmi);
    if (charges == 0 && pmi == 0)
        return rate;
    if (charges >= amount)
        return std::nullopt;
    // The payments as the borrower makes them, to the cent.
    const double payment = LevelPayment(months, amount, rate / 1200).dollars();
    if (pmi == 0)
        return CalcInterestRate(months, amount, charges / amount, payment);
    std::vector<double> payments(size_t(months), payment);
    for (int k = 0; k < pmiEnd; ++k)
        payments[size_t(k)] += pmi;
    return CalcRateOfPayments(amount - charges, payments);
}

// The ranges of years of the projected payments: one more begins with the year after the last
// payment with PMI.
std::vector<ProjectedPayment> ProjectedPayments(const EccSheet& s, int years, double pmi, int pmiEnd) {
    ProjectedPayment first;
    first.firstYear = 1;
    first.lastYear = years;
    first.principalAndInterest = s.edtEccCPandI;
    first.escrow = s.edtEccCMonthlyTax + s.edtEccCMonthlyInsurance;
    first.mortgageInsurance = pmiEnd > 0 ? pmi : 0;
    std::vector<ProjectedPayment> ranges{first};
    const int pmiYears = (pmiEnd + 11) / 12;
    if (pmiEnd > 0 && pmiYears < years) {
        ranges.front().lastYear = pmiYears;
        ProjectedPayment after = first;
        after.firstYear = pmiYears + 1;
        after.mortgageInsurance = 0;
        ranges.push_back(after);
    }
    return ranges;
}

std::string PmiSentence(const LoanEstimate& e) {
    const std::string cancel = std::to_string(e.pmiCancelPmt), end = std::to_string(e.pmiEndPmt);
    switch (e.pmiRule) {
        case PmiEndRule::NoPmi:
            break;
        case PmiEndRule::ShareOfPrice:
        case PmiEndRule::Midpoint: {
            const std::string why = e.pmiRule == PmiEndRule::Midpoint ? ", the midpoint of the term"
                                                                      : ", at 78 % of the purchase price";
            if (e.pmiRule == PmiEndRule::Midpoint && e.pmiCancelPmt == e.pmiEndPmt)
                return "PMI ends by itself after payment " + end + " (" + YearsAndMonths(e.pmiEndPmt - 1) +
                       " after the first payment)" + why + "; it cannot be cancelled on request any earlier.";
            return "PMI may be cancelled on request after payment " + cancel + " (" +
                   YearsAndMonths(e.pmiCancelPmt - 1) +
                   " after the first payment) and ends by itself after payment " + end + " (" +
                   YearsAndMonths(e.pmiEndPmt - 1) + ")" + why + ".";
        }
    }
    return NoPmiText;
}

}  // namespace

double LoanCosts(const EccSheet& s) {
    return OriginationFee(s) + s.edtLOF + s.edtAF + s.edtCR + s.edtTSF + s.edtLPF + s.edtTIF + s.edtTS +
           s.edtSTT + s.edtEccCpmi;
}

std::optional<LoanEstimate> EstimateLoan(const EccSheet& s) {
    LoanEstimate e;
    const double amount = s.edtEccCLoanAmount;
    const int years = s.edtEccTerm.toInt(), months = 12 * years;
    if (!(amount > 0) || months <= 0)
        return std::nullopt;
    try {
        const TMortgage schedule(months, amount, s.edtEccInterest / 100, 12, 0, 0);
        const std::vector<TPayment>& rows = schedule.Payments();
        if (rows.empty())
            return std::nullopt;

        const double pmi = s.edtEccCpmi;
        if (pmi > 0) {
            // PMI ends with the payment that brings the balance to 78 % of the price, and at the
            // latest with the payment at the midpoint of the term.
            const double price = s.edtEccCPurchasePrice;
            const int midpoint = (months + 1) / 2;
            const int atShare = PaymentAtShare(rows, price, 78);
            const bool byShare = atShare > 0 && atShare <= midpoint;
            e.pmiRule = byShare ? PmiEndRule::ShareOfPrice : PmiEndRule::Midpoint;
            e.pmiEndPmt = byShare ? atShare : midpoint;
            const int cancel = PaymentAtShare(rows, price, 80);
            e.pmiCancelPmt = cancel > 0 ? std::min(cancel, e.pmiEndPmt) : e.pmiEndPmt;
            e.pmiPaid = (e.pmiEndPmt * s.edtEccCpmi.money()).dollars();  // that many of the PMI shown
        }
        e.apr = Apr(s, months, pmi, e.pmiEndPmt);

        const int first = std::min<int>(60, int(rows.size()));
        double principal = 0, interest = 0;
        for (int k = 0; k < first; ++k) {
            principal += rows[size_t(k)].Principal;
            interest += rows[size_t(k)].Interest;
        }
        e.in5Principal = principal;
        e.in5Paid = principal + interest + pmi * std::min(first, e.pmiEndPmt) + LoanCosts(s);
        e.totalInterestPercent = rows.back().TotalInterest / amount * 100;
        e.projected = ProjectedPayments(s, years, pmi, e.pmiEndPmt);
    } catch (const MathError&) {
        return std::nullopt;
    }
    return e;
}

void ShowLoanEstimate(EccSheet& s, const std::optional<LoanEstimate>& estimate) {
    s.grdEccProjected.clear();
    if (!estimate) {
        ClearResults({&s.edtEccCAPR, &s.edtEccCPmiCancelPmt, &s.edtEccCPmiEndPmt, &s.edtEccCPmiPaid,
                      &s.edtEccCIn5Paid, &s.edtEccCIn5Principal, &s.edtEccCTip});
        s.lblEccPmiEnd.clear();
        return;
    }
    const LoanEstimate& e = *estimate;
    if (e.apr)
        s.edtEccCAPR = *e.apr;
    else
        s.edtEccCAPR.clear();
    s.edtEccCPmiCancelPmt = e.pmiCancelPmt;
    s.edtEccCPmiEndPmt = e.pmiEndPmt;
    s.edtEccCPmiPaid = e.pmiPaid;
    s.edtEccCIn5Paid = e.in5Paid;
    s.edtEccCIn5Principal = e.in5Principal;
    s.edtEccCTip = e.totalInterestPercent;
    s.lblEccPmiEnd = PmiSentence(e);
    MaskedValue money{"grdEccProjected", PictureMask::Money17};
    auto text = [&money](double amount) {
        money = amount;
        return money.text();
    };
    for (const ProjectedPayment& range : e.projected) {
        s.grdEccProjected.push_back({YearRangeText(range), text(range.principalAndInterest),
                                     text(range.mortgageInsurance), text(range.escrow), text(range.total())});
    }
}

std::string YearRangeText(const ProjectedPayment& range) {
    if (range.firstYear == range.lastYear)
        return "Year " + std::to_string(range.firstYear);
    return "Years " + std::to_string(range.firstYear) + "-" + std::to_string(range.lastYear);
}
