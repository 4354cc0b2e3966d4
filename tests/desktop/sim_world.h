// The simulated desktop the desktop-layer tests run in: a 1280 x 1024 screen, a virtual
// clock, and helpers to open windows that show a picture.
#pragma once

#include <memory>
#include <string>

#include "platform/sim/picture_source.h"
#include "platform/sim/sim_desktop.h"
#include "platform/sim/virtual_clock.h"

namespace vw::desktop::testing {

struct SimWorld {
    platform::sim::VirtualClock clock{1000};
    platform::sim::SimDesktop desktop{{1280, 1024}, &clock};

    // A visible top-level window in front of the others showing `picture` (white around it).
    WindowId Open(const std::string& title, const std::string& cls, Rect rect,
                  Bitmap picture = Bitmap()) {
        platform::sim::WindowSpec spec;
        spec.title = title;
        spec.className = cls;
        spec.rect = rect;
        spec.content = std::make_shared<platform::sim::PictureSource>(std::move(picture),
                                                                      MakeColour(255, 255, 255));
        return desktop.AddWindow(std::move(spec));
    }
};

}  // namespace vw::desktop::testing
