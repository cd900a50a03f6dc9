#include <benchmark/benchmark.h>

#include <charconv>
#include <string>

#include "core/MortLib.h"
#include "core/NumberText.h"

namespace {

// The text forms of one whole schedule, as the schedule grids make them: each row's texts, and
// each money text read back and shown as long money text.
void ScheduleTexts(benchmark::State& state) {
    TMortgage m(360, 100000, 0.0875, 12, 1, 2000);
    for (auto _ : state) {
        for (const TPayment& row : m.Payments()) {
            const auto texts = FormatPaymentRow(row);
            for (std::size_t column = 3; column < texts.size(); ++column) {
                const std::string& text = texts[column];
                const char* first = text.data() + text.find_first_not_of(' ');
                double value = 0;
                std::from_chars(first, text.data() + text.size(), value);
                benchmark::DoNotOptimize(LongMoneyText(value));
            }
        }
    }
}
BENCHMARK(ScheduleTexts);

void ScheduleRowTexts(benchmark::State& state) {
    TMortgage m(360, 100000, 0.0875, 12, 1, 2000);
    for (auto _ : state) {
        for (const TPayment& row : m.Payments()) {
            benchmark::DoNotOptimize(FormatPaymentRow(row));
        }
    }
}
BENCHMARK(ScheduleRowTexts);

}  // namespace
