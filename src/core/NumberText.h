#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// Text forms of numbers in grids, reports, documents and the preferences file. Always "$",
// "," and "." whatever the user's locale. Halves round away from zero after the value is
// first taken to 15 significant digits (so 1.005 is a half, not 1.00499999...).

// Rounds to `decimals` decimals, halves away from zero.
double RoundToDecimals(double value, int decimals);

// Money text: currency form, 2 decimals, 10 significant digits ("$1,234.56", "($5.00)").
std::string MoneyText(double value);
// Long money text: currency form, 2 decimals, 15 significant digits.
std::string LongMoneyText(double value);
// Whole-dollar text: currency form, 0 decimals, 10 significant digits ("$100,000").
std::string WholeDollarText(double value);
// Short money text: currency form, 2 decimals, 5 significant digits ("$786.70").
std::string ShortMoneyText(double value);
// Rate text: fixed form, 3 decimals, 5 significant digits ("8.750").
std::string RateText(double value);
// Term text: fixed form, 2 decimals, 5 significant digits ("360.00").
std::string TermText(double value);
// Grouped text: number form, 3 decimals, 10 significant digits ("1,234.568").
std::string GroupedText(double value);
// General text: the shortest plain decimal text at that many significant digits, no trailing
// zeros; scientific ("5E-5", "1.5E20") below 0.0001 or with more integer digits than digits.
std::string GeneralText(double value, int significantDigits = 15);

// The building blocks of the forms above.
std::string CurrencyForm(double value, int decimals, int significantDigits);
std::string FixedForm(double value, int decimals, int significantDigits);
std::string NumberForm(double value, int decimals, int significantDigits);

// Strict decimal parsing for documents and settings: optional blanks, sign, digits, fraction and
// exponent; nothing else (no "nan", "inf", hexadecimal or trailing text). Throws ConversionError.
double ParseDecimal(std::string_view text);
// An optional sign and decimal digits within the range of int; throws ConversionError.
int ParseInteger(std::string_view text);

// Currency text to a count of ten-thousandths; stops at the first character that cannot
// continue the number. Throws ConversionError ("%s is not a valid currency value!").
std::int64_t TextToCurrency(std::string_view text);
// Money text of a grid cell ("$94,942.47") back to a number; it reads the "$" and at most 20
// characters after it. Throws ConversionError, also for longer text.
inline constexpr size_t LongestCurrencyString = 21;
double ChangeCurrencyStringToFloat(std::string_view text);
// The plain number in the text of a grid cell, for spreadsheets: "$1,234.56" gives "1234.56",
// "($5.00)" gives "-5.00", "8.25%" gives "8.25"; text that is no number comes back unchanged.
std::string PlainNumberText(std::string_view cell);
// "Jan 2000" gives "Jan" and "2000".
std::string ParseMonth(std::string_view text);
std::string ParseYear(std::string_view text);

// English month names whatever the locale.
extern const std::array<std::string_view, 12> ShortMonthNames;  // "Jan" ... "Dec"
extern const std::array<std::string_view, 12> LongMonthNames;   // "January" ... "December"
// 1 to 12 for an exact (case-sensitive) name, 0 otherwise.
int ShortMonthNumber(std::string_view name);
int LongMonthNumber(std::string_view name);
