#include "calculators/mq/MqModule.h"

#include "calculators/CalculatorState.h"
#include "calculators/mq/MqCalculations.h"

namespace {

// The accessor of one of the sheet's values.
template <auto Member>
constexpr auto Of = &BoundValue<&CalculatorState::mq, Member>;

}  // namespace

const CalculatorModule& MqModule() {
    using namespace Ranges;
    static const CalculatorModule module{
        .id = CalcId::MQ,
        .pageName = "MQ",
        .title = "Mortgage Qualifier",
        .buttonName = "btnMQ",
        .buttonCaption = "  Mortgage Qualifier",
        .buttonHint = "Go to Mortgage Qualifier",
        .menuCaption = "&Mortgage Qualifier",
        .menuSuffix = "MQ",
        .menuBarName = "MnuCalculatorsMQ",
        .prefItemName = "mnuPrefMQ",
        .prefItemCaption = "&Mortgage Qualifier",
        .shortcut = "Ctrl+2",
        .helpContext = 30,
        .helpTopic = "mortgage-qualifier.html",
        .focusField = "edtIncome1",
        .reset = ResetMQ,
        .recalculate = [](CalculatorState& s) { return Recalculate(s.mq, s.prefs); },
        .fields =
            {
                {"edtIncome1", Money13, 157, ZeroValue::Zero, Of<&MqSheet::edtIncome1>},
                {"edtOIncome1", Money13, 158, ZeroValue::Zero, Of<&MqSheet::edtOIncome1>},
                {"edtNotes1", Money13, 159, ZeroValue::Zero, Of<&MqSheet::edtNotes1>},
                {"edtAuto1", Money13, 160, ZeroValue::Zero, Of<&MqSheet::edtAuto1>},
                {"edtCards1", Money13, 161, ZeroValue::Zero, Of<&MqSheet::edtCards1>},
                {"edtIncome2", Money13, 162, ZeroValue::Zero, Of<&MqSheet::edtIncome2>},
                {"edtOIncome2", Money13, 163, ZeroValue::Zero, Of<&MqSheet::edtOIncome2>},
                {"edtNotes2", Money13, 164, ZeroValue::Zero, Of<&MqSheet::edtNotes2>},
                {"edtAuto2", Money13, 165, ZeroValue::Zero, Of<&MqSheet::edtAuto2>},
                {"edtCards2", Money13, 166, ZeroValue::Zero, Of<&MqSheet::edtCards2>},
                {"edtMQDownPayment", Money13, 167, ZeroValue::Zero, Of<&MqSheet::edtMQDownPayment>},
                {"edtHousingRatio", Ratio, 168, ZeroValue::Zero, Of<&MqSheet::edtHousingRatio>},
                {"edtDebtRatio", Ratio, 169, ZeroValue::Zero, Of<&MqSheet::edtDebtRatio>},
                {"edtMQir1", LoanRate, 170, ZeroValue::Zero, Of<&MqSheet::edtMQir1>},
                {"edtMQir2", LoanRate, 171, ZeroValue::Zero, Of<&MqSheet::edtMQir2>},
                {"edtMQir3", LoanRate, 172, ZeroValue::Zero, Of<&MqSheet::edtMQir3>},
                {"edtMQTerm1", TermYears, 173, ZeroValue::Zero, Of<&MqSheet::edtMQTerm1>},
                {"edtMQTerm2", TermYears, 174, ZeroValue::Zero, Of<&MqSheet::edtMQTerm2>},
                {"edtMQTerm3", TermYears, 175, ZeroValue::Zero, Of<&MqSheet::edtMQTerm3>},
                {"edtMQPayment1", Calculated, 176, ZeroValue::Zero, Of<&MqSheet::edtMQPayment1>},
                {"edtMQPayment2", Calculated, 177, ZeroValue::Zero, Of<&MqSheet::edtMQPayment2>},
                {"edtMQPayment3", Calculated, 178, ZeroValue::Zero, Of<&MqSheet::edtMQPayment3>},
                {"edtMQLoan1", Calculated, 179, ZeroValue::Zero, Of<&MqSheet::edtMQLoan1>},
                {"edtMQLoan2", Calculated, 180, ZeroValue::Zero, Of<&MqSheet::edtMQLoan2>},
                {"edtMQLoan3", Calculated, 181, ZeroValue::Zero, Of<&MqSheet::edtMQLoan3>},
                {"edtMQPurchasePrice1", Calculated, 182, ZeroValue::Zero, Of<&MqSheet::edtMQPurchasePrice1>},
                {"edtMQPurchasePrice2", Calculated, 183, ZeroValue::Zero, Of<&MqSheet::edtMQPurchasePrice2>},
                {"edtMQPurchasePrice3", Calculated, 184, ZeroValue::Zero, Of<&MqSheet::edtMQPurchasePrice3>},
                {"edtMQPropertyTaxes", Money13, 187, ZeroValue::Kept, Of<&MqSheet::edtMQPropertyTaxes>},
                {"edtMQHomeownersInsurance", Money13, 188, ZeroValue::Kept,
                 Of<&MqSheet::edtMQHomeownersInsurance>},
                {"edtCalculatedHousingRatio", Calculated, 0, ZeroValue::Zero,
                 Of<&MqSheet::edtCalculatedHousingRatio>},
                {"edtCalculatedDebtRatio", Calculated, 0, ZeroValue::Zero,
                 Of<&MqSheet::edtCalculatedDebtRatio>},
            },
    };
    return module;
}
