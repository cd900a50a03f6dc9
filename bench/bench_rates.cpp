#include <benchmark/benchmark.h>

#include "core/LoanFormulas.h"

namespace {

// The loan spread's rate grid: 11 loans from 95,000 to 105,000 by 7 payments from 561.70 to
// 1,011.70, 360 months each.
void LoanSpreadRates(benchmark::State& state) {
    for (auto _ : state) {
        for (int row = 0; row < 11; ++row) {
            const double amount = 95000 + 1000 * row;
            for (int column = 0; column < 7; ++column) {
                const double payment = 561.70 + 75 * column;
                benchmark::DoNotOptimize(CalcInterestRate(360, amount, 0, payment));
            }
        }
    }
    state.counters["cells"] = benchmark::Counter(77, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(LoanSpreadRates);

void InterestRateShortTerm(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(CalcInterestRate(12, 100000, 0, 8675.74));
    }
}
BENCHMARK(InterestRateShortTerm);

void Payment(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(CalcPayment(360, 100000, 0.0875 / 12));
    }
}
BENCHMARK(Payment);

}  // namespace
