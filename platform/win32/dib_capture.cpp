/*
 * Moves pixels from a device context into a caller's bitmap of three bytes per pixel, by way of a
 * memory context with a DIB section selected into it. CopyInto has Ensure provide a section at
 * least as large as the rectangle, blits into its top-left corner, then repacks row by row. Ensure
 * replaces a section that is too small through Release, which the destructor also runs.
 */
#include "platform/win32/dib_capture.h"

#include <algorithm>
#include <cstddef>

namespace vw::platform::win32 {

DibCapture::~DibCapture() {
    Release();
}

void DibCapture::Release() {
    // GDI does not delete a bitmap while it is selected into a context, so the context's first
    // bitmap goes back before the section is deleted.
    if (memory_ != nullptr && previous_ != nullptr)
        SelectObject(memory_, previous_);
    if (section_ != nullptr)
        DeleteObject(section_);
    if (memory_ != nullptr)
        DeleteDC(memory_);
    memory_ = nullptr;
    section_ = nullptr;
    previous_ = nullptr;
    bits_ = nullptr;
    width_ = height_ = 0;
}

bool DibCapture::Ensure(int32_t width, int32_t height) {
    if (section_ != nullptr && width <= width_ && height <= height_)
        return true;
    // Grown to the larger of the old and the new size on each axis, so that alternating
    // shapes settle on one section.
    const int32_t w = std::max(width, width_), h = std::max(height, height_);
    // Release zeroes width_ and height_, so w and h are worked out before it: an 800x300 section
    // asked for 300x600 becomes 800x600.
    Release();
    HDC screen = GetDC(nullptr);
    if (screen == nullptr)
        return false;
    memory_ = CreateCompatibleDC(screen);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = w;
    info.bmiHeader.biHeight = -h;  // top-down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    section_ = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    ReleaseDC(nullptr, screen);
    // Release frees whichever part was made and leaves everything null, so the next call starts
    // afresh.
    if (memory_ == nullptr || section_ == nullptr || bits == nullptr) {
        Release();
        return false;
    }
    previous_ = SelectObject(memory_, section_);
    bits_ = static_cast<const uint8_t*>(bits);
    width_ = w;
    height_ = h;
    return true;
}

bool DibCapture::CopyInto(HWND source, int32_t x, int32_t y, int32_t width, int32_t height,
                          Bitmap& out, int32_t toX, int32_t toY) {
    if (width <= 0 || height <= 0 || !Ensure(width, height))
        return false;
    HDC device = source != nullptr ? GetWindowDC(source) : GetDC(nullptr);
    if (device == nullptr)
        return false;
    const bool copied = BitBlt(memory_, 0, 0, width, height, device, x, y, SRCCOPY) != 0;
    ReleaseDC(source, device);
    if (!copied)
        return false;
    GdiFlush();  // the section's bits are read directly below
    // Rows are spaced by the section's width, not the rectangle's: in an 800-pixel-wide section
    // each row starts 3200 bytes after the last, even when 300 pixels are copied.
    const size_t stride = static_cast<size_t>(width_) * 4;
    for (int32_t row = 0; row < height; ++row) {
        const uint8_t* from = bits_ + static_cast<size_t>(row) * stride;
        uint8_t* to = out.Row(toY + row) + static_cast<size_t>(toX) * 3;
        for (int32_t column = 0; column < width; ++column, from += 4, to += 3) {
            to[0] = from[0];  // blue, green, red in both; the fourth byte is unused
            to[1] = from[1];
            to[2] = from[2];
        }
    }
    return true;
}

}  // namespace vw::platform::win32
