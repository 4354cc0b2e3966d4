// Virtual key codes of the desktop interface as X key symbols.
#pragma once

#include <X11/X.h>

#include <cstdint>
#include <vector>

namespace vw::platform::x11 {

// The key symbol a virtual key is sent as (Control → Control_L, '0' → 0, ...); NoSymbol for
// mouse buttons and keys without one.
KeySym KeySymForVirtualKey(uint16_t virtualKey);

// Every key symbol whose key counts as the virtual key being down (both Control keys for
// Control, and so on).
std::vector<KeySym> KeySymsHeldAs(uint16_t virtualKey);

}  // namespace vw::platform::x11
