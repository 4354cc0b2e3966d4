// The glyph table compiled into the program: resources/data/glyphs.txt.
#pragma once

#include <string_view>

namespace vw::recognition {

// The text of the compiled-in table, in the form GlyphTable::Parse reads.
std::string_view BuiltinGlyphTableText();

}  // namespace vw::recognition
