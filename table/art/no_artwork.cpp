// The build without librsvg, cairo and FreeType: the classic look only, and a clear reason
// for anyone asking for artwork.
#include "table/art/art_set.h"

namespace vw::table::art {

bool ArtworkBuilt() {
    return false;
}

std::unique_ptr<ArtSet> RenderArtSet(const std::string&, const std::string&, std::string* error) {
    *error = "this build draws the classic look only";
    return nullptr;
}

}  // namespace vw::table::art
