// Cuts every game template out of the practice table's rendering and writes it as
// <id>.bmp, the form in which resources/bitmaps/ carries them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/bitmap.h"

namespace vw::tools {

// The bitmap as the bytes of a 24-bit BMP file; empty when it cannot be encoded.
std::vector<uint8_t> EncodeBmp(const Bitmap& bitmap);

// Writes every template of the catalogue into `dir` (created if missing), refusing any
// <id>.bmp there that is not a regular file. Returns the number written; on a failure stops
// and puts a message into *error.
int CutAllTemplates(const std::filesystem::path& dir, std::string* error);

}  // namespace vw::tools
