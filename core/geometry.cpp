#include "core/geometry.h"

#include <cmath>

namespace vw {

float PointDistance(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    // Widened to 64 bits before subtracting, so coordinates of opposite sign cannot overflow the
    // difference.
    const int64_t dx = static_cast<int64_t>(x2) - x1;
    const int64_t dy = static_cast<int64_t>(y2) - y1;
    return static_cast<float>(std::sqrt(static_cast<double>(dx * dx + dy * dy)));
}

}  // namespace vw
