/*
 * Decides what each hint paint draws and how long a marker lasts. ShowMoves turns the first move
 * into a marker point and restarts the paint count; Paint then picks a button picture or the main
 * region from the signature, lists the marker icons due, and advances the count and blink phase.
 * Paint also erases spent markers, so an extra call changes what later ones show.
 */
#include "ui/hint_state.h"

#include <algorithm>
#include <limits>

namespace vw::ui {
using engine::kDealButton;
using engine::kLastScreenButton;
using engine::kPlayAgainButton;
using engine::kPopupButton;
using engine::kSignatureLength;
using engine::kTargetMove;
using engine::MoveList;

PictureSize HandPictureSize(const Rect& hintRect) {
    // Both corners are inside, hence + 1, and 64 bits keep the difference from overflowing. A
    // rectangle of 300 x 100 gives 210 x 100: the sides are limited apart, so the shape may
    // change.
    const int64_t w = static_cast<int64_t>(hintRect.right) - hintRect.left + 1;
    const int64_t h = static_cast<int64_t>(hintRect.bottom) - hintRect.top + 1;
    if (w <= 0 || h <= 0) {
        return {};
    }
    return {static_cast<int32_t>(std::min<int64_t>(w, kHandPictureMaxWidth)),
            static_cast<int32_t>(std::min<int64_t>(h, kHandPictureMaxHeight))};
}

HintState::HintState() {
    moveSpots_.fill(Point{60, 80});
    moveSpots_[kPopupButton] = Point{60, 60};
    moveSpots_[kPlayAgainButton] = Point{60, 60};
    moveSpots_[kDealButton] = Point{60, 61};
    markers_.fill(kNoPoint);
    // Unlike the empty markers, so the first ShowMoves counts as a change.
    previousMarkers_.fill(Point{0, 0});
}

Point HintState::MoveSpot(int position) const {
    if (position < 0 || position >= kSignatureLength) {
        return kNoPoint;
    }
    return moveSpots_[static_cast<size_t>(position)];
}

void HintState::ShowMoves(const MoveList& moves, const Rect& hintRect, Point decisionTarget) {
    paintCount_ = 0;
    markers_.fill(kNoPoint);

    if (!moves.empty()) {
        const int32_t code = moves.front();
        if (code == kTargetMove) {
            const PictureSize size = HandPictureSize(hintRect);
            if (!decisionTarget.IsNone() && size.width > 0) {
                const double w = static_cast<double>(hintRect.right) - hintRect.left + 1;
                const double h = static_cast<double>(hintRect.bottom) - hintRect.top + 1;
                const double sx = size.width / w;
                const double sy = size.height / h;
                // The + 1 and + 6 are the picture's place. With left 100 and right 519 the scale
                // is 210 / 420, so a target at x 300 lands on 200 * 0.5 + 1 = 101.
                const double x = (static_cast<double>(decisionTarget.x) - hintRect.left) * sx + 1;
                const double y = (static_cast<double>(decisionTarget.y) - hintRect.top) * sy + 6;
                // A target outside the picture gives a point the paint skips; keep it in range
                // of the integer before truncating toward zero.
                constexpr double kLimit = std::numeric_limits<int32_t>::max();
                markers_[0] = Point{static_cast<int32_t>(std::clamp(x, -kLimit, kLimit)),
                                    static_cast<int32_t>(std::clamp(y, -kLimit, kLimit))};
            }
        } else if (code >= 0 && code < kSignatureLength) {
            markers_[0] = moveSpots_[static_cast<size_t>(code)];
        }
    }

    // Compared with the copy from the last call, as Paint may have erased `markers_` since; the
    // same hint shown again keeps its blink phase.
    if (markers_ != previousMarkers_) {
        blinkPhase_ = false;
    }
    previousMarkers_ = markers_;
}

HintPaint HintState::Paint(const Rect& hintRect, bool alwaysHint) {
    HintPaint paint;
    if (signature_.empty()) {
        return paint;
    }

    const size_t buttons =
        std::min<size_t>(signature_.size(), static_cast<size_t>(kLastScreenButton) + 1);
    for (size_t i = 0; i < buttons; ++i) {
        if (signature_[i] == 'X') {
            paint.probe = static_cast<int>(i);
            paint.probeAt = moveSpots_[i];
            break;
        }
    }
    if (paint.probe < 0) {
        const PictureSize size = HandPictureSize(hintRect);
        paint.hand = size.width > 0;
        paint.handWidth = size.width;
        paint.handHeight = size.height;
    }

    for (Point& marker : markers_) {
        if (marker.x < 0 || marker.y < 0) {
            continue;
        }
        if (!blinkPhase_ || !alwaysHint) {
            paint.markerIcons.push_back(
                Point{marker.x - kMarkerIconOffset, marker.y - kMarkerIconOffset});
        }
        // Tested after the icon is listed, so the 7th paint, with the count at 6, can still draw
        // the marker it erases.
        if (paintCount_ > 5 || !alwaysHint) {
            marker = kNoPoint;
        }
    }

    // Stops at the limit, where one more would overflow.
    if (paintCount_ < std::numeric_limits<int32_t>::max()) {
        ++paintCount_;
    }
    blinkPhase_ = !blinkPhase_;
    return paint;
}

}  // namespace vw::ui
