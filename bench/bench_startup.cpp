#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include "calculators/CalculatorState.h"
#include "calculators/Resets.h"
#include "calculators/StartDate.h"
#include "core/MessageSink.h"
#include "document/DocumentText.h"
#include "widgets/EventGuard.h"

#include <signal.h>
#include <unistd.h>

#include <QFile>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <utility>
#include <vector>

// Start-up: the CPU time (user and system, dynamic loading included) of a process that starts,
// shows its main window offscreen and quits, for the program and for an empty Qt main window.
// Each runs in a temporary home that one untimed start has already set up, as on a desktop
// where the program has run before. The ratio benchmarks run the program and its yardstick in
// turn and print the ratio of their mean CPU times: start-up against the empty window offscreen
// and, where Xvfb is installed, under X to the first paint; "--pdf" of the 360-row schedule
// against an empty Qt start.

extern char** environ;

namespace {

// `display` empty: the offscreen platform; else the X display to use.
std::vector<std::string> ChildEnvironment(const std::filesystem::path& home,
                                          const std::string& display = {}) {
    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string entry = *e;
        if (entry.rfind("HOME=", 0) != 0 && entry.rfind("XDG_", 0) != 0 &&
            entry.rfind("QT_QPA_PLATFORM=", 0) != 0 && entry.rfind("DISPLAY=", 0) != 0 &&
            entry.rfind("WAYLAND_DISPLAY=", 0) != 0) {
            env.push_back(entry);
        }
    }
    if (display.empty()) {
        env.push_back("QT_QPA_PLATFORM=offscreen");
    } else {
        env.push_back("QT_QPA_PLATFORM=xcb");
        env.push_back("DISPLAY=" + display);
    }
    env.push_back("QM_NO_DESKTOP_TOOLS=1");
    const std::pair<const char*, const char*> folders[] = {{"HOME", "home"},
                                                           {"XDG_CONFIG_HOME", "config"},
                                                           {"XDG_DATA_HOME", "data"},
                                                           {"XDG_CACHE_HOME", "cache"},
                                                           {"XDG_RUNTIME_DIR", "runtime"}};
    for (const auto& [variable, folder] : folders) {
        const std::filesystem::path path = home / folder;
        std::filesystem::create_directories(path);
        std::filesystem::permissions(path, std::filesystem::perms::owner_all);
        env.push_back(std::string(variable) + "=" + path.string());
    }
    return env;
}

// Runs the program once; returns its CPU seconds, or a negative value when it failed.
double RunOnce(const char* program, const std::vector<std::string>& env,
               const std::vector<std::string>& arguments = {}) {
    std::vector<char*> envp;
    for (const std::string& entry : env) {
        envp.push_back(const_cast<char*>(entry.c_str()));
    }
    envp.push_back(nullptr);
    std::vector<char*> argv{const_cast<char*>(program)};
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, program, nullptr, nullptr, argv.data(), envp.data()) != 0) {
        return -1;
    }
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return -1;
    }
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

void StartUp(benchmark::State& state, const char* program) {
    const std::filesystem::path home =
        std::filesystem::temp_directory_path() / ("quillmere-startup-" + std::to_string(getpid()));
    const std::vector<std::string> env = ChildEnvironment(home);
    if (RunOnce(program, env) < 0) {
        state.SkipWithError("the program did not start and quit cleanly");
    }
    double wallSeconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const double cpu = RunOnce(program, env);
        wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (cpu < 0) {
            state.SkipWithError("the program did not start and quit cleanly");
            break;
        }
        state.SetIterationTime(cpu);
    }
    state.counters["wall_ms"] = benchmark::Counter(wallSeconds * 1000, benchmark::Counter::kAvgIterations);
    std::filesystem::remove_all(home);
}

// An X server of the benchmark's own on a free display, listening on its local socket only; none
// when Xvfb is not installed.
class Xvfb {
public:
    Xvfb() {
        const char* server = "/usr/bin/Xvfb";
        if (access(server, X_OK) != 0) {
            return;
        }
        for (int n = 90 + getpid() % 50; n < 200 && display_.empty(); ++n) {
            const std::string socket = "/tmp/.X11-unix/X" + std::to_string(n);
            if (std::filesystem::exists(socket) ||
                std::filesystem::exists("/tmp/.X" + std::to_string(n) + "-lock")) {
                continue;
            }
            const std::string name = ":" + std::to_string(n);
            char* argv[] = {const_cast<char*>(server),         const_cast<char*>(name.c_str()),
                            const_cast<char*>("-nolisten"),    const_cast<char*>("tcp"),
                            const_cast<char*>("-screen"),      const_cast<char*>("0"),
                            const_cast<char*>("1280x1024x24"), nullptr};
            if (posix_spawn(&pid_, server, nullptr, nullptr, argv, environ) != 0) {
                return;
            }
            for (int wait = 0; wait < 100 && !std::filesystem::exists(socket); ++wait) {
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
            if (std::filesystem::exists(socket)) {
                display_ = name;
            }
        }
    }
    ~Xvfb() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }
    Xvfb(const Xvfb&) = delete;
    Xvfb& operator=(const Xvfb&) = delete;
    const std::string& display() const { return display_; }

private:
    pid_t pid_ = 0;
    std::string display_;
};

