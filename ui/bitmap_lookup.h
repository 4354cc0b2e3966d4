// How the widgets get their artwork: a function from a bitmap id to the picture, empty when
// there is no bitmap of that id. The application passes the lookup of the compiled-in
// resources; tests pass pictures of their own.
#pragma once

#include <functional>

#include "core/bitmap.h"

namespace vw::ui {

using BitmapLookup = std::function<Bitmap(int id)>;

}  // namespace vw::ui
