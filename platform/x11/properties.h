// Bounded reads of window properties. Every read is limited in size, since another program
// sets these properties.
#pragma once

#include <X11/Xlib.h>

#include <optional>
#include <string>
#include <vector>

namespace vw::platform::x11 {

// A property of 32-bit items (CARDINAL, WINDOW, ATOM) of the given type, at most `maxItems`
// of them; empty when the property is missing or of another type.
std::vector<unsigned long> ReadItems(Display* display, Window w, Atom property, Atom type,
                                     long maxItems);

// A property of 8-bit items, at most `maxBytes` of them, with its actual type. `type` may be
// AnyPropertyType. Nothing when the property is missing or of another type or format.
struct TextProperty {
    std::string bytes;
    Atom type = 0;
};
std::optional<TextProperty> ReadText(Display* display, Window w, Atom property, Atom type,
                                     long maxBytes);

// ISO 8859-1 text (the STRING type) as UTF-8.
std::string Latin1ToUtf8(const std::string& latin1);

}  // namespace vw::platform::x11
