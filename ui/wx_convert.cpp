/*
 * Copies pictures and texts into their wxWidgets counterparts, turning empty input into an empty
 * or invalid value before any data is touched.
 */
#include "ui/wx_convert.h"

namespace vw::ui {

wxImage ToWxImage(const Bitmap& bitmap) {
    if (bitmap.Empty()) {
        return wxImage();
    }
    wxImage image(bitmap.Width(), bitmap.Height(), false);
    unsigned char* out = image.GetData();
    for (int32_t y = 0; y < bitmap.Height(); ++y) {
        const uint8_t* row = bitmap.Row(y);
        for (int32_t x = 0; x < bitmap.Width(); ++x, row += 3, out += 3) {
            // Source pixels are stored blue, green, red while wxImage wants red, green, blue, so
            // the outer bytes change places.
            out[0] = row[2];
            out[1] = row[1];
            out[2] = row[0];
        }
    }
    return image;
}

wxBitmap ToWxBitmap(const Bitmap& bitmap) {
    if (bitmap.Empty()) {
        return wxNullBitmap;
    }
    return wxBitmap(ToWxImage(bitmap), 24);
}

wxString ToWxString(const std::string& text) {
    if (text.empty()) {
        return wxString();
    }
    wxString converted = wxString::FromUTF8(text.data(), text.size());
    // The text is not empty here, so an empty result means the bytes were not valid UTF-8; Latin-1
    // accepts any byte.
    if (converted.empty()) {
        converted = wxString::From8BitData(text.data(), text.size());
    }
    return converted;
}

}  // namespace vw::ui
