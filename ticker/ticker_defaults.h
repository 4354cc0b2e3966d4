// What the main window hands the ticker at start-up.
#pragma once

#include <string>
#include <vector>

#include "core/geometry.h"

namespace vw::ticker {

// The hidden control of the main window whose place the strip takes.
inline constexpr int kTickerPlaceholderId = 1010;

inline constexpr Colour kTickerTextColour = 0xFFFFFF;        // white
inline constexpr Colour kTickerBackgroundColour = 0x0000FF;  // red (0x00BBGGRR)

// The entry tags this program shows, in this order.
inline std::vector<std::string> DefaultTickerTags() {
    return {"ALL", "PAYDAY POKER", "TOKEN CASINO", "POGO"};
}

}  // namespace vw::ticker
