// Writing bitmaps as BMP files: uncompressed, 24 bits a pixel, rows bottom-up and padded to 4
// bytes, through DibImage's encoder, so that every BMP the program and its tools make has the
// same bytes for the same picture.
#pragma once

#include <filesystem>
#include <string>

#include "core/bitmap.h"

namespace vw::image {

// The bitmap as the bytes of a BMP file. Empty, with the reason in *error when one is given,
// when the picture is empty or cannot be encoded (over the image size limit).
std::string WriteBmp(const Bitmap& picture, std::string* error = nullptr);

// Writes the bitmap as a BMP file at `path`: a new file, or an existing regular file whose
// contents are replaced. A symbolic link, directory, FIFO, device or anything else at the path
// is refused before it is opened, and what was opened is looked at again before anything is
// written, so nothing but a regular file is ever written or shortened. False, with the reason
// in *error when one is given, when the picture cannot be encoded or the file not written.
bool WriteBmpFile(const Bitmap& picture, const std::filesystem::path& path,
                  std::string* error = nullptr);

}  // namespace vw::image
