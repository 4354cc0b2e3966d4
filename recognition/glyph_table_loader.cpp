#include "recognition/glyph_table_loader.h"

#include <system_error>
#include <utility>

#include "recognition/builtin_glyph_table.h"
#include "recognition/user_file.h"

namespace vw::recognition {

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
            if (ReadUserFile(path, kMaxTableTextBytes, "a glyph table", &text, &reason)) {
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
