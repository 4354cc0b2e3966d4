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

}  // namespace
}  // namespace vw::app
