// The table of embedded files that the build generates (see embed.cmake).
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace vw::resources {

struct Entry {
    const char* name;  // path relative to resources/, e.g. "bitmaps/233.bmp"
    const uint8_t* data;
    size_t size;
};

std::span<const Entry> Entries();

}  // namespace vw::resources
