#include "platform/x11/error_trap.h"

namespace vw::platform::x11 {

namespace {
// Xlib's error handler takes no context, so the innermost trap of this thread is kept here.
thread_local ErrorTrap* innermost = nullptr;
}  // namespace

ErrorTrap::ErrorTrap(Display* display)
    : display_(display), outer_(innermost), previousHandler_(XSetErrorHandler(&ErrorTrap::Handle)) {
    innermost = this;
}

ErrorTrap::~ErrorTrap() {
    XSync(display_, False);
    innermost = outer_;
    XSetErrorHandler(previousHandler_);
}

bool ErrorTrap::SyncAndCheck() {
    XSync(display_, False);
    return Failed();
}

int ErrorTrap::Handle(Display* display, XErrorEvent* event) {
    for (ErrorTrap* trap = innermost; trap != nullptr; trap = trap->outer_) {
        if (trap->display_ == display) {
            trap->errorCode_ = event->error_code;
            return 0;
        }
    }
    // Another connection's error: whoever handled errors before us decides.
    ErrorTrap* outermost = innermost;
    while (outermost != nullptr && outermost->outer_ != nullptr)
        outermost = outermost->outer_;
    if (outermost != nullptr && outermost->previousHandler_ != nullptr)
        return outermost->previousHandler_(display, event);
    return 0;
}

}  // namespace vw::platform::x11
