// libFuzzer target for reading the preferences file. Whatever the file holds, start-up, the
// dialog and the closing-cost panel read it without an exception, every value lands in its key's
// range, and what the dialog shows is what start-up took. Anything else is a finding.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "calculators/FieldRanges.h"
#include "preferences/PreferencesFile.h"

namespace {

const std::string& FilePath() {
    static const std::string path = [] {
        char name[] = "/tmp/quillmere-fuzz-prefs.XXXXXX";
        const int fd = mkstemp(name);
        if (fd < 0)
            std::abort();
        close(fd);
        return std::string(name);
    }();
    return path;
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
    if (shown.edtP_LoanAmount.value() != read.Loan || shown.edtP_TermInMonths.toInt() != read.Term ||
        shown.edtP_Housing.value() != read.HRatio)
        std::abort();  // the dialog shows what start-up did not take
    if (ReadClosingCosts(path).AppraisalFee != read.ClosingCosts.AppraisalFee)
        std::abort();
    return 0;
}
