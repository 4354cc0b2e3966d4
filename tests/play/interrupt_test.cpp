/*
 * Raises a real SIGINT in the test process and checks that, once caught, it leaves just a flag
 * set.
 */
#include "platform/interrupt.h"

#include <gtest/gtest.h>

#include <csignal>

namespace vw::platform {
namespace {

TEST(Interrupt, TheFirstInterruptOnlySetsTheFlag) {
    ASSERT_TRUE(CatchInterrupt());
    EXPECT_FALSE(Interrupted());
    ASSERT_EQ(std::raise(SIGINT), 0);
    EXPECT_TRUE(Interrupted()) << "the process goes on, with the flag set";
}

}  // namespace
}  // namespace vw::platform
