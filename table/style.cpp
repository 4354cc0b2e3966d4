/*
 * Turns a request for a look into a finished TableStyle, or into null and a reason. The checks go
 * from cheap to costly: layout options, style name, deck and font files, and last the rendering of
 * the artwork. The jitter is set on the new object before it is handed out as const. On failure
 * the reason is written through the error pointer, so callers must pass a real one.
 */
#include "table/style.h"

#include <filesystem>
#include <system_error>

#include "table/art/art_set.h"

namespace vw::table {
namespace {

struct Preset {
    const char* name;
    const char* deck;  // a deck name
    const char* font;  // a font file
};

constexpr Preset kPresets[] = {
    {"anglo", "anglo", kDefaultFont},
    {"tango", "tango", "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf"},
};

// The length is checked first because the unsigned subtraction would wrap for a shorter string.
// The match is case-sensitive, so a deck value ending in .SVG is taken as a deck name.
bool EndsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Only a regular file (a symbolic link to one is fine: the file is only read).
bool RegularFile(const std::string& path, const std::string& what, std::string* error) {
    std::error_code ec;
    // status follows symbolic links, and with an error_code it reports trouble through its result
    // instead of throwing.
    const std::filesystem::file_status st = std::filesystem::status(path, ec);
    if (path.empty() || !std::filesystem::exists(st)) {
        *error = "no " + what + " file " + path;
        return false;
    }
    if (!std::filesystem::is_regular_file(st)) {
        *error = "the " + what + " " + path + " is not a regular file";
        return false;
    }
    return true;
}

}  // namespace

TableStyle::TableStyle() : name_("classic") {}
TableStyle::TableStyle(std::string name, std::unique_ptr<const art::ArtSet> art)
    : name_(std::move(name)), art_(std::move(art)) {}
// Defined here, where ArtSet is complete: the header only forward-declares it, and unique_ptr
// needs the full type to delete one.
TableStyle::~TableStyle() = default;

std::vector<std::string> StyleNames() {
    std::vector<std::string> names{"classic"};
    for (const Preset& p : kPresets)
        names.emplace_back(p.name);
    return names;
}

bool ResolveDeck(const std::string& value, std::string* file, std::string* error) {
    if (EndsWith(value, ".svg") || EndsWith(value, ".svgz")) {
        *file = value;
        return RegularFile(value, "deck", error);
    }
    if (value.empty() || value.find('/') != std::string::npos ||
        value.find("..") != std::string::npos) {
        *error = "'" + value + "' is not a deck name (a deck file ends in .svg or .svgz)";
        return false;
    }
    *file = std::string(kDeckFolder) + "/" + value + ".svgz";
    // Replaces the path-based reason with one naming the deck as the user gave it.
    if (!RegularFile(*file, "deck", error)) {
        *error = "no deck named '" + value + "' in " + kDeckFolder;
        return false;
    }
    return true;
}

namespace {

std::shared_ptr<TableStyle> LoadArtwork(const StyleRequest& request, std::string* error) {
    if (request.style == "classic" && !(request.deck.empty() && request.font.empty())) {
        *error = "the classic look takes no deck or font";
        return nullptr;
    }
    if (request.Classic())
        return std::make_shared<TableStyle>();
    // The start for a deck or font given without a style; whichever of the two is missing comes
    // from here.
    Preset chosen{"custom", "anglo", kDefaultFont};
    if (!request.style.empty()) {
        const Preset* found = nullptr;
        for (const Preset& p : kPresets)
            if (request.style == p.name)
                found = &p;
        if (found == nullptr) {
            std::string names;
            for (const std::string& n : StyleNames())
                names += (names.empty() ? "" : ", ") + n;
            *error = "unknown style '" + request.style + "' (one of " + names + ")";
            return nullptr;
        }
        chosen = *found;
    }
    // Asked after the style name, so a misspelt style is reported as unknown even in a build
    // without artwork.
    if (!art::ArtworkBuilt()) {
        *error = "this build draws the classic look only";
        return nullptr;
    }
    std::string deckFile;
    if (!ResolveDeck(request.deck.empty() ? chosen.deck : request.deck, &deckFile, error))
        return nullptr;
    const std::string font = request.font.empty() ? chosen.font : request.font;
    if (!RegularFile(font, "font", error))
        return nullptr;
    std::unique_ptr<art::ArtSet> art = art::RenderArtSet(deckFile, font, error);
    if (!art)
        return nullptr;
    // A preset whose deck or font was overridden no longer bears its name: tango with its own
    // --font becomes custom.
    const std::string name = request.deck.empty() && request.font.empty() ? chosen.name : "custom";
    return std::make_shared<TableStyle>(name, std::move(art));
}

}  // namespace

std::shared_ptr<const TableStyle> LoadTableStyle(const StyleRequest& request, std::string* error) {
    if (request.layoutSeedGiven && !request.layoutJitterGiven) {
        *error = "--layout-seed moves nothing without --layout-jitter";
        return nullptr;
    }
    if (request.layoutJitter < 0 || request.layoutJitter > kMaxLayoutJitter) {
        *error = "the layout jitter is " + std::to_string(request.layoutJitter) +
                 " pixels; at most " + std::to_string(kMaxLayoutJitter) + " is drawn";
        return nullptr;
    }
    std::shared_ptr<TableStyle> look = LoadArtwork(request, error);
    if (look)
        look->SetJitter(LayoutJitter(request.layoutJitter, request.layoutSeed));
    return look;
}

}  // namespace vw::table
