/*
 * Looks for either end-of-game button; a signature under 17 characters answers false before it is
 * indexed.
 */
#include "engine/signature.h"

namespace vw::engine {

bool ShowsEndOfGame(std::string_view signature) {
    return signature.size() > static_cast<size_t>(kPlayAgainButton) &&
           (signature[kDealButton] == 'X' || signature[kPlayAgainButton] == 'X');
}

}  // namespace vw::engine
