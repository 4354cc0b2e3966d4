// What a window of the simulated desktop shows and how it reacts to input. The practice table
// and plain pictures implement it.
#pragma once

#include "core/bitmap.h"
#include "core/geometry.h"
#include "platform/desktop.h"
#include "platform/input.h"

namespace vw::platform::sim {

class ContentSource {
  public:
    virtual ~ContentSource() = default;

    // The window's pixels at the given size (the window's whole rectangle).
    virtual Bitmap Render(Size size) = 0;

    // The same pixels, kept by the source until its next call: what the desktop draws from on
    // every capture. By default a fresh rendering kept here; a source that already holds its
    // picture hands it out without a copy.
    virtual const Bitmap& Rendered(Size size) {
        kept_ = Render(size);
        return kept_;
    }

    // A mouse button record delivered to this window while the cursor is at `windowPoint`
    // (relative to the window's top-left corner). Moves are not delivered.
    virtual void OnMouseButton(MouseInput::Kind kind, Point windowPoint) {
        (void)kind;
        (void)windowPoint;
    }

    // A key record delivered while this window is the foreground window.
    virtual void OnKey(const KeyInput& key) { (void)key; }

    // The simulated time moved on; `now` is the new tick count.
    virtual void OnTime(TickCount now) { (void)now; }

  private:
    Bitmap kept_;
};

}  // namespace vw::platform::sim
