// Loading a screenshot: a BMP through image/'s reader, a PNG through libpng. Files come from
// the user, so anything malformed or oversized is refused with a reason.
#pragma once

#include <filesystem>
#include <string>

#include "core/bitmap.h"

namespace vw::calibration {

struct ShotPicture {
    Bitmap bitmap;      // top row first; empty on failure
    std::string error;  // why the file was refused; empty on success
    bool Ok() const { return error.empty(); }
};

ShotPicture LoadShot(const std::filesystem::path& file);
// Writes a picture as PNG (what the calibration window saves its captures as).
bool SavePng(const Bitmap& picture, const std::filesystem::path& file, std::string* error);

}  // namespace vw::calibration
