// Feeds arbitrary bytes to the glyph-table reader. A table it accepts must write out and read
// back to the same entries, and its templates must compare with each other without reading
// past their records; the run comparison must also survive codes that were never checked.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

#include "recognition/glyph_code.h"
#include "recognition/glyph_table.h"

namespace {

void Check(bool ok) {
    if (!ok)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace vw::recognition;
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    // The raw bytes as run codes: the comparison stops at the span's end.
    std::vector<int32_t> raw(size / sizeof(int32_t));
    if (!raw.empty())
        std::memcpy(raw.data(), data, raw.size() * sizeof(int32_t));
    const std::span<const int32_t> all(raw);
    const GlyphOverlap o = CompareGlyphs(all.first(all.size() / 2), all.subspan(all.size() / 2));
    Check(o.overlap <= std::min(o.textA, o.textB));
    Check(GlyphScore(o) >= 0 && GlyphScore(o) <= 100);

    const GlyphTableResult r = GlyphTable::Parse(text);
    Check(r.table.has_value() != !r.error.empty());
    if (!r.table)
        return 0;

    const GlyphTableResult back = GlyphTable::Parse(FormatGlyphTable(*r.table));
    Check(back.table.has_value());
    Check(std::ranges::equal(back.table->Entries(), r.table->Entries()));

    for (const GlyphSet& set : r.table->Sets()) {
        const size_t n = std::min<size_t>(set.templates.size(), 8);
        for (size_t i = 0; i < n; ++i) {
            const auto a = r.table->Code(set.templates[i]);
            const GlyphOverlap self = CompareGlyphs(a, a);
            Check(self.overlap == self.textA && self.textA == self.textB);
            for (size_t j = 0; j < n; ++j) {
                const int32_t score = GlyphScore(CompareGlyphs(a, r.table->Code(set.templates[j])));
                Check(score >= 0 && score <= 100);
            }
        }
    }
    return 0;
}
