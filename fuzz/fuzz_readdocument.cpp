// libFuzzer target for reading a calculator document. A text either reads, and then writes back
// to a text that reads to the same text again, or is refused with DocumentError and changes
// nothing. Any other exception, a crash, a hang or a sanitizer report is a finding.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "calculators/CalculatorState.h"
#include "document/DocumentError.h"
#include "document/DocumentText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CalculatorState state;
    state.date = StartDateOf(2024, 3);
    const std::string before = DocumentText(state);
    try {
        ReadDocument(state, text);
    } catch (const DocumentError&) {
        if (DocumentText(state) != before)
            std::abort();  // a refused text changed the state
        return 0;
    }
    const std::string written = WriteDocument(state);
    CalculatorState again;
    ReadDocument(again, written);
    if (WriteDocument(again) != written)
        std::abort();  // writing what was read is not stable
    return 0;
}
