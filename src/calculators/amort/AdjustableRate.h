#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calculators/NamedValue.h"
#include "calculators/amort/AmortSheet.h"
#include "core/RateSchedule.h"

// The adjustable rate of the amortization schedule: its terms from the panel, the rates of each
// path, the results beside the schedule and what documents keep of it.

inline constexpr const char* ArmPathNames[ArmPathCount] = {"Index stays as typed", "Worst case", "Best case",
                                                           "My own rate changes"};

// The panel's values as the note's terms, the initial rate being edtIRate.
ArmTerms ArmTermsOf(const AmortSheet& sheet);
// The changes of `path` over `payments` payments; Custom gives the borrower's table.
RateSchedule ArmRateSchedule(const AmortSheet& sheet, ArmPath path, int payments);

// Throws InputError for the first value of the checked panel outside its range; the months at
// the initial rate are held to the term. Nothing with the box unchecked.
void CheckArm(const AmortSheet& sheet);

// After the engine's Create: the rates of the chosen path, with the box checked.
void ApplyAdjustableRate(AmortSheet& sheet);
// From the engine's schedule: the payment after the first change, the worst case's highest
// payment and when it is first paid, the total interest, the sentence, and each row's and each
// loan year's rate. All blank with the box unchecked or without a schedule.
void FillArmResults(AmortSheet& sheet);
void ClearArmResults(AmortSheet& sheet);

// The highest payment of the worst case without prepayments and the first payment number that
// pays it (the payoff row, which only takes up cents, counts for a one-payment loan alone), for
// the loan `schedule` was created with; nothing without a payment.
struct HighestPayment {
    int payment = 0;
    double amount = 0;
};
std::optional<HighestPayment> WorstCaseHighestPayment(const AmortSheet& sheet, const TMortgage& schedule,
                                                      TMortgage* worstCase = nullptr);

// A rate (millionths) as the schedule shows it: "6.000%", "7.5625%".
std::string ArmRateText(std::int64_t rate);
// A percent as typed ("7.5") in millionths; throws ConversionError for other text or more than
// four decimals.
std::int64_t ArmRateOfText(std::string_view text);
// The borrower's table as its document line writes it: "61:7.5;73:8.25".
std::string ArmRatesLine(const RateSchedule& changes);
// Reads such a line; throws ConversionError saying what it must be.
RateSchedule ReadArmRatesLine(std::string_view text);

// The panel's values as named document lines: written only while cbAdjustable is checked.
std::vector<NamedValue> ArmNamedValues(AmortSheet& sheet);

// The "Adjustable Interest Rate (AIR) Table" of a Loan Estimate: caption and value, in its order.
struct AirTableLine {
    std::string caption;
    std::string value;
};
std::vector<AirTableLine> AirTable(const AmortSheet& sheet);

// Grid rows with one more cell, the rate, when `rates` has one for each row; else the rows.
std::vector<std::vector<std::string>> WithRates(const std::vector<std::vector<std::string>>& rows,
                                                const std::vector<std::string>& rates);
