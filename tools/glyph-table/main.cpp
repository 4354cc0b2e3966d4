// velloway-glyph-table: builds the glyph table the reader matches glyphs against.
//
//   velloway-glyph-table render OUTPUT            from the practice table's own rendering
//   velloway-glyph-table samples FOLDER OUTPUT    from labelled pictures captured from a game
//   velloway-glyph-table check FILE               checks a table as the program loads it
//
// Pictures are cut into glyphs exactly as the reader cuts a field. A sample folder holds BMP
// files named <set>_<text>[_<tag>].bmp (see sample_folder.h); sets with no sample are kept
// from the built-in table. Put the result into the user template folder as "glyphs.txt" to
// use it in place of the built-in one. The output is replaced in one step (written beside it,
// then renamed over it) and only ever where a regular file or nothing is. Errors get one line
// on stderr and exit status 2; --help prints the usage.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "calibration/glyph_table_builder.h"
#include "platform/output_file.h"
#include "recognition/builtin_glyph_table.h"
#include "recognition/glyph_table_loader.h"
#include "recognition/user_file.h"
#include "sample_folder.h"
#include "table_samples.h"
#include "tools/common/command_line.h"

namespace {

namespace fs = std::filesystem;
using namespace vw;

constexpr int kFailed = 2;

int Fail(const std::string& message) {
    std::fprintf(stderr, "velloway-glyph-table: %s\n", message.c_str());
    return kFailed;
}

constexpr const char* kUsage =
    "usage: velloway-glyph-table render OUTPUT | samples FOLDER OUTPUT | check FILE\n"
    "  render OUTPUT           builds the table from the practice table's own rendering\n"
    "  samples FOLDER OUTPUT   builds it from labelled captures <set>_<text>[_<tag>].bmp\n"
    "  check FILE              checks a table as the program loads it\n"
    "  OUTPUT is replaced in one step and must be a regular file or a new path.\n";

int Usage() {
    std::fputs(kUsage, stderr);
    return kFailed;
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

int Build(const std::vector<calibration::LabelledPicture>& pictures,
          const recognition::GlyphTable* base, const fs::path& output) {
    calibration::BuildReport report;
    const std::optional<recognition::GlyphTable> table =
        calibration::BuildGlyphTable(pictures, base, {}, &report);
    for (const std::string& note : report.notes)
        std::printf("note: %s\n", note.c_str());
    if (!table)
        return Fail(report.error);
    std::string error;
    if (!platform::ReplaceWholeFile(output, FormatGlyphTable(*table), &error))
        return Fail("cannot write " + output.string() + ": " + error);
    PrintSummary(*table);
    std::printf("wrote %s\n", output.string().c_str());
    return 0;
}

int Check(const fs::path& file) {
    // Only a regular file is read, as the program reads it: a FIFO or a device would block or
    // never end.
    std::string text, reason;
    if (!recognition::ReadUserFile(file, recognition::kMaxTableTextBytes, "a glyph table", &text,
                                   &reason))
        return Fail(file.string() + ": " + reason);
    const recognition::GlyphTableResult r = recognition::ParseCompleteGlyphTable(text);
    if (!r.table)
        return Fail(file.string() + ": " + r.error);
    PrintSummary(*r.table);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (const auto status = tools::AnswerOptions(args, "velloway-glyph-table", kUsage))
        return *status;
    if (args.size() == 2 && args[0] == "render")
        return Build(glyphtable::RenderTableSamples(), nullptr, args[1]);
    if (args.size() == 3 && args[0] == "samples") {
        std::vector<calibration::LabelledPicture> pictures;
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
