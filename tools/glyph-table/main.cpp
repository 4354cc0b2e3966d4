// velloway-glyph-table: builds the glyph table the reader matches glyphs against.
//
//   velloway-glyph-table render OUTPUT            from the practice table's own rendering
//   velloway-glyph-table samples FOLDER OUTPUT    from labelled pictures captured from a game
//   velloway-glyph-table check FILE               checks a table as the program loads it
//
// Pictures are cut into glyphs exactly as the reader cuts a field. A sample folder holds BMP
// files named <set>_<text>[_<tag>].bmp (see sample_folder.h); sets with no sample are kept
// from the built-in table. Put the result into the user template folder as "glyphs.txt" to
// use it in place of the built-in one. Errors get one line on stderr and exit status 2.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "recognition/builtin_glyph_table.h"
#include "recognition/glyph_table_loader.h"
#include "sample_folder.h"
#include "table_builder.h"
#include "table_samples.h"

namespace {

namespace fs = std::filesystem;
using namespace vw;

constexpr int kFailed = 2;

int Fail(const std::string& message) {
    std::fprintf(stderr, "velloway-glyph-table: %s\n", message.c_str());
    return kFailed;
}

int Usage() {
    return Fail("usage: velloway-glyph-table render OUTPUT | samples FOLDER OUTPUT | check FILE");
}

// Writes the text beside the output first and renames it over, so a failed write leaves an
// existing table as it was.
bool WriteFile(const fs::path& path, const std::string& text, std::string* error) {
    fs::path temp = path;
    temp += ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out || !out.write(text.data(), static_cast<std::streamsize>(text.size())) ||
            !out.flush()) {
            *error = temp.string() + ": cannot be written";
            std::error_code ec;
            fs::remove(temp, ec);
            return false;
        }
    }
    std::error_code ec;
    fs::rename(temp, path, ec);
    if (ec) {
        *error = path.string() + ": " + ec.message();
        fs::remove(temp, ec);
        return false;
    }
    return true;
}

void PrintSummary(const recognition::GlyphTable& table) {
    for (const recognition::GlyphSet& set : table.Sets()) {
        std::string chars;
        for (const recognition::GlyphTemplate& t : set.templates)
            chars += t.character;
        std::printf("set %d: threshold %d, %zu templates: %s\n", set.id, set.threshold,
                    set.templates.size(), chars.c_str());
    }
}

int Build(const std::vector<glyphtable::LabelledPicture>& pictures,
          const recognition::GlyphTable* base, const fs::path& output) {
    glyphtable::BuildReport report;
    const std::optional<recognition::GlyphTable> table =
        glyphtable::BuildGlyphTable(pictures, base, &report);
    for (const std::string& note : report.notes)
        std::printf("note: %s\n", note.c_str());
    if (!table)
        return Fail(report.error);
    std::string error;
    if (!WriteFile(output, FormatGlyphTable(*table), &error))
        return Fail(error);
    PrintSummary(*table);
    std::printf("wrote %s\n", output.string().c_str());
    return 0;
}

int Check(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return Fail(file.string() + ": cannot be read");
    std::string text(recognition::kMaxTableTextBytes + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<size_t>(in.gcount()));
    const recognition::GlyphTableResult r = recognition::ParseCompleteGlyphTable(text);
    if (!r.table)
        return Fail(file.string() + ": " + r.error);
    PrintSummary(*r.table);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 2 && args[0] == "render")
        return Build(glyphtable::RenderTableSamples(), nullptr, args[1]);
    if (args.size() == 3 && args[0] == "samples") {
        std::vector<glyphtable::LabelledPicture> pictures;
        std::string error;
        if (!glyphtable::ReadSampleFolder(args[1], &pictures, &error))
            return Fail(error);
        const recognition::GlyphTableResult builtin =
            recognition::ParseCompleteGlyphTable(recognition::BuiltinGlyphTableText());
        return Build(pictures, builtin.table ? &*builtin.table : nullptr, args[2]);
    }
    if (args.size() == 2 && args[0] == "check")
        return Check(args[1]);
    return Usage();
}
