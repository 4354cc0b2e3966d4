// The practice table's glyphs, drawn with the table's own font and suit artwork in the
// colours and sizes of its hand screen: every rank, suit symbol, bet digit and coin digit.
#pragma once

#include <vector>

#include "calibration/labelled_picture.h"

namespace vw::glyphtable {

using calibration::LabelledPicture;

std::vector<LabelledPicture> RenderTableSamples();

}  // namespace vw::glyphtable
