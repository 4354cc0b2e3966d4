// A Bitmap (24-bit, top-down, rows without padding) drawn into a device context by GDI, which
// wants each row padded to four bytes.
#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

#include "core/bitmap.h"

namespace vw::table::win32 {

class DibPainter {
  public:
    // Draws the bitmap with its top-left corner at the context's origin; false when GDI
    // refused it. The row buffer is kept and only grows.
    bool Paint(HDC dc, const Bitmap& pixels);

  private:
    std::vector<uint8_t> rows_;
};

}  // namespace vw::table::win32
