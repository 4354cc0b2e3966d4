// Screen capture through MIT-SHM: one shared segment, attached once and reused for every
// capture, re-made only when a capture needs more room. When the server has no MIT-SHM or
// refuses the segment (a remote display, say), it reports itself unavailable and the caller
// reads the pixels with XGetImage instead.
#pragma once

#include <X11/Xlib.h>
#include <X11/extensions/XShm.h>

#include <cstddef>

namespace vw::platform::x11 {

class ShmCapture {
  public:
    ShmCapture(Display* display, Visual* visual, int depth);
    // Detaches and frees in the reverse order of set-up.
    ~ShmCapture();
    ShmCapture(const ShmCapture&) = delete;
    ShmCapture& operator=(const ShmCapture&) = delete;

    bool Available() const { return available_; }

    // Reads the rectangle (which must lie inside the drawable) into the shared image and
    // returns it, valid until the next call; nullptr when shared memory cannot be used.
    const XImage* Grab(Drawable drawable, int x, int y, unsigned width, unsigned height);

  private:
    // Makes sure the attached segment holds at least `bytes`, re-making it when it is smaller.
    bool Reserve(size_t bytes);
    void ReleaseImage();
    void ReleaseSegment();

    Display* display_;
    Visual* visual_;
    int depth_;
    bool available_;
    XShmSegmentInfo segment_{};
    bool attached_ = false;
    size_t capacity_ = 0;
    XImage* image_ = nullptr;
};

}  // namespace vw::platform::x11
