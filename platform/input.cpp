#include "platform/input.h"

#include <cmath>

namespace vw::platform {

int32_t PixelToAbsolute(int32_t pixel, int32_t extent) {
    if (extent <= 1) return 0;
    return static_cast<int32_t>(65535.0 / static_cast<double>(extent - 1) * pixel);
}

int32_t AbsoluteToPixel(int32_t absolute, int32_t extent) {
    if (extent <= 1) return 0;
    return static_cast<int32_t>(std::lround(absolute * static_cast<double>(extent - 1) / 65535.0));
}

}  // namespace vw::platform
