// Learning the colours a text field is drawn in from pictures of it: the background is the
// colour most of the field shows, each ink the colour of the pixels that stand furthest from
// it, and the tolerance splits ink from background, with room on both sides.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/bitmap.h"
#include "recognition/field_colours.h"

namespace vw::calibration {

// Inks and background closer than this on every channel cannot be told apart reliably.
inline constexpr int32_t kMinInkContrast = 24;
// The widest tolerance learnt: wider would take in the anti-aliased fringes of other things.
inline constexpr int32_t kMaxLearntTolerance = 100;

struct LearntColours {
    std::optional<recognition::FieldColours> colours;
    std::string problem;  // why none could be learnt
};

// The colours of one field from pictures of it (each a field box as the reader captures it),
// grouped by the ink they are drawn in, in the order the reader is to try the inks (black
// cards before red ones). Empty groups are skipped. Readable fields have blank first and last
// columns, so those columns show the background wherever it varies (a gradient), and the
// tolerance stays below half the distance from each ink to the nearest of them, and below
// half the distance between two inks.
LearntColours LearnFieldColours(const std::vector<std::vector<Bitmap>>& groups);

// The largest difference of two colours on any channel.
int32_t ColourDistance(Colour a, Colour b);

}  // namespace vw::calibration
