// The counter fields: the bet on the hand screen and the coin balance.
#include "recognition/glyph_sets.h"
#include "recognition/parse_number.h"
#include "screen/game_screen.h"

namespace vw::screen {
namespace {

// A learnt counter with a glyph it could not tell is not read at all: its digits without the
// unknown one would be another number.
int32_t NumberOfLearnt(const std::string& text) {
    return text.find('?') != std::string::npos ? 0 : recognition::ParseNumber(text);
}

}  // namespace

int32_t GameScreen::ReadBet(const Rect& region) {
    if (const std::optional<std::string> text = ReadLearnt(recognition::kBetSet, region, false))
        return NumberOfLearnt(*text);
    if (betColours_.text.empty())
        return 0;
    return recognition::ParseNumber(
        ReadFieldText(recognition::kBetSet, betColours_, betColours_.text.front(), region));
}

int32_t GameScreen::ReadCoins() {
    if (const std::optional<std::string> text =
            ReadLearnt(recognition::kCoinSet, AtOrigin(layout::kCoinBox), false))
        return NumberOfLearnt(*text);
    if (coinColours_.text.empty())
        return 0;
    return recognition::ParseNumber(ReadFieldText(recognition::kCoinSet, coinColours_,
                                                  coinColours_.text.front(),
                                                  AtOrigin(layout::kCoinBox, Element::CoinField)));
}

}  // namespace vw::screen
