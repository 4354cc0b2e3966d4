/*
 * Loads and saves the rank picture without reporting why something failed: loading gives an empty
 * bitmap, saving gives false. Type and file size are checked before the BMP is read, its sides
 * afterwards.
 */
#include "screen/rank_picture.h"

#include <system_error>

#include "image/bmp_reader.h"
#include "image/pixel_ops.h"
#include "platform/paths.h"

namespace vw::screen {

namespace fs = std::filesystem;

fs::path DefaultRankPicturePath() {
    return platform::ProgramFilePath(kRankPictureFileName);
}

Bitmap LoadRankPicture(const fs::path& path) {
    if (path.empty())
        return {};
    std::error_code ec;
    // Only a regular file is read, so a pipe or device named rank.bmp cannot stall the start.
    if (!fs::is_regular_file(path, ec) || ec)
        return {};
    const uintmax_t size = fs::file_size(path, ec);
    if (ec || size > kMaxRankFileBytes)
        return {};
    image::BmpReadResult read = image::ReadBmpFile(path);
    if (!read.Ok() || read.bitmap.Width() > kMaxRankPictureSide ||
        read.bitmap.Height() > kMaxRankPictureSide)
        return {};
    // A member of a local is not moved implicitly on return, so the move is spelled out.
    return std::move(read.bitmap);
}

bool SaveRankPicture(const Bitmap& picture, const fs::path& path) {
    if (picture.Empty() || path.empty())
        return false;
    // Keeps create_directories from throwing; its value is not examined, and the result is
    // SaveBitmapFile's alone.
    std::error_code ec;
    if (path.has_parent_path())
        fs::create_directories(path.parent_path(), ec);
    return image::SaveBitmapFile(picture, path);
}

}  // namespace vw::screen
