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

// Runs work(png, state) under libpng's error jump and says whether it ended without an error.
// Nothing in this frame changes after setjmp, and the work keeps everything it changes in
// *state, which lives in the caller's frame: the jump back loses no value. The work itself
// holds nothing with a destructor, since the jump skips its frame.
bool RunGuarded(png_structp png, void (*work)(png_structp, void*), void* state) {
    if (setjmp(png_jmpbuf(png)))
        return false;
    work(png, state);
    return true;
}

// Frees libpng's structures on every way out.
struct PngReadHandles {
    png_structp png = nullptr;
    png_infop info = nullptr;
    ~PngReadHandles() { png_destroy_read_struct(&png, info ? &info : nullptr, nullptr); }
};

// What decoding reads and fills in, outside the frame that libpng's error jump leaves.
struct PngDecoding {
    png_infop info = nullptr;
    MemoryInput input{};
    std::vector<uint8_t> rgba;
    std::vector<png_bytep> rows;
    png_uint_32 width = 0;
    png_uint_32 height = 0;
};

// Reads the whole picture as 8-bit RGBA rows into the decoding state.
void ReadRgbaRows(png_structp png, void* state) {
    auto& d = *static_cast<PngDecoding*>(state);
    png_set_read_fn(png, &d.input, ReadFromMemory);
    png_set_user_limits(png, image::kMaxBmpSide, image::kMaxBmpSide);
    png_read_info(png, d.info);
    d.width = png_get_image_width(png, d.info);
    d.height = png_get_image_height(png, d.info);
    if (uint64_t{d.width} * d.height > image::kMaxBmpPixels)
        png_error(png, "the picture has too many pixels");
    const int colourType = png_get_color_type(png, d.info);
    const bool alpha =
        (colourType & PNG_COLOR_MASK_ALPHA) != 0 || png_get_valid(png, d.info, PNG_INFO_tRNS) != 0;
    png_set_expand(png);
    png_set_strip_16(png);
    if ((colourType & PNG_COLOR_MASK_COLOR) == 0)
        png_set_gray_to_rgb(png);
    if (!alpha)
        png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, d.info);
    if (png_get_channels(png, d.info) != 4 || png_get_bit_depth(png, d.info) != 8 ||
        png_get_rowbytes(png, d.info) != size_t{d.width} * 4)
        png_error(png, "unexpected pixel layout");
    d.rgba.resize(size_t{d.width} * d.height * 4);
    d.rows.resize(d.height);
    for (png_uint_32 y = 0; y < d.height; ++y)
        d.rows[y] = d.rgba.data() + size_t{y} * d.width * 4;
    png_read_image(png, d.rows.data());
    png_read_end(png, nullptr);
}

// Decodes any PNG (palette, grey, 16-bit, with or without alpha, interlaced or not) into
// 8-bit RGBA rows; alpha is composited onto black afterwards, as screenshots are opaque.
bool DecodePng(std::span<const uint8_t> bytes, Bitmap* out, std::string* error) {
    PngErrors errors;
    PngReadHandles h;
    PngDecoding d;
    d.input = MemoryInput{bytes.data(), bytes.size(), 0};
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
    d.info = h.info;
    if (!RunGuarded(h.png, ReadRgbaRows, &d)) {
        *error = std::string("PNG: ") + errors.message;
        return false;
    }

    Bitmap picture(static_cast<int32_t>(d.width), static_cast<int32_t>(d.height));
    for (png_uint_32 y = 0; y < d.height; ++y) {
        const uint8_t* in = d.rows[y];
        uint8_t* row = picture.Row(static_cast<int32_t>(y));
        for (png_uint_32 x = 0; x < d.width; ++x, in += 4, row += 3) {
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

// What encoding reads and fills in, outside the frame that libpng's error jump leaves.
struct PngEncoding {
    png_infop info = nullptr;
    const Bitmap* picture = nullptr;
    std::string* bytes = nullptr;
    std::vector<uint8_t> rgb;
};

// Writes the picture as 8-bit RGB rows into the encoding's bytes.
void WriteRgbRows(png_structp png, void* state) {
    auto& e = *static_cast<PngEncoding*>(state);
    const Bitmap& picture = *e.picture;
    png_set_write_fn(png, e.bytes, WriteToMemory, FlushMemory);
    png_set_IHDR(png, e.info, static_cast<png_uint_32>(picture.Width()),
                 static_cast<png_uint_32>(picture.Height()), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, e.info);
    for (int32_t y = 0; y < picture.Height(); ++y) {
        const uint8_t* in = picture.Row(y);
        for (size_t i = 0; i < e.rgb.size(); i += 3) {
            e.rgb[i] = in[i + 2];
            e.rgb[i + 1] = in[i + 1];
            e.rgb[i + 2] = in[i];
        }
        png_write_row(png, e.rgb.data());
    }
    png_write_end(png, nullptr);
}

// The picture as PNG bytes: 8-bit RGB, not interlaced, no time or text chunks, so the same
// picture always gives the same bytes.
bool EncodePng(const Bitmap& picture, std::string* bytes, std::string* error) {
    PngErrors errors;
    PngWriteHandles h;
    PngEncoding e;
    e.picture = &picture;
    e.bytes = bytes;
    e.rgb.resize(static_cast<size_t>(picture.Width()) * 3);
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
    e.info = h.info;
    if (!RunGuarded(h.png, WriteRgbRows, &e)) {
        *error = std::string("PNG: ") + errors.message;
        return false;
    }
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
