// A browser-like window for the benchmarks: a grey toolbar, then a mostly white page with
// lines of dark and blue text strokes, coloured blocks and a photo-like noisy picture.
#pragma once

#include <cstdint>

#include "core/bitmap.h"

namespace vw::bench {

Bitmap BrowserPage(int32_t width, int32_t height, uint32_t seed);

}  // namespace vw::bench
