// How the practice table looks. The classic look is drawn by the table's own painter (flat
// emblems, the pixel font) and is what the built-in templates and glyph table are cut
// from. A real-artwork look is made from an SVG card deck and a TrueType font, rendered once
// when it is loaded; painting a frame then only blends the kept pictures.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "table/layout_jitter.h"

namespace vw::table {

namespace art {
struct ArtSet;
}

// What the user asked for: a named look, and/or a deck (a name from the deck folder or an
// .svg/.svgz file) and a font file that override the named look's.
struct StyleRequest {
    std::string style;
    std::string deck;
    std::string font;
    // How far every element of the game is moved, 0..kMaxLayoutJitter, and the seed of the
    // moves (--layout-jitter, --layout-seed).
    int32_t layoutJitter = 0;
    uint32_t layoutSeed = 0;
    bool layoutJitterGiven = false;
    bool layoutSeedGiven = false;

    // The classic artwork, wherever its elements stand.
    bool Classic() const {
        return deck.empty() && font.empty() && (style.empty() || style == "classic");
    }
};

inline constexpr const char* kDeckFolder = "/usr/share/aisleriot/cards";
inline constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

class TableStyle {
  public:
    // The classic look.
    TableStyle();
    TableStyle(std::string name, std::unique_ptr<const art::ArtSet> art);
    ~TableStyle();
    TableStyle(const TableStyle&) = delete;
    TableStyle& operator=(const TableStyle&) = delete;

    const std::string& Name() const { return name_; }
    // Null for the classic look.
    const art::ArtSet* Art() const { return art_.get(); }
    // How the look moves the game's elements.
    const LayoutJitter& Jitter() const { return jitter_; }
    void SetJitter(const LayoutJitter& jitter) { jitter_ = jitter; }

  private:
    std::string name_;
    std::unique_ptr<const art::ArtSet> art_;
    LayoutJitter jitter_;
};

// The named looks: "classic", and real-artwork looks of a deck and a font from Debian.
std::vector<std::string> StyleNames();

// The deck file a --deck value stands for: a value ending in .svg or .svgz is a file, any
// other is the name of a deck in kDeckFolder (no '/' and no ".."). False with a reason when
// the value is no usable name or the file is not a regular file.
bool ResolveDeck(const std::string& value, std::string* file, std::string* error);

// Loads the look asked for and renders its artwork; null with a reason (the file named)
// when a name is unknown or a deck or font file cannot be used.
std::shared_ptr<const TableStyle> LoadTableStyle(const StyleRequest& request, std::string* error);

}  // namespace vw::table
