// The best-fit template search: the placement whose largest per-channel difference from the
// template is smallest, the first in reading order among equally good ones. It answers how
// close a template came where the first-fit search only says whether it fits within a
// tolerance, so a diagnosis or a calibration can show each template's score.
#pragma once

#include <cstdint>

#include "core/bitmap.h"
#include "core/geometry.h"
#include "image/pixel_view.h"

namespace vw::image {

// No placement: the template is empty or larger than the haystack.
inline constexpr int32_t kNoPlacement = 256;

struct BestFit {
    // The largest difference on any channel of any pixel at the best placement, 0 to 255;
    // kNoPlacement when there is none, and the ceiling plus one when every placement differs
    // by more than the ceiling the search was given.
    int32_t difference = kNoPlacement;
    // The top-left corner of the best placement in the haystack.
    Point topLeft{0, 0};
};

// Differences above `ceiling` (clamped to 0..255) are not told apart: over a large haystack
// they cost more to rank than they are worth.
BestFit FindBestFit(const PixelView& haystack, const Bitmap& picture, int32_t ceiling = 255);

}  // namespace vw::image
