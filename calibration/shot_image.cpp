#include "calibration/shot_image.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <span>
#include <system_error>
#include <vector>

#include "image/bmp_reader.h"
#include "platform/output_file.h"

namespace vw::calibration {
namespace {

constexpr uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// libpng reports its errors through a callback that must not return; the message is kept in
// plain memory, since the jump back skips every frame in between.
struct PngErrors {
    char message[200] = "";
};

[[noreturn]] void OnPngError(png_structp png, png_const_charp message) {
    auto* errors = static_cast<PngErrors*>(png_get_error_ptr(png));
    std::snprintf(errors->message, sizeof errors->message, "%s", message);
    png_longjmp(png, 1);
}

void OnPngWarning(png_structp, png_const_charp) {}

struct MemoryInput {
    const uint8_t* data;
    size_t size;
    size_t at;
};

void ReadFromMemory(png_structp png, png_bytep out, png_size_t length) {
    auto* in = static_cast<MemoryInput*>(png_get_io_ptr(png));
    if (length > in->size - in->at)
        png_error(png, "the file ends early");
    std::memcpy(out, in->data + in->at, length);
    in->at += length;
}

// Frees libpng's structures on every way out, the error jump included.
struct PngReadHandles {
    png_structp png = nullptr;
    png_infop info = nullptr;
    ~PngReadHandles() { png_destroy_read_struct(&png, info ? &info : nullptr, nullptr); }
};

// Decodes any PNG (palette, grey, 16-bit, with or without alpha, interlaced or not) into
// 8-bit RGBA rows; alpha is composited onto black afterwards, as screenshots are opaque.
bool DecodePng(std::span<const uint8_t> bytes, Bitmap* out, std::string* error) {
    PngErrors errors;
    PngReadHandles h;
    MemoryInput input{bytes.data(), bytes.size(), 0};
    std::vector<uint8_t> rgba;
    std::vector<png_bytep> rows;
    png_uint_32 width = 0;
    png_uint_32 height = 0;
    h.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &errors, OnPngError, OnPngWarning);
    if (h.png == nullptr) {
        *error = "PNG: out of memory";
        return false;
    }
    h.info = png_create_info_struct(h.png);
    if (h.info == nullptr) {
        *error = "PNG: out of memory";
        return false;
    }
    if (setjmp(png_jmpbuf(h.png))) {
        *error = std::string("PNG: ") + errors.message;
        return false;
    }
    png_set_read_fn(h.png, &input, ReadFromMemory);
    png_set_user_limits(h.png, image::kMaxBmpSide, image::kMaxBmpSide);
    png_read_info(h.png, h.info);
    width = png_get_image_width(h.png, h.info);
    height = png_get_image_height(h.png, h.info);
    if (uint64_t{width} * height > image::kMaxBmpPixels)
        png_error(h.png, "the picture has too many pixels");
    const int colourType = png_get_color_type(h.png, h.info);
    const bool alpha = (colourType & PNG_COLOR_MASK_ALPHA) != 0 ||
                       png_get_valid(h.png, h.info, PNG_INFO_tRNS) != 0;
    png_set_expand(h.png);
    png_set_strip_16(h.png);
    if ((colourType & PNG_COLOR_MASK_COLOR) == 0)
        png_set_gray_to_rgb(h.png);
    if (!alpha)
        png_set_filler(h.png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(h.png);
    png_read_update_info(h.png, h.info);
    if (png_get_channels(h.png, h.info) != 4 || png_get_bit_depth(h.png, h.info) != 8 ||
        png_get_rowbytes(h.png, h.info) != size_t{width} * 4)
        png_error(h.png, "unexpected pixel layout");
    rgba.resize(size_t{width} * height * 4);
    rows.resize(height);
    for (png_uint_32 y = 0; y < height; ++y)
        rows[y] = rgba.data() + size_t{y} * width * 4;
    png_read_image(h.png, rows.data());
    png_read_end(h.png, nullptr);

    Bitmap picture(static_cast<int32_t>(width), static_cast<int32_t>(height));
    for (png_uint_32 y = 0; y < height; ++y) {
        const uint8_t* in = rows[y];
        uint8_t* row = picture.Row(static_cast<int32_t>(y));
        for (png_uint_32 x = 0; x < width; ++x, in += 4, row += 3) {
            const uint32_t a = in[3];
            row[0] = static_cast<uint8_t>((in[2] * a + 127) / 255);
            row[1] = static_cast<uint8_t>((in[1] * a + 127) / 255);
            row[2] = static_cast<uint8_t>((in[0] * a + 127) / 255);
        }
    }
    *out = std::move(picture);
    return true;
}

void WriteToMemory(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::string*>(png_get_io_ptr(png));
    bool full = false;
    try {
        out->append(reinterpret_cast<const char*>(data), length);
    } catch (const std::exception&) {
        full = true;
    }
    if (full)
        png_error(png, "out of memory");
}

void FlushMemory(png_structp) {}

struct PngWriteHandles {
    png_structp png = nullptr;
    png_infop info = nullptr;
    ~PngWriteHandles() { png_destroy_write_struct(&png, info ? &info : nullptr); }
};

// The picture as PNG bytes: 8-bit RGB, not interlaced, no time or text chunks, so the same
// picture always gives the same bytes.
bool EncodePng(const Bitmap& picture, std::string* bytes, std::string* error) {
    PngErrors errors;
    PngWriteHandles h;
    std::vector<uint8_t> rgb(static_cast<size_t>(picture.Width()) * 3);
    h.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &errors, OnPngError, OnPngWarning);
    if (h.png == nullptr) {
        *error = "PNG: out of memory";
        return false;
    }
    h.info = png_create_info_struct(h.png);
    if (h.info == nullptr) {
        *error = "PNG: out of memory";
        return false;
    }
    if (setjmp(png_jmpbuf(h.png))) {
        *error = std::string("PNG: ") + errors.message;
        return false;
    }
    png_set_write_fn(h.png, bytes, WriteToMemory, FlushMemory);
    png_set_IHDR(h.png, h.info, static_cast<png_uint_32>(picture.Width()),
                 static_cast<png_uint_32>(picture.Height()), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(h.png, h.info);
    for (int32_t y = 0; y < picture.Height(); ++y) {
        const uint8_t* in = picture.Row(y);
        for (size_t i = 0; i < rgb.size(); i += 3) {
            rgb[i] = in[i + 2];
            rgb[i + 1] = in[i + 1];
            rgb[i + 2] = in[i];
        }
        png_write_row(h.png, rgb.data());
    }
    png_write_end(h.png, nullptr);
    return true;
}

// The file's bytes, read only from a regular file of at most the BMP reader's file limit.
bool ReadShotBytes(const std::filesystem::path& file, std::vector<uint8_t>* bytes,
                   std::string* error) {
    std::error_code ec;
    const std::filesystem::file_status st = std::filesystem::status(file, ec);
    if (ec) {
        *error = ec.message();
        return false;
    }
    if (!std::filesystem::is_regular_file(st)) {
        *error = std::filesystem::is_directory(st) ? "it is a folder, not a picture"
                                                   : "it is not a regular file";
        return false;
    }
    const uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec || size > image::kMaxBmpFileBytes) {
        *error = ec ? "its size cannot be read" : "it is larger than a screenshot may be";
        return false;
    }
    std::ifstream in(file, std::ios::binary);
    bytes->resize(static_cast<size_t>(size));
    if (!in || !in.read(reinterpret_cast<char*>(bytes->data()),
                        static_cast<std::streamsize>(bytes->size()))) {
        *error = "it cannot be read";
        return false;
    }
    return true;
}

}  // namespace

ShotPicture LoadShot(const std::filesystem::path& file) {
    ShotPicture shot;
    std::vector<uint8_t> bytes;
    if (!ReadShotBytes(file, &bytes, &shot.error))
        return shot;
    if (bytes.size() >= sizeof kPngSignature &&
        std::memcmp(bytes.data(), kPngSignature, sizeof kPngSignature) == 0) {
        if (!DecodePng(bytes, &shot.bitmap, &shot.error))
            shot.bitmap = Bitmap();
        return shot;
    }
    if (bytes.size() >= 2 && bytes[0] == 'B' && bytes[1] == 'M') {
        image::BmpReadResult bmp = image::ReadBmp(bytes);
        shot.bitmap = std::move(bmp.bitmap);
        shot.error = std::move(bmp.error);
        return shot;
    }
    shot.error = "it is neither a PNG nor a BMP picture";
    return shot;
}

bool SavePng(const Bitmap& picture, const std::filesystem::path& file, std::string* error) {
    if (picture.Empty()) {
        *error = "the picture is empty";
        return false;
    }
    std::string bytes;
    if (!EncodePng(picture, &bytes, error))
        return false;
    return platform::ReplaceWholeFile(file, bytes, error);
}

}  // namespace vw::calibration
