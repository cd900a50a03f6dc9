#pragma once

#include "calculators/StartDate.h"
#include "core/MaskedValue.h"

// The mortgage qualifier: incomes and debts of two borrowers, the qualifying ratios and three
// rate and term scenarios.
struct MqSheet {
    MaskedValue edtIncome1{"edtIncome1", PictureMask::Money13};
    MaskedValue edtOIncome1{"edtOIncome1", PictureMask::Money13};
    MaskedValue edtCards1{"edtCards1", PictureMask::Money13};
    MaskedValue edtAuto1{"edtAuto1", PictureMask::Money13};
    MaskedValue edtNotes1{"edtNotes1", PictureMask::Money13};
    MaskedValue edtIncome2{"edtIncome2", PictureMask::Money13};
    MaskedValue edtOIncome2{"edtOIncome2", PictureMask::Money13};
    MaskedValue edtCards2{"edtCards2", PictureMask::Money13};
    MaskedValue edtAuto2{"edtAuto2", PictureMask::Money13};
    MaskedValue edtNotes2{"edtNotes2", PictureMask::Money13};

    MaskedValue edtHousingRatio{"edtHousingRatio", PictureMask::Ratio};
    MaskedValue edtDebtRatio{"edtDebtRatio", PictureMask::Ratio};
    MaskedValue edtMQPropertyTaxes{"edtMQPropertyTaxes", PictureMask::Money13};
    MaskedValue edtMQHomeownersInsurance{"edtMQHomeownersInsurance", PictureMask::Money13};
    MaskedValue edtMQDownPayment{"edtMQDownPayment", PictureMask::Money13};

    MaskedValue edtMQir1{"edtMQir1", PictureMask::Rate};
    MaskedValue edtMQTerm1{"edtMQTerm1", PictureMask::Count};
    MaskedValue edtMQir2{"edtMQir2", PictureMask::Rate};
    MaskedValue edtMQTerm2{"edtMQTerm2", PictureMask::Count};
    MaskedValue edtMQir3{"edtMQir3", PictureMask::Rate};
    MaskedValue edtMQTerm3{"edtMQTerm3", PictureMask::Count};

    MaskedValue edtMQPayment1{"edtMQPayment1", PictureMask::Money17};
    MaskedValue edtMQPayment2{"edtMQPayment2", PictureMask::Money17};
    MaskedValue edtMQPayment3{"edtMQPayment3", PictureMask::Money17};
    MaskedValue edtMQLoan1{"edtMQLoan1", PictureMask::Money17};
    MaskedValue edtMQLoan2{"edtMQLoan2", PictureMask::Money17};
    MaskedValue edtMQLoan3{"edtMQLoan3", PictureMask::Money17};
    MaskedValue edtMQPurchasePrice1{"edtMQPurchasePrice1", PictureMask::Money17};
    MaskedValue edtMQPurchasePrice2{"edtMQPurchasePrice2", PictureMask::Money17};
    MaskedValue edtMQPurchasePrice3{"edtMQPurchasePrice3", PictureMask::Money17};

    MaskedValue edtCalculatedHousingRatio{"edtCalculatedHousingRatio", PictureMask::Ratio};
    MaskedValue edtCalculatedDebtRatio{"edtCalculatedDebtRatio", PictureMask::Ratio};
};

// Writes the zero or the sample values of the mortgage qualifier.
void LoadMqValues(MqSheet& sheet, bool samples, const StartDate& date);
