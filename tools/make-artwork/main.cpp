// velloway-make-artwork OUTDIR: draws the user-interface artwork of the main window and
// writes each bitmap as OUTDIR/<id>.bmp (24-bit, uncompressed). The files in
// resources/bitmaps/ are its output; run it again after changing the drawing code.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "image/dib_file.h"
#include "image/dib_image.h"
#include "platform/output_file.h"
#include "tools/common/command_line.h"
#include "tools/make-artwork/artwork.h"

namespace {

constexpr const char* kUsage =
    "usage: velloway-make-artwork OUTDIR\n"
    "  draws the main window's skin, buttons, marker and icons into OUTDIR/<id>.bmp\n"
    "  (OUTDIR is created when missing; only regular files are written)\n";

// Writes the picture as a 24-bit BMP file; false with the reason in *error.
bool WriteBmp(const vw::Bitmap& picture, const std::filesystem::path& file, std::string* error) {
    vw::DibImage image;
    if (!image.LoadFromBitmap(picture)) {
        *error = image.LastError();
        return false;
    }
    vw::platform::OutputFile out;
    if (!out.Open(file, error))
        return false;
    vw::DibIOFile sink(out);
    if (!image.Encode(&sink, vw::kDibTypeBmp)) {
        *error = image.LastError();
        return false;
    }
    return out.Close(error);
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
            if (!WriteBmp(art.picture, file, &reason)) {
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
