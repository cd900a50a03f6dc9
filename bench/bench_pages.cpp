#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPushButton>
#include <chrono>
#include <ctime>
#include <memory>

#include "app/TfrmMain.h"
#include "calculators/CalculatorModule.h"
#include "calculators/amort/AmortCalculations.h"
#include "calculators/ls/LsCalculations.h"
#include "pages/ls/LsPage.h"
#include "widgets/CalculatorPage.h"
#include "widgets/MessageSink.h"

// The heaviest recalculations a user can set off on a page, end to end through the main window
// (offscreen): the handler, the grid's model, the events and the painting they cause.

namespace {

QApplication& App() {
    static int argc = 1;
    static char name[] = "quillmere_bench";
    static char* argv[] = {name, nullptr};
    // The report benchmark may have made the application already.
    if (auto* made = qobject_cast<QApplication*>(QCoreApplication::instance()))
        return *made;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    return app;
}

struct NoMessages : MessageSink {
    void showInformation(const std::string&) override {}
};

// "Create or Refresh Schedule" on a 360-payment loan with a prepayment on every payment: the
// prepayment list rebuilt from the grid, re-applied, the schedule recomputed, both grids filled
// and painted. The rate alternates so that every refresh changes the rows the grid shows.
// Argument 1 includes the events and painting, 0 times the click handler alone.
void RefreshPrepaidSchedule(benchmark::State& state) {
    App();
    TfrmMain window;
    AmortSheet& s = window.state().amort;
    LoadAmortValues(s, true, StartDateOf(2000, 1));
    window.show();
    window.gotoChosenCalculator(CalcId::Amort);
    // A cent on every payment keeps every row prepaid.
    s.prepaymentMode = AmortSheet::PrepaymentMode::All;
    s.edtExtraAmount = 0.01;
    NoMessages messages;
    btnRecalcExtraClick(s, messages);
    window.page(CalcId::Amort)->refresh();
    QApplication::processEvents();
    auto* calculate = window.findChild<QPushButton*>("btnCalculate");
    const bool paint = state.range(0) != 0;
    bool high = false;
    for (auto _ : state) {
        high = !high;
        s.edtIRate = high ? 8.5 : 8.75;
        calculate->click();
        if (paint)
            QApplication::processEvents();
    }
    int prepaid = 0;
    for (const auto& row : s.grdAmortization)
        prepaid += row[6] == "$0.01";
    if (prepaid < 359)
        state.SkipWithError("the schedule lost its prepayments");
}
BENCHMARK(RefreshPrepaidSchedule)
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

// The loan spread rate table (77 rate solutions and the grid), as leaving one of its fields
// fills it. Argument 1 includes the events and painting.
void FillRateTable(benchmark::State& state) {
    App();
    TfrmMain window;
    LsSheet& s = window.state().ls;
    LoadLsValues(s, true, {});
    window.show();
    window.gotoChosenCalculator(CalcId::LS);
    SelectLoanSpreadCalculation(s, 2);
    auto* page = static_cast<LsPage*>(window.page(CalcId::LS));
    page->refresh();
    QApplication::processEvents();
    const bool paint = state.range(0) != 0;
    for (auto _ : state) {
        page->ChooseLoanSpreadCalculator();
        if (paint)
            QApplication::processEvents();
    }
    if (s.grdLS[6][4] != " 8.750%")
        state.SkipWithError("unexpected centre cell");
}
BENCHMARK(FillRateTable)
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

// A schedule of 32,767 rows (the most a document holds) shown on "Amort": the grid reloaded,
// its columns fitted and the window painted. The rows alternate between two texts so each
// iteration shows a changed schedule. `of_goal` is the mean time over the goal of 100 ms.
void ShowLongSchedule(benchmark::State& state) {
    App();
    TfrmMain window;
    window.show();
    window.gotoChosenCalculator(CalcId::Amort);
    QApplication::processEvents();
    AmortSheet& s = window.state().amort;
    auto rows = [](const char* balance) {
        std::vector<std::vector<std::string>> cells(32767);
        for (size_t i = 0; i < cells.size(); ++i)
            cells[i] = {std::to_string(i + 1), "Jan 2030", "$733.76", "$729.17", "$4.59", balance, ""};
        return cells;
    };
    const auto first = rows("$99,995.41");
    const auto second = rows("$1,234.56");
    CalculatorPage* page = window.page(CalcId::Amort);
    bool odd = false;
    double seconds = 0;
    for (auto _ : state) {
        odd = !odd;
        s.grdAmortization = odd ? first : second;
        const auto start = std::chrono::steady_clock::now();
        page->refresh();
        QApplication::processEvents();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["of_goal"] = benchmark::Counter(seconds / 0.1, benchmark::Counter::kAvgIterations);
}
BENCHMARK(ShowLongSchedule)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

// The first visit of each page in a window just started: the page built from its sheet,
// entered and painted, in CPU time. `of_goal` is the mean over the goal of 40 ms.
void FirstVisit(benchmark::State& state) {
    App();
    const CalcId id = static_cast<CalcId>(state.range(0));
    double seconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto window = std::make_unique<TfrmMain>();
        window->show();
        QApplication::processEvents();
        state.ResumeTiming();
        const std::clock_t start = std::clock();
        window->gotoChosenCalculator(id);
        QApplication::processEvents();
        seconds += double(std::clock() - start) / CLOCKS_PER_SEC;
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
    state.SetLabel(ModuleOf(id).pageName);
    state.counters["cpu_ms"] = benchmark::Counter(seconds * 1000, benchmark::Counter::kAvgIterations);
    state.counters["of_goal"] = benchmark::Counter(seconds / 0.04, benchmark::Counter::kAvgIterations);
}
BENCHMARK(FirstVisit)->DenseRange(1, CalculatorCount - 1)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
