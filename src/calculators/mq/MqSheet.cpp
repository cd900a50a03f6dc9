#include "calculators/mq/MqSheet.h"

void LoadMqValues(MqSheet& s, bool samples, const StartDate&) {
    auto v = [samples](double sample) { return samples ? sample : 0.0; };
    s.edtIncome1 = v(4000);
    s.edtOIncome1 = v(1000);
    s.edtNotes1 = v(50);
    s.edtAuto1 = v(450);
    s.edtCards1 = v(350);
    s.edtIncome2 = v(0);
    s.edtOIncome2 = v(0);
    s.edtNotes2 = v(0);
    s.edtAuto2 = v(0);
    s.edtCards2 = v(0);
    s.edtMQPropertyTaxes = v(0);
    s.edtMQHomeownersInsurance = v(0);
    s.edtMQDownPayment = v(20000);
    s.edtHousingRatio = v(28);
    s.edtCalculatedHousingRatio = v(19);
    s.edtDebtRatio = v(36);
    s.edtCalculatedDebtRatio = v(36);
    s.edtMQir1 = v(7.5);
    s.edtMQir2 = v(7.25);
    s.edtMQir3 = v(7);
    s.edtMQTerm1 = v(30);
    s.edtMQTerm2 = v(20);
    s.edtMQTerm3 = v(15);
    s.edtMQPayment1 = v(950);
    s.edtMQPayment2 = v(950);
    s.edtMQPayment3 = v(950);
    s.edtMQLoan1 = v(135866.75);
    s.edtMQLoan2 = v(120195.96);
    s.edtMQLoan3 = v(105693.16);
    s.edtMQPurchasePrice1 = v(155866.75);
    s.edtMQPurchasePrice2 = v(140195.96);
    s.edtMQPurchasePrice3 = v(125693.16);
}
