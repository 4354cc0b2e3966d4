/*
 * Builds one bounding rectangle from the fixed places in the layout and the probe table. Bounds
 * holds the running union, and ReadingReach feeds it one rectangle after another, so the order of
 * the calls does not matter. Nothing is cached: each call works the box out afresh.
 */
#include "screen/reading_reach.h"

#include <algorithm>
#include <initializer_list>

#include "desktop/anchors.h"
#include "screen/probe_table.h"
#include "screen/reading_layout.h"

namespace vw::screen {

namespace {

class Bounds {
  public:
    void Add(const Rect& r) {
        // The first rectangle is taken as it is, so that the default box_ is not merged in as if
        // it were a place to read.
        if (!any_) {
            box_ = r;
            any_ = true;
            return;
        }
        box_ = Rect{std::min(box_.left, r.left), std::min(box_.top, r.top),
                    std::max(box_.right, r.right), std::max(box_.bottom, r.bottom)};
    }
    // Every place of `relative` around a point that may lie anywhere in `centres`.
    void AddAround(const Rect& centres, const Rect& relative) {
        // Adding corner to corner covers the extremes: centres {10, 20, 14, 24} with relative {-3,
        // -3, 5, 5} give {7, 17, 19, 29}.
        Add(Rect{centres.left + relative.left, centres.top + relative.top,
                 centres.right + relative.right, centres.bottom + relative.bottom});
    }
    Rect Box() const { return box_; }

  private:
    bool any_ = false;
    Rect box_{};
};

}  // namespace

// A new place to read must be added here as well, or the box may not cover it.
Rect ReadingReach() {
    Bounds b;
    for (int32_t i = 0; i < layout::kCardCount; ++i) {
        const layout::CardBoxes card = layout::CardBoxesOf(i);
        b.Add(card.rank);
        b.Add(card.suit);
        b.Add(card.held);
    }
    b.Add(layout::kBetBox);
    b.Add(layout::kCoinBox);
    for (const layout::CollectorSpec* c :
         {&layout::kScreen2Collector, &layout::kScreen5Collector, &layout::kScreen6Collector})
        b.Add(c->region);
    for (const Rect& square : layout::kChoiceSquares)
        b.Add(square);
    b.Add(layout::kHandHintRegion);
    b.Add(layout::kScreen4HintRegion);
    b.Add(layout::kRankBandCheck);
    b.Add(layout::kRankPictureRight);
    b.Add(layout::kRankPictureLeft);
    for (const ProbeSpec& p : kProbes) {
        b.Add(p.place);
        // A match's centre lies inside the probe rectangle.
        if (p.moves)
            b.AddAround(p.place, p.moveTo);
        if (p.pos == engine::kPlayAgainButton)
            b.AddAround(p.place, desktop::kPlayAgainCheckReach);
    }
    return b.Box();
}

}  // namespace vw::screen
