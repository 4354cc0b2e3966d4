/*
 * Reads window properties into owned C++ values and converts Latin-1 text to UTF-8. Both readers
 * copy the data out of the buffer Xlib allocated and free it before returning, so callers have
 * nothing to release.
 */
#include "platform/x11/properties.h"

#include <X11/Xatom.h>

#include <algorithm>

namespace vw::platform::x11 {

std::vector<unsigned long> ReadItems(Display* display, Window w, Atom property, Atom type,
                                     long maxItems) {
    Atom actualType = 0;
    int format = 0;
    unsigned long count = 0, remaining = 0;
    unsigned char* data = nullptr;
    std::vector<unsigned long> items;
    // The length is counted in 32-bit units, so maxItems can be passed as it is.
    if (XGetWindowProperty(display, w, property, 0, maxItems, False, type, &actualType, &format,
                           &count, &remaining, &data) != Success)
        return items;
    if (data != nullptr && actualType == type && format == 32) {
        // Xlib hands 32-bit items over as longs.
        const auto* values = reinterpret_cast<const unsigned long*>(data);
        items.assign(values, values + count);
    }
    // The buffer is freed even when the type or format did not match, since Xlib may allocate one
    // in that case too.
    if (data != nullptr)
        XFree(data);
    return items;
}

std::optional<TextProperty> ReadText(Display* display, Window w, Atom property, Atom type,
                                     long maxBytes) {
    Atom actualType = 0;
    int format = 0;
    unsigned long count = 0, remaining = 0;
    unsigned char* data = nullptr;
    // Bytes are rounded up to 32-bit units: a limit of 5 asks for 2 units, up to 8 bytes, which
    // the min below cuts back to 5.
    if (XGetWindowProperty(display, w, property, 0, (maxBytes + 3) / 4, False, type, &actualType,
                           &format, &count, &remaining, &data) != Success)
        return std::nullopt;
    std::optional<TextProperty> text;
    if (data != nullptr && actualType != None && format == 8 &&
        (type == AnyPropertyType || actualType == type)) {
        const size_t n = std::min<size_t>(count, static_cast<size_t>(maxBytes));
        text = TextProperty{std::string(reinterpret_cast<const char*>(data), n), actualType};
    }
    if (data != nullptr)
        XFree(data);
    return text;
}

std::string Latin1ToUtf8(const std::string& latin1) {
    std::string out;
    out.reserve(latin1.size());
    for (const char c : latin1) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x80) {
            out.push_back(c);
        } else {
            // Two bytes cover 0x80 to 0xFF: 0xE9 becomes 0xC3 0xA9.
            out.push_back(static_cast<char>(0xC0 | (b >> 6)));
            out.push_back(static_cast<char>(0x80 | (b & 0x3F)));
        }
    }
    return out;
}

}  // namespace vw::platform::x11
