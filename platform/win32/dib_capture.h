// Screen capture through GDI: BitBlt from the screen into a 32-bit top-down DIB section that
// is kept between captures and only made again when a capture needs a larger one.
#pragma once

#include <cstdint>

#include "core/bitmap.h"
#include "platform/win32/windows_api.h"

namespace vw::platform::win32 {

class DibCapture {
  public:
    DibCapture() = default;
    ~DibCapture();
    DibCapture(const DibCapture&) = delete;
    DibCapture& operator=(const DibCapture&) = delete;

    // Copies the rectangle of width x height pixels at (x, y) of the screen (source null) or
    // of the window's device context into `out` with its top-left corner at (toX, toY); the
    // rectangle must fit in `out`. False, with `out` untouched, when GDI cannot give the
    // pixels.
    bool CopyInto(HWND source, int32_t x, int32_t y, int32_t width, int32_t height, Bitmap& out,
                  int32_t toX, int32_t toY);

  private:
    bool Ensure(int32_t width, int32_t height);
    void Release();

    HDC memory_ = nullptr;
    HBITMAP section_ = nullptr;
    HGDIOBJ previous_ = nullptr;
    const uint8_t* bits_ = nullptr;
    int32_t width_ = 0;
    int32_t height_ = 0;
};

}  // namespace vw::platform::win32
