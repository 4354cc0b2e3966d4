// Catches the X errors of one connection for as long as it lives. Xlib reports errors to one
// process-wide handler, and its default handler ends the program; a request about a window
// that has just gone away must fail quietly instead.
#pragma once

#include <X11/Xlib.h>

namespace vw::platform::x11 {

class ErrorTrap {
  public:
    explicit ErrorTrap(Display* display);
    // Waits for the server to answer everything sent so far, so that no late error of ours
    // reaches the handler that comes back.
    ~ErrorTrap();
    ErrorTrap(const ErrorTrap&) = delete;
    ErrorTrap& operator=(const ErrorTrap&) = delete;

    // Whether any request of this connection has failed since the trap was set or last
    // cleared, after waiting for the server to handle every request sent so far.
    bool SyncAndCheck();
    // Whether a failure has been seen so far (requests with a reply report theirs at once).
    bool Failed() const { return errorCode_ != 0; }
    void Clear() { errorCode_ = 0; }

  private:
    static int Handle(Display* display, XErrorEvent* event);

    Display* display_;
    int errorCode_ = 0;
    ErrorTrap* outer_;
    int (*previousHandler_)(Display*, XErrorEvent*);
};

}  // namespace vw::platform::x11
