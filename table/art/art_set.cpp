/*
 * Builds all pictures of a look from a font file and a deck file, stopping with null at the first
 * step that fails; the font is read first, so if both files are bad the error names the font.
 */
#include "table/art/art_set.h"

#include "table/art/cairo_pieces.h"

namespace vw::table::art {

bool ArtworkBuilt() {
    return true;
}

std::unique_ptr<ArtSet> RenderArtSet(const std::string& deckFile, const std::string& fontFile,
                                     std::string* error) {
    Font font = LoadFont(fontFile, error);
    if (!font)
        return nullptr;
    Deck deck = LoadDeck(deckFile, error);
    if (!deck)
        return nullptr;
    auto art = std::make_unique<ArtSet>();
    for (int32_t scale = 1; scale <= 3; ++scale)
        art->faces[static_cast<size_t>(scale - 1)] = RenderFace(font.get(), 7 * scale);
    if (!RenderCards(deck.get(), font.get(), art.get(), error))
        return nullptr;
    RenderShapes(art.get());
    return art;
}

}  // namespace vw::table::art
