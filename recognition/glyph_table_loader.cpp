#include "recognition/glyph_table_loader.h"

#include <fstream>
#include <system_error>
#include <utility>

#include "recognition/builtin_glyph_table.h"

namespace vw::recognition {
namespace {

// The file's text, or why it cannot be read: it must be a regular file no larger than a table
// may be.
bool ReadTableFile(const std::filesystem::path& path, std::string* text, std::string* reason) {
    std::error_code ec;
    const std::filesystem::file_status st = std::filesystem::status(path, ec);
    if (ec) {
        *reason = ec.message();
        return false;
    }
    if (!std::filesystem::is_regular_file(st)) {
        *reason = std::filesystem::is_directory(st) ? "it is a folder, not a file"
                                                    : "it is not a regular file";
        return false;
    }
    const auto size = std::filesystem::file_size(path, ec);
    if (ec || size > kMaxTableTextBytes) {
        *reason = ec ? "its size cannot be read" : "it is larger than a glyph table may be";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    text->assign(static_cast<size_t>(size), '\0');
    if (!in || !in.read(text->data(), static_cast<std::streamsize>(size))) {
        *reason = "it cannot be read";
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
            std::string reason;
            if (ReadTableFile(path, &text, &reason)) {
                GlyphTableResult r = ParseCompleteGlyphTable(text);
                if (r.table) {
                    loaded.table = std::move(*r.table);
                    loaded.source = path.string();
                    return loaded;
                }
                reason = r.error;
            }
            loaded.rejectedFile = path.string();
            loaded.problem = reason;
        }
    }
    GlyphTableResult r = ParseCompleteGlyphTable(BuiltinGlyphTableText());
    loaded.source = "built-in";
    if (r.table) {
        loaded.table = std::move(*r.table);
    } else {
        // Only a broken build gets here; the reader then reads every glyph as '.'.
        loaded.rejectedFile.clear();
        loaded.problem = r.error;
    }
    return loaded;
}

}  // namespace vw::recognition
