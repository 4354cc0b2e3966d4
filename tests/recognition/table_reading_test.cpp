// The practice table's hand screen read back through TextRecog with the built-in glyph table,
// the way the screen reader reads it: every rank and suit in each of the five card places,
// every bet amount and a table of coin balances, also with the page's colour noise.
#include <gtest/gtest.h>

#include "recognition/builtin_glyph_table.h"
#include "recognition/field_colours.h"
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

    // Each text colour of the set in turn, as the screen reader does: the first read that
    // finds any glyph is the answer.
    std::string Read(int32_t set, Rect box) {
        recog_.Bind(1, set);
        const Rect r = Offset(box, origin_);
        const FieldColours colours = FieldColoursOf(set);
        std::string text;
        for (const Colour ink : colours.text) {
            text = recog_.ReadText(r.left, r.top, r.right, r.bottom, ink, colours.background,
                                   colours.tolerance, 1, true);
            if (!text.empty())
                break;
        }
        return text;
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
                EXPECT_EQ(Read(kRankSet, {cx - 34 + s, 97, cx + s, 129}),
                          std::string(1, kRanks[rank - 2]));
                EXPECT_EQ(Read(kSuitSet, {cx - 34 + s, 129, cx + s, 171}), std::to_string(suit));
            }
        }
    }
}

TEST_P(TableReadingTest, EveryBetAmountAndCoinBalances) {
    table::TableView v = table::SampleView(table::Screen::Hand, 0);
    for (int32_t bet : table::kBetLevels) {
        v.bet = bet;
        Show(v);
        EXPECT_EQ(Read(kBetSet, {-139, 461, -60, 478}), std::to_string(bet));
    }
    for (int32_t coins : {0, 7, 95, 1250, 86420, 1234567890, 2147483647}) {
        v.coins = coins;
        Show(v);
        EXPECT_EQ(Read(kCoinSet, {-288, 5, -152, 44}), std::to_string(coins));
    }
}

INSTANTIATE_TEST_SUITE_P(Noise, TableReadingTest, testing::Values(0, 5),
                         [](const testing::TestParamInfo<int32_t>& i) {
                             return "noise" + std::to_string(i.param);
                         });

}  // namespace
}  // namespace vw::recognition
