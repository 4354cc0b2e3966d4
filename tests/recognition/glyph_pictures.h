// Small hand-made pictures and tables for the recognition tests: pictures are drawn as rows of
// characters, '#' for text and '.' for background; any other character is a colour given in a
// legend.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/bitmap.h"
#include "recognition/glyph_code.h"
#include "recognition/glyph_table.h"

namespace vw::recognition::test {

inline constexpr Colour kInk = MakeColour(0, 0, 0);
inline constexpr Colour kPaper = MakeColour(255, 255, 255);

inline Bitmap Picture(const std::vector<std::string>& rows,
                      const std::map<char, Colour>& legend = {}) {
    const int32_t h = static_cast<int32_t>(rows.size());
    const int32_t w = h > 0 ? static_cast<int32_t>(rows[0].size()) : 0;
    Bitmap b(w, h, kPaper);
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x) {
            const char c = rows[static_cast<size_t>(y)][static_cast<size_t>(x)];
            if (c == '#')
                b.Set(x, y, kInk);
            if (auto it = legend.find(c); it != legend.end())
                b.Set(x, y, it->second);
        }
    return b;
}

// A glyph record: the picture's code with its character in place of the closing -1.
inline std::vector<int32_t> Record(const std::vector<std::string>& rows, char character) {
    std::optional<std::vector<int32_t>> code = EncodeGlyph(Picture(rows), kPaper);
    if (!code)
        throw std::invalid_argument("a glyph needs blank first and last columns");
    code->back() = EncodeGlyphChar(character);
    return *code;
}

// One set's entries: header, records, end marker.
inline std::vector<int32_t> SetEntries(int32_t id, int32_t threshold,
                                       std::initializer_list<std::vector<int32_t>> records) {
    std::vector<int32_t> e{id, threshold, 0};
    for (const auto& r : records)
        e.insert(e.end(), r.begin(), r.end());
    e.push_back(2000);
    return e;
}

inline GlyphTable TableOf(std::initializer_list<std::vector<int32_t>> sets) {
    std::vector<int32_t> entries;
    for (const auto& s : sets)
        entries.insert(entries.end(), s.begin(), s.end());
    GlyphTableResult r = GlyphTable::FromEntries(std::move(entries));
    if (!r.table)
        throw std::runtime_error(r.error);
    return std::move(*r.table);
}

}  // namespace vw::recognition::test
