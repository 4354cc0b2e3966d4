// Feeds arbitrary bytes to the ticker file reader, composes the text at a few moments and
// scrolls it, checking that every entry came from a complete group of lines.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <string_view>

#include "ticker/compose.h"
#include "ticker/strip_scroll.h"
#include "ticker/ticker_file.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("TZ", "UTC0", 1);
    tzset();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto entries = vw::ticker::ParseTickerFile(text);
    // Five non-empty lines per entry, each at least one byte plus a separator but the last.
    if (!entries.empty() && entries.size() * 9 > size) {
        std::abort();
    }
    const std::vector<std::string> tags = {"ALL", "POGO"};
    for (const int64_t now : {int64_t{0}, int64_t{1590000000}, int64_t{4102444800}}) {
        const std::string composed = vw::ticker::Compose(entries, tags, 0, now);
        vw::ticker::StripScroll scroll;
        for (size_t fit = 0; fit < 4; ++fit) {
            const std::string frame = scroll.NextFrame(composed, fit);
            if (frame.size() > 2 * composed.size() + 5) {
                std::abort();
            }
        }
    }
    return 0;
}
