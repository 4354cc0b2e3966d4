#include "recognition/learnt_glyphs.h"

#include "core/words.h"
#include "recognition/glyph_sets.h"
#include "recognition/user_file.h"

namespace vw::recognition {
namespace {

constexpr int32_t kMaxSide = 512;
constexpr size_t kMaxExemplarsPerSet = 4096;
constexpr size_t kMaxFileBytes = 64u << 20;
constexpr size_t kMaxManifestBytes = 1u << 20;
constexpr const char* kHex = "0123456789abcdef";

bool IsCharacterOf(int32_t set, char c) {
    const GlyphSetInfo* info = FindGlyphSetInfo(set);
    return info != nullptr && info->characters.find(c) != std::string_view::npos;
}

}  // namespace

std::string FormatLearntGlyphs(const LearntGlyphs& glyphs) {
    std::string text = "# Velloway learnt glyphs: ink strength pictures, two hex digits a pixel\n";
    for (const auto& [id, set] : glyphs.sets) {
        text += "set " + std::to_string(id) + "\n";
        if (!set.unknown.empty())
            text += "unknown " + set.unknown + "\n";
        for (const Exemplar& e : set.exemplars) {
            text += "exemplar ";
            text += e.character;
            // Appended piece by piece: MinGW's GCC at -O3 takes " " + std::string&& for an
            // overlapping copy (-Wrestrict).
            text += ' ';
            text += std::to_string(e.width);
            text += ' ';
            text += std::to_string(e.height);
            text += '\n';
            for (int32_t y = 0; y < e.height; ++y) {
                for (int32_t x = 0; x < e.width; ++x) {
                    const uint8_t v = e.ink[static_cast<size_t>(y * e.width + x)];
                    text += kHex[v >> 4];
                    text += kHex[v & 15];
                }
                text += '\n';
            }
        }
    }
    return text;
}

std::optional<LearntGlyphs> ParseLearntGlyphs(std::string_view text, std::string* error) {
    LearntGlyphs glyphs;
    LearntGlyphSet* set = nullptr;
    int32_t setId = 0;
    Exemplar* open = nullptr;  // an exemplar whose rows are still to come
    int32_t line = 0;
    size_t at = 0;
    const auto fail = [&](const std::string& why) {
        *error = "line " + std::to_string(line) + ": " + why;
        return std::nullopt;
    };
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view content = text.substr(at, end - at);
        at = end + 1;
        ++line;
        if (!content.empty() && content.back() == '\r')
            content.remove_suffix(1);
        if (open != nullptr) {
            if (content.size() != static_cast<size_t>(open->width) * 2)
                return fail("a row of " + std::to_string(open->width) + " pixels needs " +
                            std::to_string(open->width * 2) + " hex digits");
            for (size_t i = 0; i < content.size(); i += 2) {
                const int hi = HexDigitValue(content[i]), lo = HexDigitValue(content[i + 1]);
                if (hi < 0 || lo < 0)
                    return fail("a row holds a character that is no hex digit");
                open->ink.push_back(static_cast<uint8_t>(hi * 16 + lo));
            }
            if (open->ink.size() == static_cast<size_t>(open->width * open->height))
                open = nullptr;
            continue;
        }
        const std::vector<std::string_view> words = SplitWords(content);
        if (words.empty() || words[0].front() == '#')
            continue;
        if (words[0] == "set") {
            const std::optional<int32_t> id =
                words.size() == 2 ? WholeInt32(words[1]) : std::nullopt;
            if (!id || FindGlyphSetInfo(*id) == nullptr)
                return fail("set needs the id of a glyph set the reader uses");
            if (glyphs.sets.contains(*id))
                return fail("set " + std::to_string(*id) + " comes twice");
            setId = *id;
            set = &glyphs.sets[*id];
        } else if (words[0] == "unknown") {
            if (set == nullptr || words.size() != 2)
                return fail("unknown needs a set before it and one word of characters");
            for (const char c : words[1])
                if (!IsCharacterOf(setId, c))
                    return fail(std::string("'") + c + "' is no character of set " +
                                std::to_string(setId));
            set->unknown = std::string(words[1]);
        } else if (words[0] == "exemplar") {
            if (set == nullptr)
                return fail("an exemplar needs a set before it");
            if (words.size() != 4 || words[1].size() != 1 || !IsCharacterOf(setId, words[1][0]))
                return fail("exemplar needs a character of its set, a width and a height");
            const std::optional<int32_t> w = WholeInt32(words[2]), h = WholeInt32(words[3]);
            if (!w || !h || *w < 1 || *h < 1 || *w > kMaxSide || *h > kMaxSide)
                return fail("an exemplar is 1 to " + std::to_string(kMaxSide) +
                            " pixels wide and high");
            if (set->exemplars.size() >= kMaxExemplarsPerSet)
                return fail("a set holds at most " + std::to_string(kMaxExemplarsPerSet) +
                            " exemplars");
            set->exemplars.push_back({words[1][0], *w, *h, {}});
            open = &set->exemplars.back();
            open->ink.reserve(static_cast<size_t>(*w * *h));
        } else {
            return fail("unknown key " + std::string(words[0]));
        }
    }
    if (open != nullptr) {
        ++line;
        return fail("the last exemplar lacks rows");
    }
    return glyphs;
}

LoadedLearntGlyphs LoadLearntGlyphs(const std::filesystem::path& folder) {
    LoadedLearntGlyphs loaded;
    if (folder.empty())
        return loaded;
    std::string manifest, why;
    std::error_code ec;
    if (!std::filesystem::exists(folder / kManifestFileName, ec) ||
        !ReadUserFile(folder / kManifestFileName, kMaxManifestBytes, "a manifest", &manifest, &why))
        return loaded;
    bool learnt = false;
    size_t at = 0;
    while (at < manifest.size() && !learnt) {
        size_t end = manifest.find('\n', at);
        if (end == std::string::npos)
            end = manifest.size();
        std::string_view content(manifest.data() + at, end - at);
        if (!content.empty() && content.back() == '\r')
            content.remove_suffix(1);
        learnt = content == kLearntReadingLine;
        at = end + 1;
    }
    if (!learnt)
        return loaded;
    const std::filesystem::path file = folder / kLearntGlyphsName;
    std::string text;
    if (!ReadUserFile(file, kMaxFileBytes, "a learnt glyph file", &text, &why)) {
        loaded.problem = file.string() + ": " + why;
        return loaded;
    }
    loaded.glyphs = ParseLearntGlyphs(text, &why);
    if (!loaded.glyphs)
        loaded.problem = file.string() + ": " + why;
    return loaded;
}

}  // namespace vw::recognition
