#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

// Start-up: the CPU time (user and system, dynamic loading included) of a process that starts,
// shows its main window offscreen and quits, for the program and for an empty Qt main window.
// Each runs in a temporary home that one untimed start has already set up, as on a desktop
// where the program has run before.

extern char** environ;

namespace {

std::vector<std::string> ChildEnvironment(const std::filesystem::path& home) {
    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string entry = *e;
        if (entry.rfind("HOME=", 0) != 0 && entry.rfind("XDG_", 0) != 0 &&
            entry.rfind("QT_QPA_PLATFORM=", 0) != 0) {
            env.push_back(entry);
        }
    }
    env.push_back("QT_QPA_PLATFORM=offscreen");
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
double RunOnce(const char* program, const std::vector<std::string>& env) {
    std::vector<char*> envp;
    for (const std::string& entry : env) {
        envp.push_back(const_cast<char*>(entry.c_str()));
    }
    envp.push_back(nullptr);
    char* argv[] = {const_cast<char*>(program), nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, program, nullptr, nullptr, argv, envp.data()) != 0) {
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

}  // namespace

BENCHMARK_CAPTURE(StartUp, Program, QM_STARTUP_PROGRAM)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2);
BENCHMARK_CAPTURE(StartUp, EmptyMainWindow, QM_STARTUP_YARDSTICK)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2);
