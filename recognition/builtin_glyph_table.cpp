/*
 * Hands out the embedded glyph table's bytes as text without copying, so the view borrows the
 * resource's storage.
 */
#include "recognition/builtin_glyph_table.h"

#include "resources/resources.h"

namespace vw::recognition {

std::string_view BuiltinGlyphTableText() {
    const std::span<const uint8_t> bytes = resources::FindNamed("data/glyphs.txt");
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

}  // namespace vw::recognition
