#include "recognition/glyph_table_loader.h"

#include <fstream>
#include <system_error>
#include <utility>

#include "recognition/builtin_glyph_table.h"

namespace vw::recognition {
namespace {

// The file's text, or an error: it must be a regular file no larger than a table may be.
bool ReadTableFile(const std::filesystem::path& path, std::string* text, std::string* error) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        *error = path.string() + ": not a regular file";
        return false;
    }
    const auto size = std::filesystem::file_size(path, ec);
    if (ec || size > kMaxTableTextBytes) {
        *error =
            path.string() + (ec ? ": cannot read its size" : ": larger than a glyph table may be");
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    text->assign(static_cast<size_t>(size), '\0');
    if (!in || !in.read(text->data(), static_cast<std::streamsize>(size))) {
        *error = path.string() + ": cannot be read";
        return false;
    }
    return true;
}

}  // namespace

GlyphTableResult ParseCompleteGlyphTable(std::string_view text) {
    GlyphTableResult r = GlyphTable::Parse(text);
    if (!r.table)
        return r;
    const std::string missing = MissingGlyphSets(*r.table);
    if (!missing.empty()) {
        r.table.reset();
        r.error = "glyph table lacks the set(s) " + missing;
    }
    return r;
}

LoadedGlyphTable LoadGlyphTable(const std::filesystem::path& userFolder) {
    LoadedGlyphTable loaded;
    if (!userFolder.empty()) {
        const std::filesystem::path path = userFolder / kUserGlyphTableName;
        std::error_code ec;
        if (std::filesystem::exists(path, ec)) {
            std::string text;
            std::string error;
            if (ReadTableFile(path, &text, &error)) {
                GlyphTableResult r = ParseCompleteGlyphTable(text);
                if (r.table) {
                    loaded.table = std::move(*r.table);
                    loaded.source = path.string();
                    return loaded;
                }
                error = path.string() + ": " + r.error;
            }
            loaded.problem = error + "; using the built-in glyph table";
        }
    }
    GlyphTableResult r = ParseCompleteGlyphTable(BuiltinGlyphTableText());
    loaded.source = "built-in";
    if (r.table) {
        loaded.table = std::move(*r.table);
    } else {
        // Only a broken build gets here; the reader then reads every glyph as '.'.
        loaded.problem = "built-in " + r.error;
    }
    return loaded;
}

}  // namespace vw::recognition
