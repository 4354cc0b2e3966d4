// The move player's memory of its clicks: how long an unanswered click waits before it is made
// again, and when a deal or draw click counts as answered.
#include "screen/click_guard.h"

#include <gtest/gtest.h>

namespace vw::screen {
namespace {

using engine::card;
using engine::ScreenType;

Reading HandReading(const std::string& signature, std::vector<card> hand) {
    Reading r;
    r.screenType = ScreenType::Hand;
    r.signature = signature;
    r.hand = std::move(hand);
    return r;
}

std::string Sig(std::initializer_list<int> xs) {
    std::string s(engine::kSignatureLength, '.');
    for (int i : xs)
        s[static_cast<size_t>(i)] = 'X';
    return s;
}

const std::vector<card> kDealt = {{10, 20, false, 1, 14}, {60, 20, false, 2, 9}};

TEST(ClickGuard, TheWaitFollowsTheSlowestAnswerThatCameInTime) {
    GamePace pace;
    EXPECT_EQ(RepeatWaitMs(pace), kFirstClickWaitMs);
    const Reading before = HandReading(Sig({13}), {});
    const Reading after = HandReading(Sig({18, 19}), kDealt);
    struct Step {
        TickCount answerMs;  // the first unlike reading comes this long after the click
        TickCount wait;      // the wait in force afterwards
    };
    const Step steps[] = {
        {300, kClickSettleMs},  // quick answers never bring the wait under 2.5 s
        {2000, 8000},
        {9000, 36'000},    // slower than the wait: repeated once, the first click's delay counts
        {1000, 36'000},    // a quicker answer later does not shorten it
        {90'000, 36'000},  // a change long after clicks that had no effect was no answer
    };
    TickCount clock = 1000;
    for (const Step& s : steps) {
        LastClick last = ClickMade(LastClick{}, before, clock);
        NoteAnswer(last, pace, before, clock + s.answerMs / 2);  // not yet
        EXPECT_FALSE(last.answered);
        // The click is made again each time the wait runs out before the answer comes.
        for (TickCount at = clock + RepeatWaitMs(pace); at < clock + s.answerMs;
             at += RepeatWaitMs(pace)) {
            EXPECT_FALSE(ClickMustWait(last, pace, before, at));
            last = ClickMade(last, before, at);
            EXPECT_TRUE(ClickMustWait(last, pace, before, at + 1));
        }
        NoteAnswer(last, pace, after, clock + s.answerMs);
        EXPECT_TRUE(last.answered);
        EXPECT_FALSE(ClickMustWait(last, pace, after, clock + s.answerMs));
        EXPECT_EQ(RepeatWaitMs(pace), s.wait) << s.answerMs;
        clock += 100'000;
    }
}

TEST(ClickGuard, ADealOrDrawClickTheGameAnsweredIsNeverRepeated) {
    PendingDealDraw deal{ClickKind::Deal, 1000, 500, kDealt};
    std::vector<card> moved = kDealt;  // the page scrolled: the same faces elsewhere
    moved[0].y += 30;
    std::vector<card> other = kDealt;
    other[1].rank = 3;
    struct Case {
        const char* what;
        ClickKind kind;
        int32_t coins;
        std::vector<card> cards;
        TickCount at;
        RepeatVerdict verdict;
    };
    const Case cases[] = {
        {"nothing changed, early", ClickKind::Deal, 500, kDealt, 2000, RepeatVerdict::Wait},
        {"nothing changed, wait over", ClickKind::Deal, 500, kDealt, 4000, RepeatVerdict::Allowed},
        {"the page moved only", ClickKind::Deal, 500, moved, 4000, RepeatVerdict::Allowed},
        {"coins taken", ClickKind::Deal, 480, kDealt, 60'000, RepeatVerdict::Answered},
        {"a card turned", ClickKind::Deal, 500, other, 60'000, RepeatVerdict::Answered},
        {"a draw after the deal", ClickKind::Draw, 480, other, 1100, RepeatVerdict::Allowed},
        {"any other click", ClickKind::Other, 480, other, 1100, RepeatVerdict::Allowed},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DealDrawRepeat(deal, c.kind, c.coins, c.cards, c.at, 2500), c.verdict) << c.what;
}

TEST(ClickGuard, APendingDealOrDrawEndsOnceTheHandMovesOn) {
    struct Case {
        const char* what;
        ClickKind kind;
        Reading now;
        bool pending;
    };
    Reading bonus;
    bonus.screenType = ScreenType::SpotPick;
    const Case cases[] = {
        {"deal, deal button still showing", ClickKind::Deal, HandReading(Sig({13, 18}), kDealt),
         true},
        {"deal, then the draw button", ClickKind::Deal, HandReading(Sig({18, 19}), kDealt), false},
        {"draw, draw button still showing", ClickKind::Draw, HandReading(Sig({18}), kDealt), true},
        {"draw, then the deal button", ClickKind::Draw, HandReading(Sig({13}), kDealt), false},
        {"draw, then a bonus screen", ClickKind::Draw, bonus, false},
    };
    for (const Case& c : cases) {
        PendingDealDraw p{c.kind, 0, 500, kDealt};
        NotePhase(p, c.now);
        EXPECT_EQ(p.kind != ClickKind::Other, c.pending) << c.what;
    }
}

}  // namespace
}  // namespace vw::screen
