/*
 * Keeps the non-zero offsets in one ordered map and turns that map into text and back. Set is the
 * only way in, so a stored entry has passed the checks against kKinds, the table that also gives
 * ParseLayout and FormatLayout their words. LoadLayout checks the file's type and size, then hands
 * its text to ParseLayout. The first bad line drops the whole layout, so a partly read set is
 * never used.
 */
#include "screen/layout_offsets.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <system_error>
#include <vector>

#include "core/words.h"

namespace vw::screen {
namespace {

struct Kind {
    Element element;
    std::string_view word;
    int32_t first;
    int32_t last;
};
// Both ends of a range are included. KindOf and FormatLayout use the enumeration value as the
// index here, so a new element needs its row at the matching place.
constexpr std::array<Kind, 8> kKinds = {{
    {Element::Anchor, "anchor", 1, 10},
    {Element::Probe, "probe", 0, engine::kSignatureLength - 1},
    {Element::Card, "card", 0, 4},
    {Element::HoldMark, "mark", 0, 4},
    {Element::BetField, "bet", 0, 0},
    {Element::CoinField, "coins", 0, 0},
    {Element::Door, "door", 0, 3},
    {Element::RankPicture, "rank-picture", 0, 0},
}};

// The table lists the kinds in the order of the enumeration.
const Kind* KindOf(Element e) {
    // A negative value becomes a huge index, so the single upper bound check refuses it too.
    const auto i = static_cast<size_t>(e);
    return i < kKinds.size() ? &kKinds[i] : nullptr;
}

}  // namespace

Point LayoutOffsets::Of(Element element, int32_t number) const {
    const auto it = offsets_.find({element, number});
    return it == offsets_.end() ? Point{0, 0} : it->second;
}

Point LayoutOffsets::Relative(engine::ScreenType screen, Element element, int32_t number) const {
    const Point e = Of(element, number);
    // The screen's numeric value serves as its anchor number. With "anchor 7 2 -1" and "probe 12 3
    // 0", probe 12 on screen 7 gives (3 - 2, 0 + 1) = (1, 1). Two offsets at opposite limits can
    // differ by 16, twice kMaxLayoutOffset.
    const Point a = Of(Element::Anchor, static_cast<int32_t>(screen));
    return {e.x - a.x, e.y - a.y};
}

bool LayoutOffsets::Set(Element element, int32_t number, Point offset) {
    const Kind* kind = KindOf(element);
    if (kind == nullptr || number < kind->first || number > kind->last ||
        std::abs(offset.x) > kMaxLayoutOffset || std::abs(offset.y) > kMaxLayoutOffset)
        return false;
    // A zero offset is erased, not stored, so that Empty, operator== and the text form treat "set
    // to zero" and "never set" as the same layout.
    if (offset == Point{0, 0})
        offsets_.erase({element, number});
    else
        offsets_[{element, number}] = offset;
    return true;
}

int32_t LayoutOffsets::Reach() const {
    int32_t most = 0;
    for (const auto& [key, p] : offsets_)
        most = std::max({most, std::abs(p.x), std::abs(p.y)});
    return most;
}

std::string FormatLayout(const LayoutOffsets& layout) {
    std::string text = "# how far each element stands from its known place, in game pixels\n";
    for (const auto& [key, p] : layout.offsets_) {
        // The table index needs no check here, because Set refuses an element outside kKinds. The
        // map sorts by element and then by number, which fixes the order of the lines.
        text += std::string(kKinds[static_cast<size_t>(key.first)].word) + ' ' +
                std::to_string(key.second) + ' ' + std::to_string(p.x) + ' ' + std::to_string(p.y) +
                '\n';
    }
    return text;
}

std::optional<LayoutOffsets> ParseLayout(std::string_view text, std::string* error) {
    LayoutOffsets layout;
    std::map<std::pair<Element, int32_t>, bool> named;
    int32_t lineNumber = 0;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(start, end - start);
        // Stepping past the newline also ends the loop: on the last line end is text.size(), so
        // start becomes one more than that. Text that ends in a newline yields one last empty
        // line, which is skipped like a blank one.
        start = end + 1;
        ++lineNumber;
        if (const size_t hash = line.find('#'); hash != std::string_view::npos)
            line = line.substr(0, hash);
        const std::vector<std::string_view> w = SplitWords(line);
        if (w.empty())
            continue;
        const auto fail = [&](const std::string& why) {
            *error = "line " + std::to_string(lineNumber) + ": " + why;
            return std::nullopt;
        };
        if (w.size() != 4)
            return fail("a line is a kind, a number and an offset's x and y");
        const Kind* kind = nullptr;
        for (const Kind& k : kKinds)
            if (k.word == w[0])
                kind = &k;
        if (kind == nullptr)
            return fail("unknown element '" + std::string(w[0]) + "'");
        const std::optional<int32_t> read = WholeInt32(w[1]);
        if (!read || *read < kind->first || *read > kind->last)
            return fail(std::string(w[0]) + " numbers run from " + std::to_string(kind->first) +
                        " to " + std::to_string(kind->last));
        const int32_t number = *read;
        const std::optional<int32_t> x = WholeInt32(w[2]), y = WholeInt32(w[3]);
        if (!x || !y || std::abs(*x) > kMaxLayoutOffset || std::abs(*y) > kMaxLayoutOffset)
            return fail("an offset is two whole numbers within " +
                        std::to_string(kMaxLayoutOffset) + " pixels each way");
        const Point offset{*x, *y};
        // Repeats are tracked apart from the layout because Set keeps no entry for (0, 0): "card 0
        // 0 0" followed by "card 0 1 0" must still count as named twice.
        if (named[{kind->element, number}])
            return fail(std::string(w[0]) + ' ' + std::to_string(number) + " is named twice");
        named[{kind->element, number}] = true;
        // The result can be ignored, since kind, number and offset have already passed the same
        // limits that Set applies.
        layout.Set(kind->element, number, offset);
    }
    return layout;
}

LoadedLayout LoadLayout(const std::filesystem::path& folder) {
    LoadedLayout loaded;
    if (folder.empty())
        return loaded;
    const std::filesystem::path path = folder / kLayoutFileName;
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(path, ec);
    if (!std::filesystem::exists(status))
        return loaded;
    if (!std::filesystem::is_regular_file(status)) {
        loaded.problem = path.string() + ": not a regular file";
        return loaded;
    }
    if (std::filesystem::file_size(path, ec) > kMaxLayoutTextBytes || ec) {
        loaded.problem = path.string() + ": larger than a layout file may be";
        return loaded;
    }
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    // Reading through the buffer leaves the flags of `in` alone, so the test below catches a file
    // that did not open. An empty file sets the fail flag on `text` instead and parses as an empty
    // layout.
    text << in.rdbuf();
    if (!in && !in.eof()) {
        loaded.problem = path.string() + ": cannot be read";
        return loaded;
    }
    std::string why;
    std::optional<LayoutOffsets> layout = ParseLayout(text.str(), &why);
    if (!layout) {
        loaded.problem = path.string() + ": " + why;
        return loaded;
    }
    loaded.layout = std::move(*layout);
    return loaded;
}

}  // namespace vw::screen
