#include "widgets/EventGuard.h"

#include <cstdio>

namespace {
ErrorReport& installedReport() {
    static ErrorReport report;
    return report;
}
}  // namespace

void SetErrorReport(ErrorReport report) {
    installedReport() = std::move(report);
}

bool RunGuarded(const std::function<void()>& fn) noexcept {
    try {
        fn();
        return true;
    } catch (...) {
        auto error = std::current_exception();
        try {
            if (installedReport()) {
                installedReport()(error);
            } else {
                std::fputs("Quillmere: unreported error in an event handler\n", stderr);
            }
        } catch (...) {
            std::fputs("Quillmere: the error report itself failed\n", stderr);
        }
        return false;
    }
}
