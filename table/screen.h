// The ten screens of the game: the practice table draws the very screens the reader
// recognises, under the same names and numbers (ScreenType::None is never drawn).
#pragma once

#include "engine/signature.h"

namespace vw::table {

using Screen = engine::ScreenType;
using vw::engine::ScreenNumber;

inline constexpr int kScreenCount = 10;

}  // namespace vw::table
