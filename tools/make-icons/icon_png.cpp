/*
 * Resamples square bitmap art into an RGBA picture of a requested size and packs such a picture
 * into PNG bytes in memory. Scaling sums whole-number areas for each target pixel and divides only
 * at the end, so no rounding error builds up. Both steps report failure by an empty result. The
 * encoder checks the picture before libpng sees it, so the empty picture of a refused scaling ends
 * there as an error text.
 */
#include "tools/make-icons/icon_png.h"

#include <png.h>

#include <cstring>

namespace vw::icons {
namespace {

// The length two half-open ranges share.
int64_t Overlap(int64_t begin1, int64_t end1, int64_t begin2, int64_t end2) {
    const int64_t begin = begin1 > begin2 ? begin1 : begin2;
    const int64_t end = end1 < end2 ? end1 : end2;
    return end > begin ? end - begin : 0;
}

// Rounds to the nearest whole number, halves upwards: 5 / 2 gives (10 + 2) / 4 = 3. The
// denominator must be positive and the quotient at most 255, or the cast to a byte would cut it.
uint8_t RoundedRatio(int64_t numerator, int64_t denominator) {
    return static_cast<uint8_t>((2 * numerator + denominator) / (2 * denominator));
}

}  // namespace

RgbaPicture ScaleIcon(const Bitmap& art, int32_t size) {
    RgbaPicture out;
    const int64_t source = art.Width();
    if (source <= 0 || art.Height() != source || size <= 0)
        return out;
    out.width = size;
    out.height = size;
    out.rgba.resize(static_cast<size_t>(size) * static_cast<size_t>(size) * 4);
    // In units of 1/(source * size) of the icon's side, source pixel i spans [i * size,
    // (i + 1) * size) and target pixel x spans [x * source, (x + 1) * source): every overlap
    // is a whole number, so the result is exact and the same everywhere.
    const int64_t area = source * source;
    for (int64_t y = 0; y < size; ++y) {
        for (int64_t x = 0; x < size; ++x) {
            int64_t covered = 0;
            int64_t red = 0, green = 0, blue = 0;
            // Starts at the source row under the target row's top edge. From 32 to 48 pixels,
            // target row 1 spans 32 to 64: sy starts at 32 / 48 = 0 and ends after 1, and each of
            // the two rows shares 16.
            for (int64_t sy = y * source / size; sy < source && sy * size < (y + 1) * source;
                 ++sy) {
                const int64_t h = Overlap(sy * size, (sy + 1) * size, y * source, (y + 1) * source);
                for (int64_t sx = x * source / size; sx < source && sx * size < (x + 1) * source;
                     ++sx) {
                    const int64_t w =
                        Overlap(sx * size, (sx + 1) * size, x * source, (x + 1) * source);
                    const Colour c = art.At(static_cast<int32_t>(sx), static_cast<int32_t>(sy));
                    if (c == kTransparent || w * h == 0)
                        continue;
                    covered += w * h;
                    red += w * h * RedOf(c);
                    green += w * h * GreenOf(c);
                    blue += w * h * BlueOf(c);
                }
            }
            uint8_t* p = &out.rgba[static_cast<size_t>((y * size + x) * 4)];
            if (covered == 0) {
                // Nothing but transparent art lies here; the ratios below would divide by zero.
                std::memset(p, 0, 4);
                continue;
            }
            // Colour is averaged over the covered area alone, alpha over the whole target pixel:
            // one half covered by black gets colour 0 and alpha 128.
            p[0] = RoundedRatio(red, covered);
            p[1] = RoundedRatio(green, covered);
            p[2] = RoundedRatio(blue, covered);
            p[3] = RoundedRatio(covered * 255, area);
        }
    }
    return out;
}

std::string EncodePng(const RgbaPicture& picture, std::string* error) {
    if (picture.width <= 0 || picture.height <= 0 ||
        picture.rgba.size() !=
            static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height) * 4) {
        *error = "the picture is empty or its pixels do not fill it";
        return {};
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(picture.width);
    image.height = static_cast<png_uint_32>(picture.height);
    image.format = PNG_FORMAT_RGBA;
    // First ask for the size, then write into a buffer of that size.
    png_alloc_size_t bytes = 0;
    // A row stride of 0 tells libpng that the rows follow each other without padding.
    if (png_image_write_to_memory(&image, nullptr, &bytes, 0, picture.rgba.data(), 0, nullptr) ==
        0) {
        *error = std::string("PNG: ") + image.message;
        return {};
    }
    std::string png(bytes, '\0');
    if (png_image_write_to_memory(&image, png.data(), &bytes, 0, picture.rgba.data(), 0, nullptr) ==
        0) {
        *error = std::string("PNG: ") + image.message;
        return {};
    }
    // The second call leaves the number of bytes it wrote in `bytes`.
    png.resize(bytes);
    return png;
}

}  // namespace vw::icons
