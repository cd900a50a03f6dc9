#include <benchmark/benchmark.h>

#include "core/LoanFormulas.h"

namespace {

// 11 loans from 95,000 by 1,000, by 7 payments from `firstPayment` by `paymentStep`, 360 months.
void RateTable(benchmark::State& state, double firstPayment, double paymentStep) {
    for (auto _ : state) {
        for (int row = 0; row < 11; ++row) {
            const double amount = 95000 + 1000 * row;
            for (int column = 0; column < 7; ++column) {
                const double payment = firstPayment + paymentStep * column;
                benchmark::DoNotOptimize(CalcInterestRate(360, amount, 0, payment));
            }
        }
    }
    state.counters["cells"] = benchmark::Counter(77, benchmark::Counter::kIsIterationInvariantRate);
}

// The loan spread's rate grid: payments from 561.70 to 1,011.70.
void LoanSpreadRates(benchmark::State& state) {
    RateTable(state, 561.70, 75);
}
BENCHMARK(LoanSpreadRates);

// The cells of the peer timing (npm package financial, same loans): payments from 650 to 950.
void PeerRateTable(benchmark::State& state) {
    RateTable(state, 650, 50);
}
BENCHMARK(PeerRateTable);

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
