// The session facts: a Wayland session told by either variable, and the process list.
#include "platform/session.h"

#include <gtest/gtest.h>

#include <algorithm>

#ifndef _WIN32
#include <unistd.h>
#endif

namespace vw::platform {
namespace {

TEST(Session, WaylandIsToldByEitherVariable) {
    const struct {
        const char* display;
        const char* type;
        bool wayland;
        const char* why;
    } cases[] = {
        {nullptr, nullptr, false, ""},
        {"", "x11", false, ""},
        {"wayland-0", nullptr, true, "WAYLAND_DISPLAY=wayland-0"},
        {nullptr, "wayland", true, "XDG_SESSION_TYPE=wayland"},
        {"wayland-1", "x11", true, "WAYLAND_DISPLAY=wayland-1"},
        {nullptr, "Wayland-ish", false, ""},
    };
    for (const auto& c : cases) {
        std::string why = "stale";
        EXPECT_EQ(IsWaylandSession(c.display, c.type, &why), c.wayland)
            << (c.display ? c.display : "-") << " " << (c.type ? c.type : "-");
        EXPECT_EQ(why, c.why);
    }
}

#ifndef _WIN32
TEST(Session, ListsThisProcessByTheNameTheSystemKeeps) {
    const std::vector<ProcessInfo> all = RunningProcesses();
    const auto self = std::find_if(all.begin(), all.end(), [](const ProcessInfo& p) {
        return p.id == static_cast<int64_t>(::getpid());
    });
    ASSERT_NE(self, all.end());
    // The system keeps the first 15 characters of the program's file name.
    EXPECT_EQ(self->name, std::string("platform_files_tests").substr(0, 15));
    EXPECT_GT(all.size(), 1u);
}
#endif

}  // namespace
}  // namespace vw::platform
