// The labels file of velloway-calibrate: one line per shot, and once a mark of the game.
//
//   # comments and blank lines are ignored
//   mark welcome.png 412 233             the game area's top-left corner in that shot
//   mark welcome.png 412 233 1211 832    or a rectangle around the game (inclusive corners)
//   scale 1.5                            the display scale the shots were taken at (default 1)
//   welcome.png welcome
//   dealt.png hand-dealt cards=AS,TH,QD,7C,2S held=10100 bet=25 coins=12345 refill
//   over.png hand-over cards=AS,TH,QD,7C,2S bet=25 coins=12370 low-stakes
//
// A shot line is the file name, the shot kind's word, then words in any order: cards= five
// cards (rank 2-9, T, J, Q, K, A, then suit C, S, H, D), held= five 0/1 digits, bet= and coins=
// whole numbers, and the flags refill and low-stakes. File names have no spaces, no folder
// part and do not start with '.'.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "calibration/shot_label.h"

namespace vw::calibration {

// The labels in the text, or nothing with the first fault and its line number in *error.
std::optional<Labels> ParseLabels(std::string_view text, std::string* error);
// The text ParseLabels reads back to the same labels.
std::string FormatLabels(const Labels& labels);
// Reads and parses a labels file (at most 1 MiB).
std::optional<Labels> ReadLabelsFile(const std::filesystem::path& file, std::string* error);

}  // namespace vw::calibration
