/*
 * Looks up embedded files by scanning the entry table from its start, so the first match wins. The
 * spans returned point straight at the table's bytes; nothing is copied.
 */
#include "resources/resources.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string_view>

#include "resources/resource_table.h"

namespace vw::resources {
namespace {

constexpr std::string_view kBitmapDir = "bitmaps/";
constexpr std::string_view kBitmapExt = ".bmp";

// The id of "bitmaps/<digits>.bmp", or nothing for any other name.
std::optional<int> BitmapId(std::string_view name) {
    if (!name.starts_with(kBitmapDir) || !name.ends_with(kBitmapExt))
        return std::nullopt;
    // The prefix and suffix cannot overlap, so the name has at least 12 characters and the
    // subtraction cannot wrap.
    const std::string_view stem =
        name.substr(kBitmapDir.size(), name.size() - kBitmapDir.size() - kBitmapExt.size());
    int id = 0;
    const auto [end, err] = std::from_chars(stem.data(), stem.data() + stem.size(), id);
    // The number must fill the whole stem: "12a" stops early and is refused, as is one too large
    // for an int.
    if (err != std::errc() || end != stem.data() + stem.size() || stem.empty())
        return std::nullopt;
    return id;
}

}  // namespace

std::span<const uint8_t> Find(int id) {
    for (const Entry& e : Entries())
        if (BitmapId(e.name) == id)
            return {e.data, e.size};
    return {};
}

std::span<const uint8_t> FindNamed(std::string_view name) {
    for (const Entry& e : Entries())
        if (name == e.name)
            return {e.data, e.size};
    return {};
}

std::vector<int> BitmapIds() {
    std::vector<int> ids;
    for (const Entry& e : Entries())
        if (const std::optional<int> id = BitmapId(e.name))
            ids.push_back(*id);
    // Order by name would differ from order by number, as "10.bmp" comes before "9.bmp".
    std::sort(ids.begin(), ids.end());
    return ids;
}

}  // namespace vw::resources
