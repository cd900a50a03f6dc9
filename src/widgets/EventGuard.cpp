#include "widgets/EventGuard.h"

#include <cstdio>

#include "calculators/InputError.h"
#include "core/MathError.h"

namespace {
int quietDepth = 0;

ErrorReport& installedReport() {
    static ErrorReport report;
    return report;
}
}  // namespace

void SetErrorReport(ErrorReport report) {
    installedReport() = std::move(report);
}

QuietErrors::QuietErrors() {
    ++quietDepth;
}

QuietErrors::~QuietErrors() {
    --quietDepth;
}

namespace {

bool Quiet(const std::exception_ptr& error) {
    if (quietDepth == 0)
        return false;
    try {
        std::rethrow_exception(error);
    } catch (const InputError&) {
        return true;
    } catch (const MathError&) {
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace

bool RunGuarded(const std::function<void()>& fn) noexcept {
    try {
        fn();
        return true;
    } catch (...) {
        auto error = std::current_exception();
        try {
            if (Quiet(error))
                return false;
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
