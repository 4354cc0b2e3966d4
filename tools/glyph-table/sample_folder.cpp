/*
 * Turns a folder of .bmp files into labelled pictures, taking the label from each file's name and
 * the pixels from its content. ReadSampleFolder gathers and sorts the paths, then handles each
 * file in turn: ParseName splits the name, the set number is looked up, and only then is the
 * picture decoded. The first failure ends the run with a message, and samples appended before it
 * stay in *out.
 */
#include "sample_folder.h"

#include <algorithm>
#include <charconv>
#include <system_error>

#include "image/bmp_reader.h"
#include "recognition/glyph_sets.h"

namespace vw::glyphtable {
namespace {

// For "2005_1250_a" the underscores are at 4 and 9, so *set becomes 2005 and *text the 9 - 4 - 1 =
// 4 characters "1250".
bool ParseName(const std::string& stem, int32_t* set, std::string* text) {
    const size_t first = stem.find('_');
    if (first == std::string::npos)
        return false;
    const auto [p, ec] = std::from_chars(stem.data(), stem.data() + first, *set);
    // from_chars stops quietly at the first non-digit, so without the pointer test "20x4_K" would
    // pass as set 20.
    if (ec != std::errc() || p != stem.data() + first)
        return false;
    const size_t second = stem.find('_', first + 1);
    *text = stem.substr(first + 1,
                        second == std::string::npos ? std::string::npos : second - first - 1);
    return !text->empty();
}

}  // namespace

bool ReadSampleFolder(const std::filesystem::path& folder, std::vector<LabelledPicture>* out,
                      std::string* error) {
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (entry.is_regular_file(ec) && entry.path().extension() == ".bmp")
            files.push_back(entry.path());
    }
    if (ec) {
        *error = folder.string() + ": " + ec.message();
        return false;
    }
    // Directory iteration has no specified order; sorting makes the sample order, and which bad
    // file is reported first, repeatable.
    std::sort(files.begin(), files.end());
    for (const auto& path : files) {
        LabelledPicture p;
        p.origin = path.filename().string();
        if (!ParseName(path.stem().string(), &p.set, &p.text)) {
            *error = p.origin + ": the name is not <set>_<text>[_<tag>].bmp";
            return false;
        }
        if (recognition::FindGlyphSetInfo(p.set) == nullptr) {
            *error = p.origin + ": " + std::to_string(p.set) + " is not a glyph set";
            return false;
        }
        image::BmpReadResult bmp = image::ReadBmpFile(path);
        if (!bmp.Ok()) {
            *error = p.origin + ": " + bmp.error;
            return false;
        }
        p.picture = std::move(bmp.bitmap);
        out->push_back(std::move(p));
    }
    return true;
}

}  // namespace vw::glyphtable
