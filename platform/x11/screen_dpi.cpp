#include "platform/x11/screen_dpi.h"

#include <X11/Xatom.h>
#include <X11/Xresource.h>

#include <cctype>
#include <charconv>
#include <cmath>
#include <memory>

#include "platform/x11/error_trap.h"
#include "platform/x11/properties.h"

namespace vw::platform::x11 {

namespace {

// A resource database is a few kilobytes; anything beyond this is not read.
constexpr long kMaxResourceBytes = 1 << 20;
constexpr double kMaxDpi = 10000;

struct DatabaseCloser {
    void operator()(_XrmHashBucketRec* db) const { XrmDestroyDatabase(db); }
};

// Leading white space, then a number; what follows it is ignored, as the toolkits do.
std::optional<int> ParseDpi(const char* text, size_t length) {
    const char* end = text + length;
    while (text < end && std::isspace(static_cast<unsigned char>(*text)))
        ++text;
    double value = 0;
    const auto [rest, error] = std::from_chars(text, end, value);
    if (error != std::errc() || rest == text || !std::isfinite(value) || value > kMaxDpi)
        return std::nullopt;
    const long rounded = std::lround(value);
    if (rounded < 1)
        return std::nullopt;
    return static_cast<int>(rounded);
}

int PerInch(int pixels, int millimetres) {
    if (millimetres <= 0)
        return 96;
    return static_cast<int>(std::lround(pixels * 25.4 / millimetres));
}

}  // namespace

std::optional<int> XftDpiFromResources(const std::string& resources) {
    XrmInitialize();
    // The database keeps its own copy of what it parses.
    const std::unique_ptr<_XrmHashBucketRec, DatabaseCloser> db(
        XrmGetStringDatabase(resources.c_str()));
    if (!db)
        return std::nullopt;
    char* type = nullptr;
    XrmValue value{};
    if (!XrmGetResource(db.get(), "Xft.dpi", "Xft.Dpi", &type, &value) || value.addr == nullptr)
        return std::nullopt;
    // The value's size counts its terminating NUL.
    const size_t length = value.size > 0 ? value.size - 1 : 0;
    return ParseDpi(value.addr, length);
}

Dpi ScreenDotsPerInch(Display* display, int screen) {
    ErrorTrap trap(display);
    const std::optional<TextProperty> resources = ReadText(
        display, RootWindow(display, 0), XA_RESOURCE_MANAGER, XA_STRING, kMaxResourceBytes);
    if (resources) {
        if (const std::optional<int> dpi = XftDpiFromResources(resources->bytes))
            return Dpi{*dpi, *dpi};
    }
    return Dpi{PerInch(DisplayWidth(display, screen), DisplayWidthMM(display, screen)),
               PerInch(DisplayHeight(display, screen), DisplayHeightMM(display, screen))};
}

}  // namespace vw::platform::x11
