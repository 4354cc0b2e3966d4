/*
 * Translates virtual key codes into X key symbols, for sending a key and for asking whether it is
 * down. Sending needs one symbol, so a generic modifier becomes its left key; asking accepts
 * either side.
 */
#include "platform/x11/keys.h"

#include <X11/keysym.h>

namespace vw::platform::x11 {

KeySym KeySymForVirtualKey(uint16_t vk) {
    if (vk >= '0' && vk <= '9')
        return XK_0 + (vk - '0');
    // Letters become the lower-case symbols, so 0x41 gives XK_a. The symbol stands for the key and
    // implies no Shift.
    if (vk >= 'A' && vk <= 'Z')
        return XK_a + (vk - 'A');
    // The function key symbols are consecutive, so 0x74 gives XK_F1 + 4, which is XK_F5.
    if (vk >= 0x70 && vk <= 0x7B)
        return XK_F1 + (vk - 0x70);  // F1..F12
    switch (vk) {
        case 0x08:
            return XK_BackSpace;
        case 0x09:
            return XK_Tab;
        case 0x0D:
            return XK_Return;
        case 0x10:
            return XK_Shift_L;
        case 0x11:
            return XK_Control_L;
        case 0x12:
            return XK_Alt_L;
        case 0x1B:
            return XK_Escape;
        case 0x20:
            return XK_space;
        case 0x25:
            return XK_Left;
        case 0x26:
            return XK_Up;
        case 0x27:
            return XK_Right;
        case 0x28:
            return XK_Down;
        case 0x2E:
            return XK_Delete;
        case 0xA0:
            return XK_Shift_L;
        case 0xA1:
            return XK_Shift_R;
        case 0xA2:
            return XK_Control_L;
        case 0xA3:
            return XK_Control_R;
        case 0xA4:
            return XK_Alt_L;
        case 0xA5:
            return XK_Alt_R;
        case 0xBB:
            return XK_plus;
        case 0xBD:
            return XK_minus;
        default:
            return NoSymbol;
    }
}

std::vector<KeySym> KeySymsHeldAs(uint16_t vk) {
    // The generic modifiers must be caught before the single lookup below, which would report
    // their left key alone. A sided code such as 0xA1 falls through and yields just XK_Shift_R.
    switch (vk) {
        case 0x10:
            return {XK_Shift_L, XK_Shift_R};
        case 0x11:
            return {XK_Control_L, XK_Control_R};
        case 0x12:
            return {XK_Alt_L, XK_Alt_R};
        default:
            break;
    }
    const KeySym sym = KeySymForVirtualKey(vk);
    if (sym == NoSymbol)
        return {};
    return {sym};
}

}  // namespace vw::platform::x11
