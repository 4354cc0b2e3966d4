// A served table as the server sets it up, its event log in memory, and the picture decoded.
#pragma once

#include <sstream>
#include <string>

#include "core/bitmap.h"
#include "image/bmp_reader.h"
#include "served_table.h"
#include "table/layout.h"
#include "table/practice_table.h"

namespace vw::table_server::testing {

inline table::PageOptions ServedPage() {
    table::PageOptions page;
    page.toolbarHeight = 0;
    return page;
}

inline Bitmap Decode(const std::string& bmp) {
    return image::ReadBmp({reinterpret_cast<const uint8_t*>(bmp.data()), bmp.size()}).bitmap;
}

inline Point Centre(Point origin, const Rect& r) {
    return {origin.x + (r.left + r.right) / 2, origin.y + (r.top + r.bottom) / 2};
}

// Where the welcome screen's start button is in the served picture.
inline Point StartButton() {
    table::PracticeTable reference({}, ServedPage(), nullptr);
    return Centre(reference.OriginInWindow(), table::layout::kStartButton);
}

inline size_t Count(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

}  // namespace vw::table_server::testing
