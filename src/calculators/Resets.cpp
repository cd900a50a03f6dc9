#include "calculators/Resets.h"

#include "calculators/CalculatorState.h"
#include "calculators/StateValues.h"
#include "calculators/amort/AmortCalculations.h"
#include "calculators/bw/BwCalculations.h"
#include "calculators/ecc/EccCalculations.h"
#include "calculators/hsp/HspCalculations.h"
#include "calculators/ls/LsCalculations.h"
#include "calculators/mq/MqCalculations.h"
#include "calculators/ppc/PpcCalculations.h"
#include "calculators/qc/QcCalculations.h"
#include "calculators/rc/RcCalculations.h"
#include "calculators/rvb/RvbCalculations.h"

namespace {

// Runs the calculators' own resets with sample values and gives DefaultValueSet back afterwards,
// also when one of them fails.
class SampleValueSet {
public:
    explicit SampleValueSet(PreferredValues& prefs) : prefs_(prefs), kept_(prefs.DefaultValueSet) {
        prefs.DefaultValueSet = 1;
    }
    ~SampleValueSet() { prefs_.DefaultValueSet = kept_; }
    SampleValueSet(const SampleValueSet&) = delete;
    SampleValueSet& operator=(const SampleValueSet&) = delete;

private:
    PreferredValues& prefs_;
    int kept_;
};

}  // namespace

void ResetCalculator(CalculatorState& state, CalcId id, MessageSink& messages) {
    switch (id) {
        case CalcId::Menu:
            return;
        case CalcId::QC:
            return ResetQC(state);
        case CalcId::MQ:
            return ResetMQ(state);
        case CalcId::LS:
            return ResetLS(state);
        case CalcId::Amort:
            return ResetAmort(state, messages);
        case CalcId::ECC:
            return ResetECC(state);
        case CalcId::RC:
            return ResetRC(state);
        case CalcId::RVB:
            return ResetRVB(state);
        case CalcId::BW:
            return ResetBW(state);
        case CalcId::PPC:
            return ResetPPC(state);
        case CalcId::HSP:
            return ResetHSP(state);
    }
}

void ResetAllToZero(CalculatorState& state, CalcId current, MessageSink& messages) {
    PreferredValues& p = state.prefs;
    p.DefaultValueSet = 0;
    p.Loan = p.Interest = p.Payment = p.Federal = p.State = p.Downpayment = 0;
    p.Term = 0;
    p.DefaultCalc = 0;
    p.Month = 1;
    p.Year = state.date.year;

    // The document's calculator lines, first to last: every value first, the calculations after.
    const auto lines = StateValues(state);
    for (size_t i = 9; i < 186; ++i) {
        const StateValue& line = lines[i];
        if (line.field == &state.ecc.edtECCIncome)
            LockAll(state.ecc);  // the lockable values become computed before their fields are zeroed
        if (line.field == &state.ecc.edtPMIIMonths)
            line.field->set(2);
        else if (line.field == &state.amort.edtYear)
            line.field->set(state.date.year);
        else if (line.field)
            line.field->set(0);
        else if (line.text == &state.amort.cbMonth)
            *line.text = state.date.shortMonth;
        else if (line.text == &state.hsp.cbHSPClosingMonth)
            *line.text = state.date.longMonth;
    }
    // No document holds the qualifier's own ratios, but zero values leave none to show.
    state.mq.edtCalculatedHousingRatio = 0;
    state.mq.edtCalculatedDebtRatio = 0;
    LockAll(state.ecc);

    // The schedule always follows its zeroed fields, whatever page shows: a zero loan has none.
    NewAmortSchedule(state.amort);
    CalcAmortization(state.amort, state.prefs, messages);
    SelectLoanSpreadCalculation(state.ls, 0);
    if (current == CalcId::LS)
        ChooseLoanSpreadCalculator(state.ls);
}

void ResetAllToSamples(CalculatorState& state, MessageSink& messages) {
    SampleValueSet samples(state.prefs);
    ResetQC(state);
    ResetECC(state);  // recomputes the estimate: the stored sample results are not its results
    ResetMQ(state);
    ResetRVB(state);
    ResetRC(state);
    ResetBW(state);
    ResetLS(state);
    // As its own reset, but the prepayment panel and the grid's columns stay as they are.
    NewAmortSchedule(state.amort);
    LoadAmortValues(state.amort, true, state.date);
    CalcAmortization(state.amort, state.prefs, messages);
    ResetPPC(state);
    ResetHSP(state);
}

const char* ResetFocusName(CalcId id) {
    switch (id) {
        case CalcId::Menu:
            return "";
        case CalcId::QC:
            return "nbkQuickCalc";
        case CalcId::MQ:
            return "edtIncome1";
        case CalcId::LS:
            return "edtLoan";
        case CalcId::Amort:
            return "edtMortAmt";
        case CalcId::ECC:
            return "edtECCIncome";
        case CalcId::RC:
            return "edtOldLoan";
        case CalcId::RVB:
            return "edtRVBMonthlyRent";
        case CalcId::BW:
            return "edtMortgageAmount";
        case CalcId::PPC:
            return "edtPPCAmountBorrowed";
        case CalcId::HSP:
            return "edtHSPHouseSalesPrice";
    }
    return "";
}
