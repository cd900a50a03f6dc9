#pragma once

#include <QString>

#include "core/MaskedValue.h"
#include "core/NumberText.h"

// The text forms the layouts print their values in.
namespace ReportText {

inline QString Q(const std::string& s) {
    return QString::fromStdString(s);
}
// Money text: "$1,234.56".
inline QString Currency(double v) {
    return Q(MoneyText(v));
}
inline QString LongCurrency(double v) {
    return Q(LongMoneyText(v));
}
// The shortest plain decimal text at that many significant digits.
inline QString Number(double v, int digits = 15) {
    return Q(GeneralText(v, digits));
}
// Three significant digits and "%": "33.3%".
inline QString Percent(double v) {
    return Number(v, 3) + "%";
}
inline QString Whole(const MaskedValue& v) {
    return QString::number(v.toInt());
}
// The text the entry field shows.
inline QString Shown(const MaskedValue& v) {
    return Q(v.text());
}

}  // namespace ReportText
