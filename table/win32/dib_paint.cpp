/*
 * Copies a bitmap's tightly packed rows into a padded buffer and hands that to GDI in one call.
 */
#include "table/win32/dib_paint.h"

#include <cstring>

namespace vw::table::win32 {

bool DibPainter::Paint(HDC dc, const Bitmap& pixels) {
    if (pixels.Empty())
        return true;
    const int32_t w = pixels.Width();
    const int32_t h = pixels.Height();
    const size_t rowBytes = static_cast<size_t>(w) * 3;
    // Rounds up to a multiple of four: 5 pixels take 15 bytes and a stride of 16, while 4 pixels
    // take 12 and need no padding.
    const size_t stride = (rowBytes + 3) & ~static_cast<size_t>(3);
    if (rows_.size() < stride * static_cast<size_t>(h))
        rows_.resize(stride * static_cast<size_t>(h));
    for (int32_t y = 0; y < h; ++y)
        std::memcpy(&rows_[stride * static_cast<size_t>(y)], pixels.Row(y), rowBytes);

    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = w;
    info.bmiHeader.biHeight = -h;  // negative: the rows run top-down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;  // bytes blue, green, red, as the Bitmap keeps them
    info.bmiHeader.biCompression = BI_RGB;
    const int lines =
        SetDIBitsToDevice(dc, 0, 0, static_cast<DWORD>(w), static_cast<DWORD>(h), 0, 0, 0,
                          static_cast<UINT>(h), rows_.data(), &info, DIB_RGB_COLORS);
    // GDI returns the number of rows it set, so anything short of the full height counts as
    // failure.
    return lines == h;
}

}  // namespace vw::table::win32
