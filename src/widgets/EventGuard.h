#pragma once

#include <exception>
#include <functional>

// Every event handler runs inside one guard: no exception crosses the Qt event loop. What the
// handler itself does not catch goes to the installed error report (the main window's
// AppOnException).
using ErrorReport = std::function<void(std::exception_ptr)>;

void SetErrorReport(ErrorReport report);

// Runs fn; returns false when it threw (the error has then been reported).
bool RunGuarded(const std::function<void()>& fn) noexcept;

// Wraps a handler for connect(): the returned callable runs it guarded.
template <typename Fn>
auto Guarded(Fn fn) {
    return [fn = std::move(fn)](auto&&...) { RunGuarded(fn); };
}
