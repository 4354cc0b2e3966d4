/*
 * Checks how a desktop backend is chosen and created, and what error text comes back when none can
 * be. The choice is tested from plain strings, while creation reads environment variables, which
 * ScopedEnv sets for the length of a test. Its destructor puts them back even when an ASSERT
 * leaves the test early, so later tests in the process start from the same state.
 */
#include "platform/select.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/sim/sim_desktop.h"
#include "platform/x11/x11_desktop.h"

namespace vw::platform {
namespace {

// Sets or clears an environment variable for one test and puts it back afterwards.
class ScopedEnv {
  public:
    // A null value unsets the variable. The name is kept as a pointer, so it must outlive this
    // object; the literals used here do.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // Copied before the variable is changed, because setenv may overwrite or move the storage
        // getenv points to.
        if (const char* old = std::getenv(name))
            old_ = old, hadOld_ = true;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv() {
        if (hadOld_)
            setenv(name_, old_.c_str(), 1);
        else
            unsetenv(name_);
    }

  private:
    const char* name_;
    std::string old_;
    bool hadOld_ = false;
};

TEST(ChooseBackendTest, SimOnlyWhenAskedForAndNeverInPlaceOfAMissingDisplay) {
    struct Case {
        const char* requested;
        const char* display;
        std::optional<BackendKind> kind;
        const char* errorPart;
    };
    // The display matters for X11 alone: "sim" gives Sim with or without one. Names match by exact
    // case, so "SIM" is unknown.
    const Case cases[] = {
        {"", ":0", BackendKind::X11, ""},
        {"x11", ":0", BackendKind::X11, ""},
        {"sim", ":0", BackendKind::Sim, ""},
        {"sim", "", BackendKind::Sim, ""},
        {"", "", std::nullopt, "DISPLAY is not set"},
        {"x11", "", std::nullopt, "DISPLAY is not set"},
        {"windows", ":0", std::nullopt, "unknown desktop \"windows\""},
        {"SIM", "", std::nullopt, "unknown desktop"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(ChooseBackend(c.requested, c.display, &error), c.kind)
            << c.requested << " / " << c.display;
        EXPECT_NE(error.find(c.errorPart), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos);
    }
}

TEST(CreatePlatformTest, SimulatedDesktopComesWithItsVirtualClock) {
    ScopedEnv env("VELLOWAY_DESKTOP", "sim");
    std::string error;
    std::optional<PlatformBackend> backend = CreatePlatform(&error);
    ASSERT_TRUE(backend) << error;
    EXPECT_EQ(backend->kind, BackendKind::Sim);
    // The raw pointer is a typed view of the same object that the desktop member owns.
    ASSERT_NE(backend->simDesktop, nullptr);
    EXPECT_EQ(backend->desktop.get(), backend->simDesktop);
    EXPECT_EQ(backend->desktop->PrimaryScreenSize(), (Size{1280, 1024}));
    const TickCount before = backend->clock->Ticks();
    backend->clock->Sleep(250);
    EXPECT_EQ(backend->clock->Ticks() - before, 250u);
    EXPECT_EQ(backend->x11Desktop, nullptr);
}

TEST(CreatePlatformTest, NoDisplayIsAClearErrorNotTheSimulatedDesktop) {
    ScopedEnv noDisplay("DISPLAY", nullptr);
    ScopedEnv noChoice("VELLOWAY_DESKTOP", nullptr);
    std::string error;
    EXPECT_FALSE(CreatePlatform(&error));
    EXPECT_NE(error.find("DISPLAY is not set"), std::string::npos) << error;
}

TEST(X11DesktopOpenTest, UnreachableDisplayIsNamedInTheError) {
    std::string error;
    EXPECT_EQ(x11::X11Desktop::Open(":987", &error), nullptr);
    EXPECT_EQ(error, "cannot open the X display \":987\"");

    // Needed from here on; the call above names its display itself.
    ScopedEnv noDisplay("DISPLAY", nullptr);
    EXPECT_EQ(x11::X11Desktop::Open("", &error), nullptr);
    EXPECT_EQ(error, "no X display: DISPLAY is not set");
}

}  // namespace
}  // namespace vw::platform
