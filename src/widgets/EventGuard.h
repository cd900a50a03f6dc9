#pragma once

#include <exception>
#include <functional>

// Every event handler runs inside one guard: no exception crosses the Qt event loop. What the
// handler itself does not catch goes to the installed error report (the main window's
// AppOnException).
using ErrorReport = std::function<void(std::exception_ptr)>;

void SetErrorReport(ErrorReport report);

// While one lives, an impossible input or a math error is not reported: computing on entering a
// page, on a reset, after reading a document and at start-up is silent, and leaves the results
// that cannot be computed blank.
class QuietErrors {
public:
    QuietErrors();
    ~QuietErrors();
    QuietErrors(const QuietErrors&) = delete;
    QuietErrors& operator=(const QuietErrors&) = delete;
};

// Runs fn; returns false when it threw (the error has then been reported).
bool RunGuarded(const std::function<void()>& fn) noexcept;

// Wraps a handler for connect(): the returned callable runs it guarded.
template <typename Fn>
auto Guarded(Fn fn) {
    return [fn = std::move(fn)](auto&&...) { RunGuarded(fn); };
}
