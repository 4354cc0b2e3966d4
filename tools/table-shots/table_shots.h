// The shots as velloway-table-shots writes them: each game area on a plain page, at one place
// or at a different place in every shot, with the labels and the mark a user would give.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "calibration/placed_shot.h"
#include "calibration/shot_label.h"
#include "core/geometry.h"
#include "tools/table-shots/shot_script.h"

namespace vw::tableshots {

struct PageSpec {
    int32_t width = 1200;
    int32_t height = 900;
    // The game at a different place in every shot, as when the page scrolls between them.
    bool move = false;
};

// The page around the game: its colour, and the least room on every side of the game.
inline constexpr Colour kPageColour = MakeColour(0xEC, 0xEE, 0xF1);
inline constexpr int32_t kPageMargin = 16;
inline constexpr int32_t kMaxPageSide = 8192;
// The mark lands this far from the game area's corner, as a user's click would.
inline constexpr Point kMarkOffset{4, 3};
inline constexpr const char* kLabelsFileName = "labels.txt";

// False with the reason when the game and its margins do not fit the page.
bool PageFits(const PageSpec& page, std::string* error);
// Where the game area's top-left corner lies in the shot numbered `index`.
Point GameCornerIn(const PageSpec& page, size_t index);

struct TableShots {
    std::vector<calibration::Shot> shots;  // labels and the pages
    std::vector<Point> gameCorners;        // the game area's corner in each
    calibration::OriginMark mark;          // near the corner in the first shot
    std::vector<std::string> notes;
    int32_t hands = 0;
};

// Plays the table and lays every shot out on its page; nothing with the reason when the
// table did not reach every kind.
std::optional<TableShots> MakeTableShots(const ScriptOptions& script, const PageSpec& page,
                                         std::string* error);

calibration::Labels LabelsOf(const TableShots& shots);

// Writes <file>.png for every shot and the labels file into `folder` (made when missing);
// only regular files are written. False with the reason.
bool WriteTableShots(const std::filesystem::path& folder, const TableShots& shots,
                     std::string* error);

}  // namespace vw::tableshots
