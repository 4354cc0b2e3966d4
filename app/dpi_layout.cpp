#include "app/dpi_layout.h"

namespace vw::app {

std::optional<platform::Size> AdaptedWindowSize(platform::Dpi dpi, int skinWidth, int skinHeight) {
    const int d = (dpi.horizontal + dpi.vertical) / 2;
    if (d <= 96) {
        return std::nullopt;
    }
    // Factors in hundredths, so that the truncation is exact (328 x 1.18 is 387, not 386.99).
    const int heightPercent = d > 144 ? 139 : d > 120 ? 121 : 118;
    return platform::Size{skinWidth * 103 / 100, skinHeight * heightPercent / 100};
}

bool AdaptedSizeKeeper::ShouldAsk(platform::Size wanted, platform::Size window,
                                  platform::Size frame) {
    if (wanted != wanted_ || frame != frame_) {
        wanted_ = wanted;
        frame_ = frame;
        requests_ = 0;
    }
    if (window == wanted || requests_ >= kRequestsPerFrame) {
        return false;
    }
    ++requests_;
    return true;
}

}  // namespace vw::app
