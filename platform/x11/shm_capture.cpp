/*
 * Captures a drawable into memory shared with the X server. Grab keeps an image header for the
 * current size and has Reserve provide a segment large enough for it, so repeated captures of one
 * size need just the XShmGetImage request. A failed set-up turns the object off for good, while a
 * failed read affects that call alone.
 */
#include "platform/x11/shm_capture.h"

#include <sys/ipc.h>
#include <sys/shm.h>

#include <X11/Xutil.h>

#include "platform/x11/error_trap.h"

namespace vw::platform::x11 {

ShmCapture::ShmCapture(Display* display, Visual* visual, int depth)
    : display_(display), visual_(visual), depth_(depth), available_(XShmQueryExtension(display)) {
    segment_.shmid = -1;
    segment_.shmaddr = nullptr;
}

ShmCapture::~ShmCapture() {
    ReleaseImage();
    ReleaseSegment();
}

void ShmCapture::ReleaseImage() {
    if (image_ == nullptr)
        return;
    image_->data = nullptr;  // the pixels belong to the segment
    XDestroyImage(image_);
    image_ = nullptr;
}

void ShmCapture::ReleaseSegment() {
    // The server is told to detach before the local mapping is removed.
    if (attached_) {
        ErrorTrap trap(display_);
        XShmDetach(display_, &segment_);
        attached_ = false;
    }
    if (segment_.shmaddr != nullptr)
        shmdt(segment_.shmaddr);
    segment_.shmaddr = nullptr;
    segment_.shmid = -1;
    capacity_ = 0;
}

bool ShmCapture::Reserve(size_t bytes) {
    // A larger segment is kept for smaller images, so the capacity does not shrink when the size
    // changes.
    if (bytes <= capacity_)
        return true;
    ReleaseSegment();
    segment_.shmid = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
    if (segment_.shmid < 0)
        return false;
    void* address = shmat(segment_.shmid, nullptr, 0);
    // shmat reports failure as -1, not as a null pointer.
    if (address == reinterpret_cast<void*>(-1)) {
        shmctl(segment_.shmid, IPC_RMID, nullptr);
        segment_.shmid = -1;
        return false;
    }
    segment_.shmaddr = static_cast<char*>(address);
    segment_.readOnly = False;
    // The server reports a refused attach asynchronously: wait for it with a trap set.
    bool refused = false;
    {
        ErrorTrap trap(display_);
        refused = !XShmAttach(display_, &segment_) || trap.SyncAndCheck();
    }
    // Marked for removal now, the segment goes away with the last detach, even after a crash.
    shmctl(segment_.shmid, IPC_RMID, nullptr);
    if (refused) {
        // attached_ is still false here, so this unmaps the segment locally without sending a
        // detach.
        ReleaseSegment();
        return false;
    }
    attached_ = true;
    capacity_ = bytes;
    return true;
}

const XImage* ShmCapture::Grab(Drawable drawable, int x, int y, unsigned width, unsigned height) {
    if (!available_ || width == 0 || height == 0)
        return nullptr;
    // The header fixes width, height and row length, so another size needs a new one even when the
    // segment is big enough.
    if (image_ == nullptr || image_->width != static_cast<int>(width) ||
        image_->height != static_cast<int>(height)) {
        ReleaseImage();
        image_ = XShmCreateImage(display_, visual_, static_cast<unsigned>(depth_), ZPixmap, nullptr,
                                 &segment_, width, height);
        if (image_ == nullptr) {
            available_ = false;
            return nullptr;
        }
        const size_t bytes =
            static_cast<size_t>(image_->bytes_per_line) * static_cast<size_t>(image_->height);
        if (!Reserve(bytes)) {
            ReleaseImage();
            available_ = false;
            return nullptr;
        }
        // The header was created without pixels because its row length had to be known before the
        // segment could be sized.
        image_->data = segment_.shmaddr;
    }
    ErrorTrap trap(display_);
    if (!XShmGetImage(display_, drawable, image_, x, y, AllPlanes) || trap.Failed())
        return nullptr;
    return image_;
}

}  // namespace vw::platform::x11
