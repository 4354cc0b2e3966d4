// How well a template fits a picture: the largest per-channel colour difference of its best
// placement inside a region, the figure the reader's tolerances are compared with. Calibration
// reports it for every template it checks, so that a user sees how close each one came.
#pragma once

#include <cstdint>
#include <vector>

#include "core/bitmap.h"
#include "core/geometry.h"

namespace vw::calibration {

// No placement: the template is empty or does not fit the region.
inline constexpr int32_t kNoFit = 256;

struct TemplateFit {
    // The largest difference on any channel of any pixel at the best placement, 0 to 255;
    // kNoFit when there is no placement, and the ceiling plus one when every placement
    // differs by more than the ceiling the search was given.
    int32_t difference = kNoFit;
    // The centre of the best placement (top-left + half the size, as the reader reports
    // matches), the first in reading order among equally good ones.
    Point centre;
};

// The best placement of `picture` with the whole of it inside `region` (inclusive, clipped to
// the haystack). Differences above `ceiling` are not told apart: searching for them over a
// large region costs more than they are worth.
TemplateFit BestFit(const Bitmap& haystack, const Bitmap& picture, const Rect& region,
                    int32_t ceiling = 255);

// The centres of the placements within `tolerance` inside `region`, in reading order, at most
// `most` of them.
std::vector<Point> FitsWithin(const Bitmap& haystack, const Bitmap& picture, const Rect& region,
                              int32_t tolerance, size_t most);

}  // namespace vw::calibration
