#include "calculators/amort/AmortSheet.h"

#include "calculators/amort/AdjustableRate.h"
#include "calculators/amort/AmortCalculations.h"
#include "core/NumberText.h"

void LoadAmortValues(AmortSheet& s, bool samples, const StartDate& date) {
    auto v = [samples](double sample) { return samples ? sample : 0.0; };
    s.edtMortAmt = v(100000);
    s.edtIRate = v(8.75);
    s.edtNumPmts = v(360);
    s.edtAmortPayment = v(786.7);
    s.cbMonth = date.shortMonth;
    s.edtYear = date.year;
    LoadArmValues(s);
}

std::vector<NamedValue> AmortNamedValues(AmortSheet& s) {
    using Mode = AmortSheet::PrepaymentMode;
    std::vector<NamedValue> values{
        IndexValue(
            "PrepaymentMode", 4, static_cast<int>(Mode::Range),
            [&s] { return static_cast<int>(s.prepaymentMode); },
            [&s](int index) { SelectPrepaymentMode(s, static_cast<Mode>(index)); }),
        ChoiceValue("cbExtraMonth", ShortMonthNames, "Dec", s.cbExtraMonth),
    };
    for (NamedValue& v : ArmNamedValues(s))
        values.push_back(std::move(v));
    return values;
}
