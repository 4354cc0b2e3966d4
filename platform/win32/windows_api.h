// <windows.h> as the Win32 backend includes it: no min/max macros, and without the names that
// would rename the desktop interface's operations (MessageBox would become MessageBoxW).
#pragma once

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#undef MessageBox

#include <cstdint>

#include "core/geometry.h"

namespace vw::platform::win32 {

// Window handles travel through the interface as WindowId values.
inline HWND ToHwnd(WindowId w) {
    return reinterpret_cast<HWND>(static_cast<uintptr_t>(w));
}
inline WindowId ToWindowId(HWND hwnd) {
    return static_cast<WindowId>(reinterpret_cast<uintptr_t>(hwnd));
}

}  // namespace vw::platform::win32
