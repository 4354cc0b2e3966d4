// velloway-make-artwork OUTDIR: draws the user-interface artwork of the main window and
// writes each bitmap as OUTDIR/<id>.bmp (24-bit, uncompressed). The files in
// resources/bitmaps/ are its output; run it again after changing the drawing code.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "image/bmp_writer.h"
#include "platform/output_file.h"
#include "tools/common/command_line.h"
#include "tools/make-artwork/artwork.h"

namespace {

constexpr const char* kUsage =
    "usage: velloway-make-artwork OUTDIR\n"
    "  draws the main window's skin, buttons, marker and icons into OUTDIR/<id>.bmp\n"
    "  (OUTDIR is created when missing; only regular files are written)\n";

// Writes the picture as a 24-bit BMP file, only ever a regular file or a new path; false with
// the reason in *error.
bool WriteArtworkFile(const vw::Bitmap& picture, const std::filesystem::path& file,
                      std::string* error) {
    const std::string bytes = vw::image::WriteBmp(picture, error);
    return !bytes.empty() && vw::platform::WriteWholeFile(file, bytes, error);
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (const auto status = vw::tools::AnswerOptions(args, "velloway-make-artwork", kUsage))
        return *status;
    if (args.size() != 1) {
        std::fputs(kUsage, stderr);
        return vw::tools::kBadCommandLine;
    }
    const std::filesystem::path outDir = argv[1];
    std::error_code error;
    std::filesystem::create_directories(outDir, error);
    if (error) {
        std::fprintf(stderr, "velloway-make-artwork: cannot create %s: %s\n", argv[1],
                     error.message().c_str());
        return 1;
    }
    try {
        for (const vw::artwork::Artwork& art : vw::artwork::AllArtwork()) {
            const std::filesystem::path file = outDir / (std::to_string(art.id) + ".bmp");
            std::string reason;
            if (!WriteArtworkFile(art.picture, file, &reason)) {
                std::fprintf(stderr, "velloway-make-artwork: cannot write %s: %s\n", file.c_str(),
                             reason.c_str());
                return 1;
            }
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "velloway-make-artwork: %s\n", e.what());
        return 1;
    }
    return 0;
}
