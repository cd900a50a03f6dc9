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

void ResetCalculator(CalculatorState& state, CalcId id, ValueSet set, MessageSink& messages) {
    switch (id) {
        case CalcId::Menu:
            return;
        case CalcId::QC:
            return ResetQC(state, set);
        case CalcId::MQ:
            return ResetMQ(state, set);
        case CalcId::LS:
            return ResetLS(state, set);
        case CalcId::Amort:
            return ResetAmort(state, set, messages);
        case CalcId::ECC:
            return ResetECC(state, set);
        case CalcId::RC:
            return ResetRC(state, set);
        case CalcId::RVB:
            return ResetRVB(state, set);
        case CalcId::BW:
            return ResetBW(state, set);
        case CalcId::PPC:
            return ResetPPC(state, set);
        case CalcId::HSP:
            return ResetHSP(state, set);
    }
}

void ResetAllToZero(CalculatorState& state, CalcId current, MessageSink& messages, PreferredReset preferred) {
    PreferredValues& p = state.prefs;
    if (preferred == PreferredReset::ToZero) {
        p.DefaultValueSet = 0;
        p.Loan = p.Interest = p.Payment = p.Federal = p.State = p.Downpayment = 0;
        p.Term = 0;
        p.DefaultCalc = CalcId::Menu;
    }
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
    LoadPanelDefaults(state.ecc, state.prefs, ValueSet::Zero);
    TotalLineItems(state.ecc);

    // The schedule always follows its zeroed fields, whatever page shows: a zero loan has none.
    NewAmortSchedule(state.amort);
    CalcAmortization(state.amort, state.prefs, messages);
    SelectLoanSpreadCalculation(state.ls, 0);
    if (current == CalcId::LS)
        ChooseLoanSpreadCalculator(state.ls);
}

void ResetAllToSamples(CalculatorState& state, MessageSink& messages) {
    constexpr ValueSet samples = ValueSet::Samples;
    ResetQC(state, samples);
    ResetECC(state, samples);  // recomputes the estimate: the stored sample results are not its results
    ResetMQ(state, samples);
    ResetRVB(state, samples);
    ResetRC(state, samples);
    ResetBW(state, samples);
    ResetLS(state, samples);
    // As its own reset, but the prepayment panel and the grid's columns stay as they are.
    NewAmortSchedule(state.amort);
    LoadAmortValues(state.amort, true, state.date);
    CalcAmortization(state.amort, state.prefs, messages);
    ResetPPC(state, samples);
    ResetHSP(state, samples);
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
