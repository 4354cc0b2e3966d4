// The counter fields: the bet on the hand screen and the coin balance.
#include "recognition/glyph_sets.h"
#include "recognition/parse_number.h"
#include "screen/game_screen.h"

namespace vw::screen {

int32_t GameScreen::ReadBet(const Rect& region) {
    if (betColours_.text.empty())
        return 0;
    return recognition::ParseNumber(
        ReadFieldText(recognition::kBetSet, betColours_, betColours_.text.front(), region));
}

int32_t GameScreen::ReadCoins() {
    if (coinColours_.text.empty())
        return 0;
    return recognition::ParseNumber(ReadFieldText(recognition::kCoinSet, coinColours_,
                                                  coinColours_.text.front(),
                                                  AtOrigin(layout::kCoinBox, Element::CoinField)));
}

}  // namespace vw::screen
