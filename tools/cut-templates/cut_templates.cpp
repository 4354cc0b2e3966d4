/*
 * Encodes the catalogue's pictures as BMP files, one for each template, and stops at the first
 * failure. Files written before a failure stay in place, and the returned count tells how many
 * there are.
 */
#include "tools/cut-templates/cut_templates.h"

#include <system_error>

#include "image/bmp_writer.h"
#include "platform/output_file.h"
#include "table/template_catalogue.h"

namespace vw::tools {

std::vector<uint8_t> EncodeBmp(const Bitmap& bitmap) {
    const std::string bytes = image::WriteBmp(bitmap);
    return {bytes.begin(), bytes.end()};
}

int CutAllTemplates(const std::filesystem::path& dir, std::string* error) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    // create_directories sets no error for a folder that already exists, so a set can be recut in
    // place.
    if (ec) {
        *error = "cannot create " + dir.string() + ": " + ec.message();
        return 0;
    }
    int written = 0;
    for (const table::TemplatePlace& place : table::TemplateCatalogue()) {
        const std::string bytes = image::WriteBmp(table::CutTemplate(place));
        const std::filesystem::path path = dir / (std::to_string(place.id) + ".bmp");
        // Tested before the write, so a failed encoding does not leave an empty file under the
        // template's name.
        if (bytes.empty()) {
            *error = "cannot encode " + path.string();
            return written;
        }
        std::string reason;
        if (!platform::WriteWholeFile(path, bytes, &reason)) {
            *error = "cannot write " + path.string() + ": " + reason;
            return written;
        }
        ++written;
    }
    return written;
}

}  // namespace vw::tools
