#include <benchmark/benchmark.h>

#include <utility>
#include <vector>

#include "core/MortLib.h"

namespace {

void CreateSchedule(benchmark::State& state) {
    for (auto _ : state) {
        TMortgage m(360, 100000, 0.0875, 12, 1, 2000);
        benchmark::DoNotOptimize(m.Payments().data());
    }
}
BENCHMARK(CreateSchedule);

// Create on an engine that already holds a schedule of the same length.
void RecreateSchedule(benchmark::State& state) {
    TMortgage m(360, 100000, 0.0875, 12, 1, 2000);
    for (auto _ : state) {
        m.Create(360, 100000, 0.0875, 12, 1, 2000);
        benchmark::DoNotOptimize(m.Payments().data());
    }
}
BENCHMARK(RecreateSchedule);

void Amortize(benchmark::State& state) {
    TMortgage m(360, 100000, 0.0875, 12, 1, 2000);
    m.SetPrepaymentsFrom(1, 100);
    for (auto _ : state) {
        m.Amortize();
        benchmark::DoNotOptimize(m.Payments().data());
    }
}
BENCHMARK(Amortize);

// Re-applying a prepayment on each of 360 payments: one recomputation per payment, against one
// recomputation for all of them.
std::vector<std::pair<int, double>> EveryPayment() {
    std::vector<std::pair<int, double>> prepayments;
    for (int k = 1; k <= 360; ++k) {
        prepayments.emplace_back(k, 10);
    }
    return prepayments;
}

void ReapplyPrepaymentsOneByOne(benchmark::State& state) {
    const auto prepayments = EveryPayment();
    TMortgage m(360, 100000, 0.0875, 12, 1, 2000);
    for (auto _ : state) {
        for (const auto& [k, amount] : prepayments) {
            m.SetPrepayment(k, amount);
        }
        benchmark::DoNotOptimize(m.Payments().data());
    }
}
BENCHMARK(ReapplyPrepaymentsOneByOne);

void ReapplyPrepaymentsAtOnce(benchmark::State& state) {
    const auto prepayments = EveryPayment();
    TMortgage m(360, 100000, 0.0875, 12, 1, 2000);
    for (auto _ : state) {
        m.SetPrepayments(prepayments);
        benchmark::DoNotOptimize(m.Payments().data());
    }
}
BENCHMARK(ReapplyPrepaymentsAtOnce);

}  // namespace
