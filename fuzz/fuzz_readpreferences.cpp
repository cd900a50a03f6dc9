// libFuzzer target for reading the preferences file. Whatever the file holds, start-up, the
// dialog and the closing-cost panel read it without an exception, every value lands in its key's
// range, and the dialog shows what start-up took (rounded to its fields). Anything else is a
// finding.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "calculators/FieldRanges.h"
#include "preferences/PreferencesFile.h"

namespace {

// One file for every input, removed when the process ends normally (a finding aborts and keeps
// it beside its report).
struct InputFile {
    std::string path;
    InputFile() {
        char name[] = "/tmp/quillmere-fuzz-prefs.XXXXXX";
        const int fd = mkstemp(name);
        if (fd < 0)
            std::abort();
        close(fd);
        path = name;
    }
    ~InputFile() { std::remove(path.c_str()); }
};

const std::string& FilePath() {
    static const InputFile file;
    return file.path;
}

void RequireInRange(const char* key, double value) {
    if (!RangeOf(key)->contains(value))
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string& path = FilePath();
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f || std::fwrite(data, 1, size, f) != size || std::fclose(f) != 0)
        std::abort();

    const PreferredValues read = ReadPreferredValues(path);
    RequireInRange("Loan", read.Loan);
    RequireInRange("Interest", read.Interest);
    RequireInRange("Term", read.Term);
    RequireInRange("Year", read.Year);
    RequireInRange("HRatio", read.HRatio);
    RequireInRange("Pmip159597", read.PmiPremiums[7]);
    RequireInRange("AppraisalFee", read.ClosingCosts.AppraisalFee);
    RequireInRange("InterimInterestDays", read.Escrows.InterimInterestDays);

    std::vector<std::string> replaced;
    const PrefsSheet shown = ShowPreferences(path, &replaced);
    // The dialog shows what start-up took, rounded to its fields.
    PrefsSheet taken = shown;
    taken.edtP_LoanAmount = read.Loan;
    taken.edtP_TermInMonths = read.Term;
    taken.edtP_Housing = read.HRatio;
    if (shown.edtP_LoanAmount.value() != taken.edtP_LoanAmount.value() ||
        shown.edtP_TermInMonths.value() != taken.edtP_TermInMonths.value() ||
        shown.edtP_Housing.value() != taken.edtP_Housing.value())
        std::abort();
    if (ReadClosingCosts(path).AppraisalFee != read.ClosingCosts.AppraisalFee)
        std::abort();
    return 0;
}
