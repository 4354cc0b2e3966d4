// Input records and virtual key codes passed through the desktop interface.
#pragma once

#include <cstdint>

namespace vw::platform {

// Virtual key codes, with the values the logic was designed around.
enum VirtualKey : uint16_t {
    kVkLeftButton = 0x01,
    kVkRightButton = 0x02,
    kVkMiddleButton = 0x04,
    kVkControl = 0x11,
    kVk0 = 0x30,
    kVkOemPlus = 0xBB,
    kVkOemMinus = 0xBD,
};

// One mouse record. A move is absolute: dx and dy are in 0..65535 units of the whole screen,
// every monitor (Desktop::VirtualScreen; 0 is its first pixel, 65535 its last). Button records
// carry no coordinates.
struct MouseInput {
    enum class Kind : uint8_t { Move, LeftDown, LeftUp, RightDown, RightUp, MiddleDown, MiddleUp };
    Kind kind = Kind::Move;
    int32_t dx = 0;
    int32_t dy = 0;
};

// One key record: a virtual key pressed or released.
struct KeyInput {
    uint16_t virtualKey = 0;
    bool up = false;
};

// Converts a screen pixel to the 0..65535 absolute units of a screen `extent` pixels wide (or
// high), truncating toward zero, and back to the very pixel, rounding to nearest.
int32_t PixelToAbsolute(int32_t pixel, int32_t extent);
int32_t AbsoluteToPixel(int32_t absolute, int32_t extent);

}  // namespace vw::platform
