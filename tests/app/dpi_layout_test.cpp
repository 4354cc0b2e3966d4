#include "app/dpi_layout.h"

#include <gtest/gtest.h>

namespace vw::app {
namespace {

using platform::Dpi;
using platform::Size;

TEST(AdaptedWindowSizeTest, StepsByTheAverageResolutionForTheShippedSkin) {
    struct Case {
        Dpi dpi;
        std::optional<Size> size;
    };
    const Case cases[] = {
        {{72, 72}, std::nullopt},     {{96, 96}, std::nullopt},
        {{97, 96}, std::nullopt},  // (97 + 96) / 2 is 96 in whole numbers
        {{97, 97}, Size{233, 387}},   {{100, 100}, Size{233, 387}},
        {{110, 110}, Size{233, 387}}, {{120, 120}, Size{233, 387}},
        {{120, 123}, Size{233, 396}},  // across and down differ: their average counts
        {{144, 144}, Size{233, 396}}, {{145, 145}, Size{233, 455}},
        {{192, 192}, Size{233, 455}}, {{480, 480}, Size{233, 455}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AdaptedWindowSize(c.dpi, 227, 328), c.size)
            << c.dpi.horizontal << " x " << c.dpi.vertical << " dpi";
    }
}

// What the window asks the window manager for, step by step: the window's size and frame
// after each answer, and whether the adapted size is asked for again.
TEST(AdaptedSizeKeeperTest, AsksAFewTimesPerFrameAndWantedSize) {
    const Size wanted{233, 387};
    const Size frame{6, 46};
    const Size refused{233, 400};
    AdaptedSizeKeeper keeper;

    EXPECT_FALSE(keeper.ShouldAsk(wanted, wanted, frame)) << "the window has its size";
    // A window manager that answers every request with its own size: asked three times, then
    // left alone however often the window is looked at.
    for (int i = 0; i < AdaptedSizeKeeper::kRequestsPerFrame; ++i) {
        EXPECT_TRUE(keeper.ShouldAsk(wanted, refused, frame)) << "request " << i;
    }
    for (int i = 0; i < 50; ++i) {
        ASSERT_FALSE(keeper.ShouldAsk(wanted, refused, frame)) << "look " << i;
    }
    // The frame changes (the real one arrives): asked again, as often.
    const Size realFrame{6, 42};
    for (int i = 0; i < AdaptedSizeKeeper::kRequestsPerFrame; ++i) {
        EXPECT_TRUE(keeper.ShouldAsk(wanted, refused, realFrame)) << "request " << i;
    }
    EXPECT_FALSE(keeper.ShouldAsk(wanted, refused, realFrame));
    // Collapsing wants another size: a count of its own.
    const Size collapsed{233, 387 - 232};
    EXPECT_TRUE(keeper.ShouldAsk(collapsed, refused, realFrame));
    EXPECT_FALSE(keeper.ShouldAsk(collapsed, collapsed, realFrame));
}

}  // namespace
}  // namespace vw::app
