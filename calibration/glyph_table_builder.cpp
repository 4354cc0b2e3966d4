/*
 * Turns labelled pictures into one flat list of integers and hands it to GlyphTable::FromEntries.
 * BuildGlyphTable walks the known sets in kGlyphSets order; for each it cuts the matching pictures
 * with CutRecords, drops repeats and lets AppendSet write the rest in the set's character order. A
 * set left without records is copied from the base table. The first failure ends the build with
 * its reason in the report, where notes gathered until then remain.
 */
#include "calibration/glyph_table_builder.h"

#include <algorithm>

#include "recognition/field_colours.h"
#include "recognition/glyph_code.h"
#include "recognition/glyph_cutter.h"
#include "recognition/glyph_sets.h"

namespace vw::calibration {
namespace {

using recognition::GlyphSetInfo;

struct Record {
    char character;
    std::vector<int32_t> entries;  // rows and the character
};

// The picture's glyphs as records, cut in the first text colour that gives one glyph per
// character of its text.
bool CutRecords(const LabelledPicture& p, const recognition::FieldColours& colours,
                std::vector<Record>* records, std::string* error) {
    // Used only in the error message: the largest glyph count among the colours tried.
    size_t bestCount = 0;
    for (Colour text : colours.text) {
        const std::vector<Bitmap> glyphs =
            recognition::CutText(p.picture, text, colours.background, colours.tolerance, 1, true);
        bestCount = std::max(bestCount, glyphs.size());
        // For the text "25" a colour must give exactly two glyphs; with one or three the next text
        // colour is tried.
        if (glyphs.size() != p.text.size())
            continue;
        for (size_t i = 0; i < glyphs.size(); ++i) {
            std::optional<std::vector<int32_t>> code =
                recognition::EncodeGlyph(glyphs[i], colours.background);
            // A code of size 1 holds nothing but the slot for the character.
            if (!code || code->size() == 1) {
                *error = p.origin + ": glyph " + std::to_string(i + 1) + " has no rows to cut";
                return false;
            }
            // The last entry is the character slot, filled in here from the label.
            code->back() = recognition::EncodeGlyphChar(p.text[i]);
            records->push_back({p.text[i], std::move(*code)});
        }
        return true;
    }
    *error = p.origin + ": cuts into " + std::to_string(bestCount) + " glyph(s), but its text \"" +
             p.text + "\" has " + std::to_string(p.text.size());
    return false;
}

void AppendSet(const GlyphSetInfo& info, const std::vector<Record>& records,
               std::vector<int32_t>* entries) {
    entries->insert(entries->end(), {info.id, info.threshold, 0});
    // The outer loop fixes the order of the characters, the inner one keeps picture order among
    // templates of the same character. With the characters "0123", a picture of "31" is written as
    // 1, then 3.
    for (char c : info.characters)
        for (const Record& r : records)
            if (r.character == c)
                entries->insert(entries->end(), r.entries.begin(), r.entries.end());
    entries->push_back(recognition::kSetEnd);
}

}  // namespace

std::optional<recognition::GlyphTable> BuildGlyphTable(const std::vector<LabelledPicture>& pictures,
                                                       const recognition::GlyphTable* base,
                                                       const recognition::FieldColourTable& colours,
                                                       BuildReport* report) {
    std::vector<int32_t> entries;
    for (const GlyphSetInfo& info : recognition::kGlyphSets) {
        std::vector<Record> records;
        for (const LabelledPicture& p : pictures) {
            if (p.set != info.id)
                continue;
            // Checked before cutting, because AppendSet would silently leave out a record whose
            // character the set does not list.
            for (char c : p.text)
                if (info.characters.find(c) == std::string_view::npos) {
                    report->error = p.origin + ": '" + std::string(1, c) +
                                    "' is not a character of set " + std::to_string(info.id) +
                                    " (" + std::string(info.characters) + ")";
                    return std::nullopt;
                }
            std::vector<Record> cut;
            if (!CutRecords(p, recognition::FieldColoursIn(&colours, info.id), &cut,
                            &report->error))
                return std::nullopt;
            for (Record& r : cut) {
                // The entries include the character, so equal rows labelled as two different
                // characters do not count as repeats.
                const bool seen = std::ranges::any_of(
                    records, [&](const Record& o) { return o.entries == r.entries; });
                if (seen) {
                    report->notes.push_back(p.origin + ": '" + std::string(1, r.character) +
                                            "' is the same as an earlier template; kept once");
                    continue;
                }
                records.push_back(std::move(r));
            }
        }
        // One record is enough to replace the whole set: base templates are not mixed in, so a
        // character that no picture shows gets no template here.
        if (!records.empty()) {
            AppendSet(info, records, &entries);
            continue;
        }
        const recognition::GlyphSet* kept = base ? base->FindSet(info.id) : nullptr;
        if (kept == nullptr) {
            report->error = "no picture for set " + std::to_string(info.id) + " (" +
                            std::string(info.name) + ")";
            return std::nullopt;
        }
        report->notes.push_back("set " + std::to_string(info.id) + " (" + std::string(info.name) +
                                ") kept from the built-in table");
        // The layout must match what AppendSet writes: three header values, the templates, then
        // kSetEnd. Threshold and template order come from the base table, not from info.
        entries.insert(entries.end(), {kept->id, kept->threshold, 0});
        for (const recognition::GlyphTemplate& t : kept->templates) {
            const auto code = base->Code(t);
            entries.insert(entries.end(), code.begin(), code.end());
        }
        entries.push_back(recognition::kSetEnd);
    }
    recognition::GlyphTableResult r = recognition::GlyphTable::FromEntries(std::move(entries));
    if (!r.table) {
        report->error = r.error;
        return std::nullopt;
    }
    return std::move(r.table);
}

}  // namespace vw::calibration
