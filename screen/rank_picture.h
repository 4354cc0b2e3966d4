// The player's rank picture on disk: loaded when the screen reader starts and saved when it
// ends, so the last rank seen survives to the next run.
#pragma once

#include <cstdint>
#include <filesystem>

#include "core/bitmap.h"

namespace vw::screen {

inline constexpr const char* kRankPictureFileName = "rank.bmp";
// A rank picture is 62 x 16 pixels; files or pictures far beyond that are not one.
inline constexpr uintmax_t kMaxRankFileBytes = 1u << 20;
inline constexpr int32_t kMaxRankPictureSide = 1024;

// Where the program keeps "rank.bmp" (beside the program, or in the user's folder).
std::filesystem::path DefaultRankPicturePath();

// The picture in the file; empty when there is none, or it is not a regular file, is too
// large or is not a BMP picture.
Bitmap LoadRankPicture(const std::filesystem::path& path);

// Saves a picture as a BMP file, creating the folder when needed; false when the picture is
// empty or the file cannot be written.
bool SaveRankPicture(const Bitmap& picture, const std::filesystem::path& path);

}  // namespace vw::screen
