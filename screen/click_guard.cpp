#include "screen/click_guard.h"

#include "screen/probe_table.h"
#include "screen/reading_layout.h"

namespace vw::screen {
using engine::card;
using engine::kDrawButton;
using engine::SameCard;
using engine::ScreenType;

namespace {

bool SameCardAndPlace(const card& a, const card& b) {
    return SameCard(a, b) && a.x == b.x && a.y == b.y;
}

bool SameHandAndPlaces(const std::vector<card>& a, const std::vector<card>& b) {
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (!SameCardAndPlace(a[i], b[i]))
            return false;
    }
    return true;
}

bool Contains(const Rect& outer, const Rect& inner) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

}  // namespace

bool SameReading(const Reading& a, const Reading& b) {
    return a.screenType == b.screenType && a.origin == b.origin && a.signature == b.signature &&
           SameHandAndPlaces(a.hand, b.hand) && a.items == b.items &&
           a.screen2Points == b.screen2Points && a.screen4Points == b.screen4Points &&
           a.screen5Points == b.screen5Points && a.screen6Points == b.screen6Points &&
           a.bet == b.bet;
}

bool ClickMustWait(const LastClick& last, const Reading& now, TickCount ticks) {
    return last.made && static_cast<TickCount>(ticks - last.tick) < kClickSettleMs &&
           SameReading(last.reading, now);
}

bool TargetWithinScreen(ScreenType screenType, Point origin, const Rect& click) {
    const auto inside = [&](const Rect& relative) {
        return Contains(Offset(relative, origin), click);
    };
    switch (screenType) {
        case ScreenType::Hand: {
            for (int32_t i = 0; i < layout::kCardCount; ++i) {
                if (inside(layout::CardBoxesOf(i).rank))
                    return true;
            }
            const ProbeSpec* draw = FindProbe(kDrawButton);
            return draw != nullptr && inside(draw->place);
        }
        case ScreenType::PickBonus:
            return inside(layout::kScreen2Collector.region);
        case ScreenType::SpotPick:
            return inside(layout::kScreen5Collector.region);
        case ScreenType::SpotPickWide:
            return inside(layout::kScreen6Collector.region);
        case ScreenType::FourWayChoice:
            for (const Rect& door : layout::kChoiceSquares) {
                if (inside(door))
                    return true;
            }
            return false;
        default:
            return false;
    }
}

}  // namespace vw::screen
