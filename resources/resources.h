// The program's compiled-in data files: bitmaps by numeric id (resources/bitmaps/<id>.bmp)
// and any data file by its name under resources/. Loading a template as a picture, with the
// user's override folder first, is the caller's business; this only hands out the bytes.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace vw::resources {

// The bytes of bitmap `id`; an empty span when there is none.
std::span<const uint8_t> Find(int id);
// The bytes of a file by its path under resources/ ("data/glyphs.txt"); empty when missing.
std::span<const uint8_t> FindNamed(std::string_view name);
// The ids of every embedded bitmap, ascending.
std::vector<int> BitmapIds();

}  // namespace vw::resources