struct Run {
    const char* program;
    std::vector<std::string> arguments;
};

// The program and its yardstick in turn, each iteration one start of both; the iteration's time
// is the program's, and the counters give both means and their ratio.
void Ratio(benchmark::State& state, const std::vector<std::string>& env, const Run& program,
           const Run& yardstick) {
    if (RunOnce(program.program, env, program.arguments) < 0 ||
        RunOnce(yardstick.program, env, yardstick.arguments) < 0) {
        state.SkipWithError("a program did not start and quit cleanly");
        return;
    }
    double programSeconds = 0;
    double yardstickSeconds = 0;
    for (auto _ : state) {
        const double cpu = RunOnce(program.program, env, program.arguments);
        const double base = RunOnce(yardstick.program, env, yardstick.arguments);
        if (cpu < 0 || base < 0) {
            state.SkipWithError("a program did not start and quit cleanly");
            return;
        }
        programSeconds += cpu;
        yardstickSeconds += base;
        state.SetIterationTime(cpu);
    }
    state.counters["program_ms"] =
        benchmark::Counter(programSeconds * 1000, benchmark::Counter::kAvgIterations);
    state.counters["yardstick_ms"] =
        benchmark::Counter(yardstickSeconds * 1000, benchmark::Counter::kAvgIterations);
    state.counters["ratio"] = yardstickSeconds > 0 ? programSeconds / yardstickSeconds : 0;
}

std::filesystem::path BenchHome(const char* what) {
    return std::filesystem::temp_directory_path() /
           ("quillmere-" + std::string(what) + "-" + std::to_string(getpid()));
}

void StartUpRatioOffscreen(benchmark::State& state) {
    const std::filesystem::path home = BenchHome("ratio");
    Ratio(state, ChildEnvironment(home), {QM_STARTUP_PROGRAM, {}}, {QM_STARTUP_YARDSTICK, {}});
    std::filesystem::remove_all(home);
}

void StartUpRatioXvfb(benchmark::State& state) {
    Xvfb server;
    if (server.display().empty()) {
        state.SkipWithError("Xvfb is not installed or did not start");
        return;
    }
    const std::filesystem::path home = BenchHome("ratio-x");
    Ratio(state, ChildEnvironment(home, server.display()), {QM_STARTUP_PROGRAM, {}},
          {QM_STARTUP_YARDSTICK, {}});
    std::filesystem::remove_all(home);
}

struct NoMessages : MessageSink {
    void showInformation(const std::string&) override {}
};

// "--pdf Amort" of the sample document (a 360-payment schedule) against an empty Qt start.
void PdfRatio(benchmark::State& state) {
    const std::filesystem::path home = BenchHome("pdf");
    const std::vector<std::string> env = ChildEnvironment(home);
    const std::string document = (home / "house.qlm").string();
    const std::string output = (home / "house.pdf").string();
    {
        CalculatorState sample;
        sample.date = StartDateOf(2024, 3);
        QuietErrors quiet;
        ResetAllToSamples(sample);
        QFile f(QString::fromStdString(document));
        if (!f.open(QIODevice::WriteOnly)) {
            state.SkipWithError("cannot write the sample document");
            return;
        }
        f.write(QByteArray::fromStdString(WriteDocument(sample)));
    }
    Ratio(state, env, {QM_PDF_PROGRAM, {"--pdf", "Amort", document, output}}, {QM_EMPTY_QT_START, {}});
    std::filesystem::remove_all(home);
}

}  // namespace

BENCHMARK(StartUpRatioOffscreen)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3);
BENCHMARK(StartUpRatioXvfb)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3);
BENCHMARK(PdfRatio)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3);
BENCHMARK_CAPTURE(StartUp, Program, QM_STARTUP_PROGRAM)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2);
BENCHMARK_CAPTURE(StartUp, EmptyMainWindow, QM_STARTUP_YARDSTICK)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2);
