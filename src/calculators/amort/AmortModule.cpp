#include "calculators/amort/AmortModule.h"

#include "calculators/CalculatorState.h"
#include "calculators/amort/AdjustableRate.h"
#include "calculators/amort/AmortCalculations.h"

namespace {

// The accessor of one of the sheet's values.
template <auto Member>
constexpr auto Of = &BoundValue<&CalculatorState::amort, Member>;

}  // namespace

const CalculatorModule& AmortModule() {
    using namespace Ranges;
    // The index, margin and limits of an adjustable rate.
    constexpr FieldRange ArmPercent{0, 30, FieldUnit::PercentAYear};
    static const CalculatorModule module{
        .id = CalcId::Amort,
        .pageName = "Amort",
        .title = "Loan Amortizations",
        .buttonName = "btnAmort",
        .buttonCaption = "  Loan Amortizations",
        .buttonHint = "Go to Loan Amortizations",
        .menuCaption = "Loan &Amortizations",
        .menuSuffix = "Amort",
        .menuBarName = "MnuCalculatorsAmort",
        .prefItemName = "mnuPrefLA",
        .prefItemCaption = "Loan &Amortizations",
        .shortcut = "Ctrl+4",
        .helpContext = 50,
        .helpTopic = "amortization.html",
        .focusField = "edtMortAmt",
        .exportsCsv = true,
        .reset = ResetAmort,
        // The schedule always follows its zeroed fields, whatever page shows: a zero loan has none.
        .afterZeroAll = [](CalculatorState& s) { NewAmortSchedule(s.amort); },
        .samplesInAll =
            [](CalculatorState& s) {
                // As its own reset, but the prepayment panel and the grid's columns stay as they are.
                NewAmortSchedule(s.amort);
                LoadAmortValues(s.amort, true, s.date);
            },
        .recalculate =
            [](CalculatorState& s) {
                Recalculation result = Recalculate(s.amort, s.prefs);
                RememberFirstPayment(s.amort, s.prefs);
                return result;
            },
        .fields =
            {
                {"edtMortAmt", Money13, 122, ZeroValue::Zero, Of<&AmortSheet::edtMortAmt>},
                {"edtIRate", LoanRate, 123, ZeroValue::Zero, Of<&AmortSheet::edtIRate>},
                {"edtNumPmts", TermMonths, 124, ZeroValue::Zero, Of<&AmortSheet::edtNumPmts>},
                {"edtAmortPayment", Money13, 125, ZeroValue::Zero, Of<&AmortSheet::edtAmortPayment>},
                {"cbMonth", FieldRange{1, 12, FieldUnit::MonthNumber}, 185, ZeroValue::StartShortMonth,
                 [](CalculatorState& s) { return StateValue::Text("cbMonth", s.amort.cbMonth); }},
                {"edtYear", FieldRange{1, 9999, FieldUnit::Year}, 186, ZeroValue::StartYear,
                 Of<&AmortSheet::edtYear>},
                {"edtFromPmt", PaymentNo, 0, ZeroValue::Kept, Of<&AmortSheet::edtFromPmt>},
                {"edtToPmt", PaymentNo, 0, ZeroValue::Kept, Of<&AmortSheet::edtToPmt>},
                {"edtExtraAmount", Money13, 0, ZeroValue::Kept, Of<&AmortSheet::edtExtraAmount>},
                {"edtArmFixedMonths", TermMonths, 0, ZeroValue::Kept, Of<&AmortSheet::edtArmFixedMonths>},
                {"edtArmAdjustMonths", FieldRange{1, 120, FieldUnit::Months}, 0, ZeroValue::Kept,
                 Of<&AmortSheet::edtArmAdjustMonths>},
                {"edtArmIndex", ArmPercent, 0, ZeroValue::Kept, Of<&AmortSheet::edtArmIndex>},
                {"edtArmMargin", ArmPercent, 0, ZeroValue::Kept, Of<&AmortSheet::edtArmMargin>},
                {"edtArmFirstCap", ArmPercent, 0, ZeroValue::Kept, Of<&AmortSheet::edtArmFirstCap>},
                {"edtArmPeriodicCap", ArmPercent, 0, ZeroValue::Kept, Of<&AmortSheet::edtArmPeriodicCap>},
                {"edtArmLifetimeCap", ArmPercent, 0, ZeroValue::Kept, Of<&AmortSheet::edtArmLifetimeCap>},
                {"edtArmFloor", ArmPercent, 0, ZeroValue::Kept, Of<&AmortSheet::edtArmFloor>},
            },
        .namedValues = [](CalculatorState& s) { return AmortNamedValues(s.amort); },
        .chartName = "chtAmort",
        .chart = [](const CalculatorState& s) { return AmortChart(s.amort); },
    };
    return module;
}
