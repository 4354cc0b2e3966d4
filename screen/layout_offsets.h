// How far a game's elements stand from the places the known geometry gives them, as a
// calibrated set learnt them: "layout.txt" in a template folder, named in its manifest.
//
//   # comments run from '#' to the end of the line; blank lines are ignored
//   anchor 7 2 -1
//   probe 12 3 0
//   card 0 -1 2
//
// One line per element: its kind, its number, then the offset's x and y in game pixels, each
// within +-kMaxLayoutOffset. Offsets are measured from the game area's corner, so an anchor's
// own offset moves the origin the locator finds; what the reader needs is every element's
// offset less the offset of the anchor it reads from (Relative). An element the file does not
// name stands at its known place, and a set without the file reads the known geometry.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/geometry.h"
#include "engine/signature.h"

namespace vw::screen {

inline constexpr std::string_view kLayoutFileName = "layout.txt";
inline constexpr int32_t kMaxLayoutOffset = 8;
inline constexpr size_t kMaxLayoutTextBytes = 64u << 10;

// The elements that can stand elsewhere, each with a number.
enum class Element : int32_t {
    Anchor,       // by screen number 1..10
    Probe,        // by signature position: the probe's element
    Card,         // 0..4: the card's rank and suit boxes and its click point
    HoldMark,     // 0..4: the card's hold-mark box
    BetField,     // 0
    CoinField,    // 0
    Door,         // 0..3: the four-way choice's doors
    RankPicture,  // 0
};

class LayoutOffsets {
  public:
    // The element's offset; (0, 0) for one that stands at its known place.
    Point Of(Element element, int32_t number = 0) const;
    // The element's offset less that of the screen's anchor: how far it stands from its known
    // place relative to the origin found on that screen.
    Point Relative(engine::ScreenType screen, Element element, int32_t number = 0) const;
    // Sets an offset; false (and nothing set) for an element number out of range or an offset
    // beyond kMaxLayoutOffset.
    bool Set(Element element, int32_t number, Point offset);
    bool Empty() const { return offsets_.empty(); }
    // The largest offset of any element, each way; 0 when empty.
    int32_t Reach() const;

    friend bool operator==(const LayoutOffsets&, const LayoutOffsets&) = default;

  private:
    std::map<std::pair<Element, int32_t>, Point> offsets_;

    friend std::string FormatLayout(const LayoutOffsets& layout);
};

// The text form; elements in a fixed order, offsets of (0, 0) left out, so the same layout
// always gives the same bytes.
std::string FormatLayout(const LayoutOffsets& layout);
// Reads the text form; nothing with the line and the reason for an unknown kind, a number out
// of range, an element named twice, an offset beyond the limit or anything else on a line.
std::optional<LayoutOffsets> ParseLayout(std::string_view text, std::string* error);

struct LoadedLayout {
    LayoutOffsets layout;  // empty: the known geometry
    std::string problem;   // why a layout file that is there was not used
};
// The layout of the set in `folder`: its layout file when it has one (an empty folder path or
// no file gives the known geometry).
LoadedLayout LoadLayout(const std::filesystem::path& folder);

}  // namespace vw::screen
