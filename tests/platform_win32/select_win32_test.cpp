// The choice of backend on Windows: Win32 unless the simulated desktop is asked for.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/select.h"
#include "platform/sim/sim_desktop.h"
#include "platform/win32/win32_desktop.h"

namespace vw::platform {
namespace {

// Sets or clears VELLOWAY_DESKTOP for one test and puts it back afterwards.
class ScopedDesktopChoice {
  public:
    // The old value is copied into a string before the variable is set, because the pointer from
    // getenv may not survive the change.
    explicit ScopedDesktopChoice(const char* value) {
        if (const char* old = std::getenv("VELLOWAY_DESKTOP"))
            old_ = old;
        _putenv_s("VELLOWAY_DESKTOP", value);  // an empty value removes it
    }
    // When the variable was not set before, the empty fallback removes it again.
    ~ScopedDesktopChoice() { _putenv_s("VELLOWAY_DESKTOP", old_.value_or("").c_str()); }

  private:
    std::optional<std::string> old_;
};

TEST(ChooseBackendWin32Test, Win32ByDefaultAndSimOnlyWhenAskedFor) {
    struct Case {
        const char* requested;
        // Empty when the request is refused; errorPart then names the reason the message must
        // contain.
        std::optional<BackendKind> kind;
        const char* errorPart;
    };
    const Case cases[] = {
        {"", BackendKind::Win32, ""},
        {"win32", BackendKind::Win32, ""},
        {"sim", BackendKind::Sim, ""},
        {"x11", std::nullopt, "not available on Windows"},
        {"SIM", std::nullopt, "unknown desktop \"SIM\": use win32 or sim"},
    };
    for (const Case& c : cases) {
        std::string error;
        // Names must match in case as well: sim is accepted, SIM is unknown.
        EXPECT_EQ(ChooseBackend(c.requested, "", &error), c.kind) << c.requested;
        EXPECT_NE(error.find(c.errorPart), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos);
    }
}

TEST(CreatePlatformWin32Test, TheDesktopFollowsTheRequestAndTheEnvironment) {
    {
        // Lives until the end of the block, so the setting covers the CreatePlatform call and is
        // undone before the next block makes its own.
        ScopedDesktopChoice none("");
        std::string error;
        std::optional<PlatformBackend> backend = CreatePlatform(&error);
        ASSERT_TRUE(backend) << error;
        EXPECT_EQ(backend->kind, BackendKind::Win32);
        ASSERT_NE(backend->win32Desktop, nullptr);
        // Both pointers lead to the same object: desktop is the general interface, win32Desktop
        // the view of it as its own type. The pointers for the other backends stay null.
        EXPECT_EQ(backend->desktop.get(), backend->win32Desktop);
        EXPECT_EQ(backend->simDesktop, nullptr);
        EXPECT_EQ(backend->x11Desktop, nullptr);
        EXPECT_EQ(backend->desktop->PrimaryScreenSize(), (Size{1280, 1024}));
        // The real clock moves on its own.
        const TickCount before = backend->clock->Ticks();
        backend->clock->Sleep(30);
        // The limit is 5 below the 30 slept, since the tick count advances in coarse steps and may
        // lag behind the sleep.
        EXPECT_GE(backend->clock->Ticks() - before, 25u);
    }
    {
        ScopedDesktopChoice sim("sim");
        std::string error;
        std::optional<PlatformBackend> backend = CreatePlatform(&error);
        ASSERT_TRUE(backend) << error;
        EXPECT_EQ(backend->kind, BackendKind::Sim);
        EXPECT_NE(backend->simDesktop, nullptr);
        EXPECT_EQ(backend->win32Desktop, nullptr);
        // The argument wins over the environment.
        EXPECT_EQ(CreatePlatform(&error, "win32")->kind, BackendKind::Win32);
        // The environment still says sim, yet the unavailable x11 is refused: a bad argument does
        // not fall back to the variable.
        EXPECT_FALSE(CreatePlatform(&error, "x11"));
        EXPECT_NE(error.find("not available on Windows"), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace vw::platform
