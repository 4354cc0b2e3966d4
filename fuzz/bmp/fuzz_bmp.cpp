// Feeds arbitrary bytes to the BMP reader. Whatever it accepts must survive the trip through
// a DibImage and the BMP writer and read back as the same picture.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "image/bmp_reader.h"
#include "image/dib_image.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const vw::image::BmpReadResult first = vw::image::ReadBmp(std::span<const uint8_t>(data, size));
    if (!first.Ok()) {
        if (first.error.empty() || !first.bitmap.Empty()) {
            std::abort();
        }
        return 0;
    }
    vw::image::DibImage image;
    if (!image.LoadFromBitmap(first.bitmap)) {
        std::abort();
    }
    std::ostringstream out;
    vw::image::DibIOFile sink(out);
    if (!image.Encode(&sink, vw::image::kDibTypeBmp)) {
        std::abort();
    }
    const std::string bytes = out.str();
    const vw::image::BmpReadResult second = vw::image::ReadBmp(
        std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
    if (!second.Ok() || !(second.bitmap == first.bitmap)) {
        std::abort();
    }
    return 0;
}
