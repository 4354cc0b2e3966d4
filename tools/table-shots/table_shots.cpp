/*
 * Turns a played table into labelled pictures and saves them. MakeTableShots checks the page, runs
 * the script, then copies each game picture onto its own page at the corner GameCornerIn picks,
 * and derives the mark from the first shot. WriteTableShots takes that result, saves the pictures
 * and then the labels that LabelsOf gathers. Failures come back as false or nothing, with the
 * reason in `error`, which must not be null.
 */
#include "tools/table-shots/table_shots.h"

#include <system_error>

#include "calibration/game_geometry.h"
#include "calibration/labels_file.h"
#include "calibration/shot_image.h"
#include "platform/output_file.h"

namespace vw::tableshots {

using calibration::kGameAreaHeight;
using calibration::kGameAreaWidth;

bool PageFits(const PageSpec& page, std::string* error) {
    const int32_t width = kGameAreaWidth + 2 * kPageMargin;
    const int32_t height = kGameAreaHeight + 2 * kPageMargin;
    if (page.width < width || page.height < height || page.width > kMaxPageSide ||
        page.height > kMaxPageSide) {
        *error = "the page must be from " + std::to_string(width) + " x " + std::to_string(height) +
                 " to " + std::to_string(kMaxPageSide) + " x " + std::to_string(kMaxPageSide) +
                 " pixels";
        return false;
    }
    return true;
}

// The page must have passed PageFits, which keeps both rooms at zero or more. Without `move` the
// game is centred in the room left.
Point GameCornerIn(const PageSpec& page, size_t index) {
    const int32_t roomX = page.width - kGameAreaWidth - 2 * kPageMargin;
    const int32_t roomY = page.height - kGameAreaHeight - 2 * kPageMargin;
    if (!page.move)
        return {kPageMargin + roomX / 2, kPageMargin + roomY / 2};
    // Steps that share no factor with the usual room, so that no two shots of a set share a
    // place across or down.
    const int64_t i = static_cast<int64_t>(index);
    // The remainder by room + 1 runs from 0 to the whole room and stays defined when there is
    // none. With roomX at 400, shots 0 to 3 get 29, 202, 375 and 147 before the margin is added.
    return {kPageMargin + static_cast<int32_t>((29 + i * 173) % (roomX + 1)),
            kPageMargin + static_cast<int32_t>((11 + i * 97) % (roomY + 1))};
}

std::optional<TableShots> MakeTableShots(const ScriptOptions& script, const PageSpec& page,
                                         std::string* error) {
    if (!PageFits(page, error))
        return std::nullopt;
    ScriptResult played = PlayForShots(script);
    if (!played.error.empty()) {
        *error = played.error;
        return std::nullopt;
    }
    TableShots out;
    out.notes = std::move(played.notes);
    out.hands = played.hands;
    for (size_t i = 0; i < played.shots.size(); ++i) {
        const Point corner = GameCornerIn(page, i);
        Bitmap picture(page.width, page.height, kPageColour);
        picture.Blit(played.shots[i].game, corner.x, corner.y);
        out.shots.push_back({std::move(played.shots[i].label), std::move(picture)});
        out.gameCorners.push_back(corner);
    }
    // The label was moved out of `played`, so the file name is read from `out`. A page with no
    // spare room puts the corner at (16, 16) and the mark at (20, 19).
    out.mark.file = out.shots.front().label.file;
    out.mark.corner = {out.gameCorners.front().x + kMarkOffset.x,
                       out.gameCorners.front().y + kMarkOffset.y};
    return out;
}

calibration::Labels LabelsOf(const TableShots& shots) {
    calibration::Labels labels;
    for (const calibration::Shot& s : shots.shots)
        labels.shots.push_back(s.label);
    labels.mark = shots.mark;
    return labels;
}

bool WriteTableShots(const std::filesystem::path& folder, const TableShots& shots,
                     std::string* error) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec || !std::filesystem::is_directory(folder)) {
        *error = "cannot make the folder " + folder.string() +
                 (ec ? ": " + ec.message() : ": something else is there");
        return false;
    }
    for (const calibration::Shot& s : shots.shots) {
        std::string reason;
        if (!calibration::SavePng(s.picture, folder / s.label.file, &reason)) {
            *error = "cannot write " + (folder / s.label.file).string() + ": " + reason;
            return false;
        }
    }
    // Written last, so a picture that fails leaves no new labels file, though the pictures before
    // it stay in the folder.
    const std::filesystem::path labels = folder / kLabelsFileName;
    std::string reason;
    if (!platform::WriteWholeFile(labels, calibration::FormatLabels(LabelsOf(shots)), &reason)) {
        *error = "cannot write " + labels.string() + ": " + reason;
        return false;
    }
    return true;
}

}  // namespace vw::tableshots
