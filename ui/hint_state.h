// What the hint display shows, without any toolkit: the signature of the current tick, the
// click markers set from the current move list, and the blink and count rules that decide in
// which paints a marker appears.
//
// A paint draws, over the skin, the captured picture of the first screen button the signature
// shows (positions 0 to kLastScreenButton), or else the game's main region scaled down, then
// the marker icon. With "always hint" off a marker shows in exactly one paint. With it on, a
// marker that changed shows in every other paint (the 1st, 3rd, 5th and 7th after ShowMoves)
// and is gone from the 8th; ShowMoves with an unchanged marker restarts the count but keeps the
// blink phase.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/geometry.h"
#include "engine/game_model.h"
#include "engine/signature.h"

namespace vw::ui {

inline constexpr int kMarkerSlots = 5;
// The main region is drawn at (1, 6), each side limited on its own to these sizes.
inline constexpr int32_t kHandPictureMaxWidth = 210;
inline constexpr int32_t kHandPictureMaxHeight = 160;
inline constexpr Point kHandPictureAt{1, 6};
// The marker icon is drawn with its centre on the marker point.
inline constexpr int32_t kMarkerIconOffset = 12;

// What one paint draws after the background, in display coordinates.
struct HintPaint {
    int probe = -1;     // signature position whose captured picture is drawn; -1 = none
    Point probeAt;      // top-left corner of that picture
    bool hand = false;  // the main-region picture is drawn, scaled
    int32_t handWidth = 0;
    int32_t handHeight = 0;
    std::vector<Point> markerIcons;  // top-left corners of the marker icons drawn
};

struct PictureSize {
    int32_t width = 0;
    int32_t height = 0;
    friend constexpr bool operator==(const PictureSize&, const PictureSize&) = default;
};

// The size the main-region picture of hintRect (inclusive corners) is drawn at; 0 x 0 when
// the rectangle is empty.
PictureSize HandPictureSize(const Rect& hintRect);

class HintState {
  public:
    HintState();

    void SetSignature(std::string_view text) { signature_ = text; }
    const std::string& Signature() const { return signature_; }

    // Sets the marker from the first move code: kTargetMove places it on decisionTarget,
    // mapped from hintRect (game-window coordinates) onto the scaled picture; a button code
    // places it on that button's spot. Restarts the paint count.
    void ShowMoves(const engine::MoveList& moves, const Rect& hintRect, Point decisionTarget);

    // Runs the rules of one full paint and answers what to draw. With an empty signature only
    // the background is drawn and nothing changes, so pending markers wait for a signature.
    HintPaint Paint(const Rect& hintRect, bool alwaysHint);

    Point MoveSpot(int position) const;
    const std::array<Point, kMarkerSlots>& Markers() const { return markers_; }
    bool BlinkPhase() const { return blinkPhase_; }
    int32_t PaintCount() const { return paintCount_; }

  private:
    std::string signature_;
    std::array<Point, engine::kSignatureLength> moveSpots_;
    std::array<Point, kMarkerSlots> markers_;
    std::array<Point, kMarkerSlots> previousMarkers_;
    bool blinkPhase_ = false;  // markers are drawn while false (with "always hint" on)
    int32_t paintCount_ = 0;   // full paints since the last ShowMoves
};

}  // namespace vw::ui
