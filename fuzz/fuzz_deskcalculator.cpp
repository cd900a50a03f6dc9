// libFuzzer target for the desk calculator: the input is a key sequence written as the keys'
// characters ("0"-"9", ".", "+", "-", "*", "/", "=", "%", "C", with "E" for CE and "~" for +/-;
// other bytes are skipped). After every key the display shows "Error" or a number that reads
// back, no longer than an entry or a result can be. Anything else, an exception or a sanitizer
// report is a finding.
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "core/DeskCalculator.h"
#include "core/NumberText.h"

namespace {

std::optional<DeskKey> KeyOf(char c) {
    switch (c) {
        case 'E':
            return DeskKey::ClearEntry;
        case '~':
            return DeskKey::ChangeSign;
        default:
            return DeskKeyOfCharacter(c);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    DeskCalculator calculator;
    for (std::size_t k = 0; k < size; ++k) {
        const auto key = KeyOf(static_cast<char>(data[k]));
        if (!key) {
            continue;
        }
        calculator.press(*key);
        const std::string& shown = calculator.display();
        if (shown == "Error") {
            continue;
        }
        // "-" and 15 digits with a point, or "-1.23456789012E-308".
        if (shown.size() > 19 || !std::isfinite(ParseDecimal(shown))) {
            std::abort();
        }
    }
    return 0;
}
