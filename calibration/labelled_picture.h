// A picture of a short text with the text it shows: a capture of a field of the game (or a
// rendering of the practice table) and the glyph set it is read with.
#pragma once

#include <cstdint>
#include <string>

#include "core/bitmap.h"

namespace vw::calibration {

struct LabelledPicture {
    int32_t set = 0;
    std::string text;  // one character per glyph the picture cuts into
    Bitmap picture;
    std::string origin;  // where it came from, for messages
};

}  // namespace vw::calibration
