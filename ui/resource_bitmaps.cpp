/*
 * Finds a compiled-in bitmap by id and decodes it anew on each call; an unknown id and unreadable
 * data both give an empty picture.
 */
#include "ui/resource_bitmaps.h"

#include <utility>

#include "image/bmp_reader.h"
#include "resources/resources.h"

namespace vw::ui {

Bitmap ResourceBitmap(int id) {
    const auto bytes = resources::Find(id);
    if (bytes.empty()) {
        return Bitmap();
    }
    image::BmpReadResult result = image::ReadBmp(bytes);
    return result.Ok() ? std::move(result.bitmap) : Bitmap();
}

BitmapLookup ResourceBitmaps() {
    return [](int id) { return ResourceBitmap(id); };
}

}  // namespace vw::ui
