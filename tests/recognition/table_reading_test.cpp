// The practice table's hand screen read back through TextRecog with the built-in glyph table,
// the way the screen reader reads it: every rank and suit in each of the five card places,
// every bet amount and a table of coin balances, also with the page's colour noise.
#include <gtest/gtest.h>

#include "recognition/builtin_glyph_table.h"
#include "recognition/glyph_sets.h"
#include "recognition/glyph_table_loader.h"
#include "recognition/text_recog.h"
#include "table/bet_levels.h"
#include "table/layout.h"
#include "table/page.h"
#include "table/painter.h"
#include "table/template_catalogue.h"

namespace vw::recognition {
namespace {

constexpr Colour kBlack = 0x000000;
constexpr Colour kWhite = 0xFFFFFF;
constexpr Colour kRankRed = 0x0201FD;
constexpr Colour kSuitRed = 0x0000FE;
constexpr Colour kCoinYellow = 0x20EDFF;

Rect Offset(Rect r, Point o) {
    return {r.left + o.x, r.top + o.y, r.right + o.x, r.bottom + o.y};
}

// The hand screen as a window: the game drawn on the page, with or without noise.
class TableReadingTest : public testing::TestWithParam<int32_t> {
  protected:
    TableReadingTest()
        : table_(*ParseCompleteGlyphTable(BuiltinGlyphTableText()).table),
          recog_(table_, [this](WindowId, const Rect& r) { return window_.Crop(r); }) {}

    void Show(const table::TableView& v) {
        table::PageOptions options;
        options.noise = GetParam();
        options.gamePosition = {37, 81};
        table::Page page(options);
        window_ = page.Render(table::PaintGame(v), 1000, 800);
        origin_ = page.GameToWindow(table::layout::OriginInFrame(table::Screen::Hand));
    }

    std::string Read(int32_t set, Rect box, Colour text, Colour background, int32_t tolerance) {
        recog_.Bind(1, set);
        const Rect r = Offset(box, origin_);
        return recog_.ReadText(r.left, r.top, r.right, r.bottom, text, background, tolerance, 1,
                               true);
    }
    // Black first, then red, as the card reader does.
    std::string ReadCard(int32_t set, Rect box, Colour red, int32_t tolerance) {
        const std::string black = Read(set, box, kBlack, kWhite, tolerance);
        return black.empty() ? Read(set, box, red, kWhite, tolerance) : black;
    }

    GlyphTable table_;
    Bitmap window_;
    Point origin_;
    TextRecog recog_;
};

TEST_P(TableReadingTest, EveryRankAndSuitInEveryCardPlace) {
    static constexpr char kRanks[] = "23456789TJQKA";
    for (int32_t rank = 2; rank <= 14; ++rank) {
        for (int32_t suit = 1; suit <= 4; ++suit) {
            table::TableView v = table::SampleView(table::Screen::Hand, 0);
            for (int32_t i = 0; i < 5; ++i)
                v.cards[static_cast<size_t>(i)] = {static_cast<int8_t>(rank),
                                                   static_cast<table::Suit>(suit)};
            v.held = {rank % 2 == 0, false, true, false, rank % 3 == 0};
            Show(v);
            for (int32_t i = 0; i < 5; ++i) {
                const int32_t cx = -333 + 150 * i;
                const int32_t s = i >= 2 ? 1 : 0;
                SCOPED_TRACE(testing::Message()
                             << "rank " << rank << " suit " << suit << " card " << i);
                EXPECT_EQ(ReadCard(kRankSet, {cx - 34 + s, 97, cx + s, 129}, kRankRed, 50),
                          std::string(1, kRanks[rank - 2]));
                EXPECT_EQ(ReadCard(kSuitSet, {cx - 34 + s, 129, cx + s, 171}, kSuitRed, 25),
                          std::to_string(suit));
            }
        }
    }
}

TEST_P(TableReadingTest, EveryBetAmountAndCoinBalances) {
    table::TableView v = table::SampleView(table::Screen::Hand, 0);
    for (int32_t bet : table::kBetLevels) {
        v.bet = bet;
        Show(v);
        EXPECT_EQ(Read(kBetSet, {-139, 461, -60, 478}, kWhite, kBlack, 25), std::to_string(bet));
    }
    for (int32_t coins : {0, 7, 95, 1250, 86420, 1234567890, 2147483647}) {
        v.coins = coins;
        Show(v);
        EXPECT_EQ(Read(kCoinSet, {-288, 5, -152, 44}, kCoinYellow, kBlack, 75),
                  std::to_string(coins));
    }
}

INSTANTIATE_TEST_SUITE_P(Noise, TableReadingTest, testing::Values(0, 5),
                         [](const testing::TestParamInfo<int32_t>& i) {
                             return "noise" + std::to_string(i.param);
                         });

}  // namespace
}  // namespace vw::recognition
