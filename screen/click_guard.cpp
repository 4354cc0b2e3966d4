/*
 * Decides whether a click may be made or made again, by comparing screen readings and elapsed
 * time. A click is stored with the reading it was made on; a later, different reading marks it
 * answered and may teach the pace, and that pace sets how long an unanswered click is held back.
 * Deal and draw clicks pass a second test on coins and card faces, which stays in force until the
 * hand changes phase. A separate test checks where a target lies. The functions keep no state: the
 * caller owns the records and passes them in.
 */
#include "screen/click_guard.h"

#include <algorithm>

#include "screen/probe_table.h"
#include "screen/reading_layout.h"

namespace vw::screen {
using engine::card;
using engine::kDealButton;
using engine::kDrawButton;
using engine::SameHand;
using engine::ScreenType;

namespace {

// The cards show the same faces: rank and suit, wherever they stand and whatever is held.
bool SameFaces(const std::vector<card>& a, const std::vector<card>& b) {
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i].rank != b[i].rank || a[i].suit != b[i].suit)
            return false;
    }
    return true;
}

// Edges may coincide: a rectangle equal to the outer one counts as inside it.
bool Contains(const Rect& outer, const Rect& inner) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

}  // namespace

bool SameReading(const Reading& a, const Reading& b) {
    return a.screenType == b.screenType && a.origin == b.origin && a.signature == b.signature &&
           SameHand(a.hand, b.hand) && a.items == b.items && a.screen2Points == b.screen2Points &&
           a.screen4Points == b.screen4Points && a.screen5Points == b.screen5Points &&
           a.screen6Points == b.screen6Points && a.bet == b.bet;
}

TickCount RepeatWaitMs(const GamePace& pace) {
    if (!pace.answerSeen)
        return kFirstClickWaitMs;
    // The floor wins for a fast game: a slowest answer of 500 ms gives 2000, so the wait is 2500;
    // 1000 ms gives 4000.
    return std::max(kClickSettleMs, kAnswerWaitFactor * pace.slowestAnswerMs);
}

LastClick ClickMade(const LastClick& last, const Reading& now, TickCount ticks) {
    // A repeat inherits firstTick, so a chain of repeats keeps the time of its earliest click,
    // while tick moves to the newest.
    const bool repeat = last.made && !last.answered && SameReading(last.reading, now);
    return LastClick{true, now, ticks, false, repeat ? last.firstTick : ticks};
}

void NoteAnswer(LastClick& last, GamePace& pace, const Reading& now, TickCount ticks) {
    // Once answered is set, later readings are ignored, so one click can change the pace at most
    // once.
    if (!last.made || last.answered || SameReading(last.reading, now))
        return;
    last.answered = true;
    // Taken before the pace changes below, so an answer is judged by the wait that was in force
    // when it came.
    const TickCount wait = RepeatWaitMs(pace);
    // Before any answer the wait is long enough that an answer after a repeat is the repeat's.
    const TickCount took =
        static_cast<TickCount>(ticks - (pace.answerSeen ? last.firstTick : last.tick));
    // With a slowest answer of 1000 the wait is 4000. Clicks at 0 and 4000 answered at 5000 pass:
    // 1000 since the last, 5000 since the first, within 8000. The slowest answer becomes 5000 and
    // the next wait 20000.
    if (static_cast<TickCount>(ticks - last.tick) <= wait && took <= 2 * wait) {
        pace.slowestAnswerMs = pace.answerSeen ? std::max(pace.slowestAnswerMs, took) : took;
        pace.answerSeen = true;
    }
}

bool ClickMustWait(const LastClick& last, const GamePace& pace, const Reading& now,
                   TickCount ticks) {
    // The answered mark is not consulted: a screen that changed and came back to the clicked
    // reading within the wait is still held.
    return last.made && static_cast<TickCount>(ticks - last.tick) < RepeatWaitMs(pace) &&
           SameReading(last.reading, now);
}

void NotePhase(PendingDealDraw& pending, const Reading& now) {
    if (pending.kind == ClickKind::Other)
        return;
    // A signature too short to hold the position counts as not showing the button, which also
    // keeps the index in range.
    const auto shows = [&](int32_t pos) {
        return now.signature.size() > static_cast<size_t>(pos) &&
               now.signature[static_cast<size_t>(pos)] == 'X';
    };
    // While both buttons or neither show on the hand screen, the phase is undecided and the click
    // stays pending.
    const bool movedOn =
        now.screenType != ScreenType::Hand ||
        (pending.kind == ClickKind::Deal && shows(kDrawButton) && !shows(kDealButton)) ||
        (pending.kind == ClickKind::Draw && shows(kDealButton) && !shows(kDrawButton));
    if (movedOn)
        pending = PendingDealDraw{};
}

RepeatVerdict DealDrawRepeat(const PendingDealDraw& pending, ClickKind kind, int32_t coins,
                             const std::vector<card>& cards, TickCount ticks, TickCount waitMs) {
    if (kind == ClickKind::Other || pending.kind != kind)
        return RepeatVerdict::Allowed;
    // Tested before the time, so a click the game has answered is refused however long ago it was
    // made. Hold marks are left out of the comparison, so holding a card does not pass for an
    // answer.
    if (coins != pending.coins || !SameFaces(cards, pending.cards))
        return RepeatVerdict::Answered;
    if (static_cast<TickCount>(ticks - pending.tick) < waitMs)
        return RepeatVerdict::Wait;
    return RepeatVerdict::Allowed;
}

bool TargetWithinScreen(ScreenType screenType, Point origin, const Rect& click) {
    const auto inside = [&](const Rect& relative) {
        // The places are relative to the origin and the click is in window coordinates, so the
        // place is moved first. The whole click must fit into one place; one straddling two boxes
        // is refused.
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
