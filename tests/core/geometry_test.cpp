/*
 * Checks straight-line distance; the last case squares 200,000, which gives more than 32 bits can
 * hold.
 */
#include "core/geometry.h"

#include <gtest/gtest.h>

namespace vw {
namespace {

TEST(PointDistance, IsTheEuclideanDistance) {
    EXPECT_FLOAT_EQ(PointDistance(1, 2, 4, 6), 5.0f);
    EXPECT_FLOAT_EQ(PointDistance(0, 0, 0, 0), 0.0f);
    EXPECT_FLOAT_EQ(PointDistance(-100000, 0, 100000, 0), 200000.0f);
}

}  // namespace
}  // namespace vw
