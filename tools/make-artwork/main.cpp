// velloway-make-artwork OUTDIR: draws the user-interface artwork of the main window and
// writes each bitmap as OUTDIR/<id>.bmp (24-bit, uncompressed). The files in
// resources/bitmaps/ are its output; run it again after changing the drawing code.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <system_error>

#include "image/dib_image.h"
#include "tools/make-artwork/artwork.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: velloway-make-artwork OUTDIR\n");
        return 2;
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
            vw::DibImage image;
            if (!image.LoadFromBitmap(art.picture) || !image.SaveFile(file, vw::kDibTypeBmp)) {
                std::fprintf(stderr, "velloway-make-artwork: cannot write %s: %s\n", file.c_str(),
                             image.LastError().c_str());
                return 1;
            }
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "velloway-make-artwork: %s\n", e.what());
        return 1;
    }
    return 0;
}
