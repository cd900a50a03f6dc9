#include <benchmark/benchmark.h>

#include <QApplication>

#include "calculators/CalculatorState.h"
#include "calculators/Resets.h"
#include "widgets/MessageSink.h"
#include "reports/ReportLayouts.h"
#include "reports/ReportRenderer.h"

// The longest report: the 360-payment schedule, from the sheet to the PDF bytes (goal: < 100 ms).

namespace {

struct Quiet : MessageSink {
    void showInformation(const std::string&) override {}
};

// A widgets application, as the page benchmarks need one and only one can exist.
void EnsureGuiApplication() {
    if (QCoreApplication::instance())
        return;
    static int argc = 1;
    static char name[] = "quillmere_bench";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
}

void BM_ScheduleReportToPdf(benchmark::State& st) {
    EnsureGuiApplication();
    CalculatorState s;
    s.date = StartDateOf(2024, 3);
    Quiet quiet;
    ResetAllToSamples(s);
    const PageFrame frame{"Quillmere", "https://www.example.com/", QDateTime::currentDateTime()};
    qsizetype bytes = 0;
    for (auto _ : st) {
        const std::optional<Report> report = AmortizationReport(s.amort);
        bytes = RenderPdf(*report, frame, QPageSize(QPageSize::Letter)).size();
        benchmark::DoNotOptimize(bytes);
    }
    st.counters["rows"] = static_cast<double>(s.amort.grdAmortization.size());
    st.counters["kB"] = static_cast<double>(bytes) / 1024;
}
BENCHMARK(BM_ScheduleReportToPdf)->Unit(benchmark::kMillisecond);

}  // namespace
