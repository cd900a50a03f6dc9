#include "document/DocumentComparison.h"

#include <algorithm>

#include "calculators/CalculatorState.h"
#include "calculators/InputError.h"
#include "calculators/amort/AdjustableRate.h"
#include "calculators/amort/AmortCalculations.h"
#include "core/ConversionError.h"
#include "core/MathError.h"
#include "core/NumberText.h"
#include "document/DocumentText.h"

const std::array<KeyFigureInfo, KeyFigureCount>& KeyFigures() {
    static const std::array<KeyFigureInfo, KeyFigureCount> figures{{
        {KeyFigure::Loan, "Loan Amount", Better::None},
        {KeyFigure::Rate, "Interest Rate", Better::Lower},
        {KeyFigure::Term, "Term in Months", Better::None},
        {KeyFigure::Payment, "Monthly Payment", Better::Lower},
        {KeyFigure::HighestPayment, "Highest Payment (Adjustable Rate)", Better::Lower},
        {KeyFigure::TotalInterest, "Total Interest", Better::Lower},
        {KeyFigure::PayoffMonth, "Payoff Month", Better::Lower},
        {KeyFigure::CashToClose, "Cash Required at Closing", Better::Lower},
        {KeyFigure::Apr, "Annual Percentage Rate (APR)", Better::Lower},
        {KeyFigure::In5Paid, "In 5 Years: Total Paid", Better::Lower},
        {KeyFigure::In5Principal, "In 5 Years: Principal Paid Off", Better::Higher},
        {KeyFigure::TotalInterestPercent, "Total Interest Percentage (TIP)", Better::Lower},
        {KeyFigure::TotalSaved, "Total Saved by Refinancing", Better::Higher},
        {KeyFigure::NetProceeds, "Seller's Net Proceeds", Better::Higher},
    }};
    return figures;
}

namespace {

// A blank figure is left out: there is nothing to compare, and no 0 to win the row.
void Put(ComparedDocument& d, KeyFigure figure, const MaskedValue& value) {
    if (value.blank())
        return;
    d.values[size_t(figure)] = value.value();
    d.texts[size_t(figure)] = value.text();
}

}  // namespace

ComparedDocument KeyFiguresOf(const CalculatorState& state, std::string name) {
    ComparedDocument d;
    d.name = std::move(name);
    const AmortSheet& amort = state.amort;
    Put(d, KeyFigure::Loan, amort.edtMortAmt);
    Put(d, KeyFigure::Rate, amort.edtIRate);
    Put(d, KeyFigure::Term, amort.edtNumPmts);
    Put(d, KeyFigure::Payment, amort.edtAmortPayment);
    if (amort.cbAdjustable) {
        // Worked out from the loan and the panel: documents keep no results of their own.
        try {
            CheckAmort(amort);
            const TMortgage loan(amort.edtNumPmts.toInt(), amort.edtMortAmt, amort.edtIRate / 100, 12, 0, 0);
            if (const auto highest = WorstCaseHighestPayment(amort, loan)) {
                MaskedValue payment = amort.edtAmortPayment;
                payment = highest->amount;
                Put(d, KeyFigure::HighestPayment, payment);
            }
        } catch (const InputError&) {
        } catch (const MathError&) {
        }
    }
    if (HasSchedule(amort)) {
        // The last row shown is the payoff row; its cells are those the document holds. A row the
        // reader takes may still lack a figure (it may end after its interest): that figure is
        // then left out, as for a document without a schedule.
        const std::vector<std::string>& last = amort.grdAmortization.back();
        const std::string& interest = last.at(5);
        try {
            d.values[size_t(KeyFigure::TotalInterest)] = ChangeCurrencyStringToFloat(interest);
            d.texts[size_t(KeyFigure::TotalInterest)] = interest;
        } catch (const ConversionError&) {
        }
        const std::string& month = last.at(1);  // "Oct 2005"
        const int number = ShortMonthNumber(month.substr(0, 3));
        try {
            if (number != 0 && month.size() > 4) {
                d.values[size_t(KeyFigure::PayoffMonth)] =
                    double(ParseInteger(month.substr(4))) * 12 + number - 1;
                d.texts[size_t(KeyFigure::PayoffMonth)] = month;
            }
        } catch (const ConversionError&) {
        }
    }
    Put(d, KeyFigure::CashToClose, state.ecc.edtEccCCashRequiredToClose);
    // Documents do not keep the estimate: opening the document worked it out again.
    const EccSheet& ecc = state.ecc;
    Put(d, KeyFigure::Apr, ecc.edtEccCAPR);
    Put(d, KeyFigure::In5Paid, ecc.edtEccCIn5Paid);
    Put(d, KeyFigure::In5Principal, ecc.edtEccCIn5Principal);
    Put(d, KeyFigure::TotalInterestPercent, ecc.edtEccCTip);
    Put(d, KeyFigure::TotalSaved, state.rc.edtTotalSaved);
    Put(d, KeyFigure::NetProceeds, state.hsp.edtHSPNetGain);
    return d;
}

ComparedDocument CompareDocumentText(const CalculatorState& base, std::string_view text, std::string name) {
    CalculatorState state = base;
    OpenDocumentText(state, text);
    return KeyFiguresOf(state, std::move(name));
}

bool ShownFigure(KeyFigure figure, const std::vector<ComparedDocument>& documents) {
    return figure != KeyFigure::HighestPayment ||
           std::any_of(documents.begin(), documents.end(),
                       [figure](const ComparedDocument& d) { return d.values[size_t(figure)].has_value(); });
}

std::array<std::vector<bool>, KeyFigureCount> BestValues(const std::vector<ComparedDocument>& documents) {
    std::array<std::vector<bool>, KeyFigureCount> best;
    for (const KeyFigureInfo& info : KeyFigures()) {
        const size_t row = size_t(info.figure);
        best[row].assign(documents.size(), false);
        std::vector<double> values;
        for (const ComparedDocument& d : documents) {
            if (d.values[row])
                values.push_back(*d.values[row]);
        }
        if (info.better == Better::None || values.size() < 2)
            continue;
        const double target = info.better == Better::Lower ? *std::min_element(values.begin(), values.end())
                                                           : *std::max_element(values.begin(), values.end());
        for (size_t i = 0; i < documents.size(); ++i)
            best[row][i] = documents[i].values[row] == target;
    }
    return best;
}
