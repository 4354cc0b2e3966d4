// A content source for tests: one solid colour, and a record of every button, key and time
// it was given.
#pragma once

#include <vector>

#include "platform/sim/content_source.h"

namespace vw::platform::sim::testing {

class RecordingSource : public ContentSource {
  public:
    struct Click {
        MouseInput::Kind kind;
        Point at;
        friend bool operator==(const Click&, const Click&) = default;
    };

    explicit RecordingSource(Colour colour) : colour_(colour) {}

    Bitmap Render(Size size) override { return Bitmap(size.width, size.height, colour_); }
    void OnMouseButton(MouseInput::Kind kind, Point windowPoint) override {
        clicks.push_back({kind, windowPoint});
    }
    void OnKey(const KeyInput& key) override { keys.push_back(key); }
    void OnTime(TickCount now) override { times.push_back(now); }

    std::vector<Click> clicks;
    std::vector<KeyInput> keys;
    std::vector<TickCount> times;

  private:
    Colour colour_;
};

}  // namespace vw::platform::sim::testing
