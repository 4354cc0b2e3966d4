// A shot shown scaled down to fit a box, and the mapping between the two: where a shot pixel
// is shown, and which shot pixel a click on the shown picture stands for.
#pragma once

#include <algorithm>
#include <cstdint>

#include "core/geometry.h"

namespace vw::app {

class PreviewScale {
  public:
    PreviewScale() = default;
    // A shot of shotWidth x shotHeight shown as large as fits into boxWidth x boxHeight,
    // keeping its proportions and never enlarged.
    PreviewScale(int32_t shotWidth, int32_t shotHeight, int32_t boxWidth, int32_t boxHeight)
        : shotWidth_(std::max(shotWidth, 0)), shotHeight_(std::max(shotHeight, 0)) {
        shownWidth_ = shotWidth_;
        shownHeight_ = shotHeight_;
        if (shotWidth_ > 0 && shotHeight_ > 0 && boxWidth > 0 && boxHeight > 0 &&
            (shotWidth_ > boxWidth || shotHeight_ > boxHeight)) {
            // The smaller of the two ratios, in whole-number arithmetic.
            if (static_cast<int64_t>(boxWidth) * shotHeight_ <=
                static_cast<int64_t>(boxHeight) * shotWidth_) {
                shownWidth_ = boxWidth;
                shownHeight_ =
                    std::max<int32_t>(1, static_cast<int32_t>(static_cast<int64_t>(shotHeight_) *
                                                              boxWidth / shotWidth_));
            } else {
                shownHeight_ = boxHeight;
                shownWidth_ =
                    std::max<int32_t>(1, static_cast<int32_t>(static_cast<int64_t>(shotWidth_) *
                                                              boxHeight / shotHeight_));
            }
        }
    }

    int32_t ShownWidth() const { return shownWidth_; }
    int32_t ShownHeight() const { return shownHeight_; }

    // The shot pixel under a point of the shown picture (the pixel whose area holds the
    // point's centre), clamped to the shot.
    Point ToShot(Point shown) const {
        if (shownWidth_ <= 0 || shownHeight_ <= 0)
            return kNoPoint;
        return {Scale(shown.x, shotWidth_, shownWidth_), Scale(shown.y, shotHeight_, shownHeight_)};
    }
    // Where a shot pixel's top-left corner is shown.
    Point ToShown(Point shot) const {
        if (shotWidth_ <= 0 || shotHeight_ <= 0)
            return kNoPoint;
        return {static_cast<int32_t>(static_cast<int64_t>(shot.x) * shownWidth_ / shotWidth_),
                static_cast<int32_t>(static_cast<int64_t>(shot.y) * shownHeight_ / shotHeight_)};
    }

  private:
    static int32_t Scale(int32_t v, int32_t to, int32_t from) {
        const int64_t centre = (2 * static_cast<int64_t>(v) + 1) * to / (2 * from);
        return static_cast<int32_t>(std::clamp<int64_t>(centre, 0, to - 1));
    }

    int32_t shotWidth_ = 0;
    int32_t shotHeight_ = 0;
    int32_t shownWidth_ = 0;
    int32_t shownHeight_ = 0;
};

}  // namespace vw::app
