/*
 * Checks what the hint window draws, without drawing. HintState is given a signature and a list of
 * moves, and Paint returns a description: a button picture or the hand, and where the marker icon
 * goes. Each Paint with a signature also advances the paint count and the blink phase, so the
 * number and order of calls decide whether the marker shows. ShowMoves sets the marker and
 * restarts the count.
 */
#include "ui/hint_state.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vw::ui {

using engine::kSignatureLength;
using engine::kTargetMove;
using engine::MoveList;

namespace {

// A hint region of 764 x 419 pixels, as the screen reader captures it.
constexpr Rect kWideRegion{100, 200, 863, 618};
// Both corners belong to a Rect, so a side is the difference plus one: 139 - 40 + 1 = 100 and 79 -
// 30 + 1 = 50.
constexpr Rect kSmallRegion{40, 30, 139, 79};  // 100 x 50

// Builds a full-length signature of dots with an X at each given position. Positions must lie from
// 0 to kSignatureLength - 1, as they index the string unchecked.
std::string SignatureWith(std::initializer_list<int> positions) {
    std::string text(kSignatureLength, '.');
    for (int p : positions)
        text[static_cast<size_t>(p)] = 'X';
    return text;
}

TEST(HintState, MoveSpotsPlaceButtonsAndTheDrawButton) {
    HintState state;
    for (int i = 0; i < kSignatureLength; ++i) {
        // Positions 0 and 16 share a spot, 13 sits one pixel lower, and the other positions share
        // the lower spot.
        const Point expected = i == 0 || i == 16 ? Point{60, 60}
                               : i == 13         ? Point{60, 61}
                                                 : Point{60, 80};
        EXPECT_EQ(state.MoveSpot(i), expected) << "position " << i;
    }
    for (const Point& marker : state.Markers())
        EXPECT_EQ(marker, kNoPoint);
}

// One call of ShowMoves and the first marker it must leave. For a target, the offset in the region
// is scaled to the hand picture, rounded down, and moved by (1, 6). In the wide region 382 * 210 /
// 764 = 105 gives x = 106, and 209 * 160 / 419 = 79 gives y = 85. The small region is not scaled,
// so (10, 10) becomes (11, 16).
struct MoveCase {
    const char* name;
    MoveList moves;
    Rect hintRect;
    Point target;
    Point marker;
};

TEST(HintState, ShowMovesPlacesTheMarkerFromTheFirstMoveOnly) {
    const std::vector<MoveCase> cases = {
        {"target in a wide region", {kTargetMove}, kWideRegion, {100 + 382, 200 + 209}, {106, 85}},
        {"target in a small region", {kTargetMove}, kSmallRegion, {40 + 10, 30 + 10}, {11, 16}},
        {"target at the region's corner", {kTargetMove}, kWideRegion, {100, 200}, {1, 6}},
        {"no target yet", {kTargetMove}, kWideRegion, kNoPoint, kNoPoint},
        {"target with an empty region", {kTargetMove}, Rect{10, 10, 5, 20}, {10, 10}, kNoPoint},
        {"draw button", {13}, kWideRegion, kNoPoint, {60, 61}},
        {"deal button", {0}, kWideRegion, kNoPoint, {60, 60}},
        {"other button", {3}, kWideRegion, kNoPoint, {60, 80}},
        {"only the first code counts", {3, kTargetMove}, kWideRegion, {482, 409}, {60, 80}},
        {"code past the signature", {26}, kWideRegion, kNoPoint, kNoPoint},
        {"negative code", {-1}, kWideRegion, kNoPoint, kNoPoint},
        {"empty list", {}, kWideRegion, {482, 409}, kNoPoint},
    };
    for (const MoveCase& c : cases) {
        HintState state;
        state.ShowMoves({13}, kWideRegion, kNoPoint);  // an earlier marker is replaced
        state.ShowMoves(c.moves, c.hintRect, c.target);
        EXPECT_EQ(state.Markers()[0], c.marker) << c.name;
        // Later codes in the list place nothing, so the other markers stay at kNoPoint.
        for (size_t i = 1; i < state.Markers().size(); ++i) {
            EXPECT_EQ(state.Markers()[i], kNoPoint) << c.name;
        }
    }
}

TEST(HintState, HandPictureSidesAreLimitedEachOnItsOwn) {
    // Width stops at 210 and height at 160 independently, so the proportions may change: 300 x 100
    // becomes 210 x 100. If one side is empty, both results are 0, as for the last region, which
    // is 0 wide and 36 high.
    EXPECT_EQ(HandPictureSize(kWideRegion), (PictureSize{210, 160}));
    EXPECT_EQ(HandPictureSize(kSmallRegion), (PictureSize{100, 50}));
    EXPECT_EQ(HandPictureSize(Rect{0, 0, 299, 99}), (PictureSize{210, 100}));
    EXPECT_EQ(HandPictureSize(Rect{0, 0, 99, 299}), (PictureSize{100, 160}));
    EXPECT_EQ(HandPictureSize(Rect{5, 5, 4, 40}), (PictureSize{0, 0}));
}

TEST(HintState, PaintShowsTheFirstButtonPictureOrElseTheHand) {
    HintState state;
    // Two buttons are marked, and the lower position, 3, is the one painted.
    state.SetSignature(SignatureWith({3, 13}));
    HintPaint paint = state.Paint(kWideRegion, true);
    EXPECT_EQ(paint.probe, 3);
    EXPECT_EQ(paint.probeAt, (Point{60, 80}));
    EXPECT_FALSE(paint.hand);

    // The hand screen: positions 18 and 19 are not buttons.
    state.SetSignature(SignatureWith({18, 19}));
    paint = state.Paint(kWideRegion, true);
    EXPECT_EQ(paint.probe, -1);
    EXPECT_TRUE(paint.hand);
    EXPECT_EQ(paint.handWidth, 210);
    EXPECT_EQ(paint.handHeight, 160);

    // A short signature counts as '.' past its end.
    state.SetSignature("..");
    paint = state.Paint(kSmallRegion, true);
    EXPECT_TRUE(paint.hand);
    EXPECT_EQ(paint.handWidth, 100);
    EXPECT_EQ(paint.handHeight, 50);

    state.SetSignature(SignatureWith({16}));
    paint = state.Paint(kSmallRegion, true);
    EXPECT_EQ(paint.probe, 16);
    EXPECT_EQ(paint.probeAt, (Point{60, 60}));
}

// Which of `paints` consecutive paints draw the marker (1-based).
std::vector<int> PaintsWithMarker(HintState& state, bool alwaysHint, int paints) {
    std::vector<int> drawn;
    for (int i = 1; i <= paints; ++i) {
        if (!state.Paint(kWideRegion, alwaysHint).markerIcons.empty())
            drawn.push_back(i);
    }
    return drawn;
}

TEST(HintState, ChangedMarkerBlinksInOddPaintsAndIsGoneFromTheEighth) {
    HintState state;
    state.SetSignature(SignatureWith({13}));
    state.ShowMoves({13}, kWideRegion, kNoPoint);
    // The phase flips with each paint and the marker shows on every other one. The ninth would be
    // its turn again, but the marker was removed at the eighth.
    EXPECT_EQ(PaintsWithMarker(state, true, 10), (std::vector<int>{1, 3, 5, 7}));
    EXPECT_EQ(state.Markers()[0], kNoPoint);
}

TEST(HintState, MarkerIconIsCentredOnTheMarker) {
    HintState state;
    state.SetSignature(SignatureWith({18, 19}));
    state.ShowMoves({kTargetMove}, kWideRegion, {100 + 382, 200 + 209});
    // The icon's corner lies 12 pixels left of and above the marker: (106, 85) gives (94, 73), and
    // below (60, 61) gives (48, 49).
    EXPECT_EQ(state.Paint(kWideRegion, true).markerIcons, (std::vector<Point>{{94, 73}}));
    state.ShowMoves({13}, kWideRegion, kNoPoint);
    EXPECT_EQ(state.Paint(kWideRegion, true).markerIcons, (std::vector<Point>{{48, 49}}));
}

TEST(HintState, WithoutAlwaysHintTheMarkerShowsInExactlyOnePaint) {
    HintState state;
    state.SetSignature(SignatureWith({13}));
    state.ShowMoves({13}, kWideRegion, kNoPoint);
    // With alwaysHint off the marker is used up by its first showing and does not blink.
    EXPECT_EQ(PaintsWithMarker(state, false, 4), (std::vector<int>{1}));
}

TEST(HintState, UnchangedMarkerRestartsTheCountButKeepsThePhase) {
    HintState state;
    state.SetSignature(SignatureWith({13}));
    state.ShowMoves({13}, kWideRegion, kNoPoint);
    ASSERT_FALSE(state.Paint(kWideRegion, true).markerIcons.empty());
    ASSERT_TRUE(state.BlinkPhase());

    state.ShowMoves({13}, kWideRegion, kNoPoint);
    EXPECT_EQ(state.PaintCount(), 0);
    EXPECT_TRUE(state.BlinkPhase());
    // The earlier paint left the phase on, so the first paint here is dark and the marker shows on
    // even ones. The count restarted at 0, so the eighth paint removes it and 6 is the last.
    EXPECT_EQ(PaintsWithMarker(state, true, 9), (std::vector<int>{2, 4, 6}));

    // A different marker starts the blink afresh.
    state.ShowMoves({3}, kWideRegion, kNoPoint);
    EXPECT_FALSE(state.BlinkPhase());
    EXPECT_EQ(PaintsWithMarker(state, true, 2), (std::vector<int>{1}));
}

TEST(HintState, EmptySignatureDrawsOnlyTheBackgroundAndKeepsTheMarkerPending) {
    HintState state;
    state.ShowMoves({13}, kWideRegion, kNoPoint);
    for (int i = 0; i < 3; ++i) {
        const HintPaint paint = state.Paint(kWideRegion, false);
        EXPECT_EQ(paint.probe, -1);
        EXPECT_FALSE(paint.hand);
        EXPECT_TRUE(paint.markerIcons.empty());
    }
    // Paints without a signature leave the count and the phase alone. Otherwise the single showing
    // allowed without alwaysHint would be spent before there was a picture to mark.
    EXPECT_EQ(state.PaintCount(), 0);
    EXPECT_FALSE(state.BlinkPhase());

    state.SetSignature(SignatureWith({13}));
    EXPECT_EQ(state.Paint(kWideRegion, false).markerIcons.size(), 1u);
}

TEST(HintState, NoMarkerForAnEmptyMoveList) {
    HintState state;
    state.SetSignature(SignatureWith({0}));
    state.ShowMoves({}, kWideRegion, kNoPoint);
    EXPECT_TRUE(PaintsWithMarker(state, true, 3).empty());
}

}  // namespace
}  // namespace vw::ui
