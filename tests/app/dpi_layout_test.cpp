#include "app/dpi_layout.h"

#include <gtest/gtest.h>

namespace vw::app {
namespace {

TEST(AdaptedWindowSizeTest, StepsByResolutionForTheShippedSkin) {
    struct Case {
        int dpi;
        std::optional<platform::Size> size;
    };
    const Case cases[] = {
        {72, std::nullopt},
        {96, std::nullopt},
        {97, platform::Size{233, 387}},
        {120, platform::Size{233, 387}},
        {121, platform::Size{233, 396}},
        {144, platform::Size{233, 396}},
        {145, platform::Size{233, 455}},
        {192, platform::Size{233, 455}},
        {480, platform::Size{233, 455}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AdaptedWindowSize(c.dpi, 227, 328), c.size) << c.dpi << " dpi";
    }
}

}  // namespace
}  // namespace vw::app
