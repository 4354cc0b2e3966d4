// Learning the text fields from labelled hand shots in a real-artwork look: the fixed colours
// and built-in glyphs read none of them, the learnt ones read every labelled field back, the
// same shots learn the same bytes, and labels that disagree with the pictures are problems that
// name the shots.
#include "calibration/glyph_learner.h"

#include <gtest/gtest.h>

#include "calibration/colour_learner.h"
#include "calibration/field_reader.h"
#include "painted_shots.h"
#include "recognition/builtin_glyph_table.h"
#include "recognition/field_colours_file.h"
#include "recognition/glyph_sets.h"
#include "recognition/glyph_table_loader.h"
#include "screen/probe_table.h"
#include "screen/reading_layout.h"

namespace vw::calibration {
namespace {

using testing::ShotSpec;
namespace layout = screen::layout;

constexpr Point kCorner{37, 91};

const recognition::GlyphTable& BuiltIn() {
    static const recognition::GlyphTable table =
        *recognition::ParseCompleteGlyphTable(recognition::BuiltinGlyphTableText()).table;
    return table;
}

ShotSpec Hand(ShotKind kind, const char* file, const char* cards, int32_t bet, int32_t coins) {
    ShotSpec s;
    s.kind = kind;
    s.file = file;
    s.cards = cards;
    s.bet = bet;
    s.coins = coins;
    return s;
}

// Every rank and suit in both colours, tens among them, and every digit of the coins.
std::vector<ShotSpec> HandSpecs() {
    return {Hand(ShotKind::HandDealt, "dealt.png", "AS TH QD 7C 2S", 25, 12345),
            Hand(ShotKind::HandDealt, "dealt-2.png", "3H 4D 5C 6S 8H", 40, 67890),
            Hand(ShotKind::HandOver, "over.png", "9D JC KH 2D TS", 150, 4),
            Hand(ShotKind::HandOver, "over-2.png", "TC 9S 5H KS 8D", 85, 1070)};
}

// Reads every labelled field of the shots with a table and colours: "file: what read x,
// labelled y" for each that does not read as labelled.
std::vector<std::string> Misreads(const std::vector<PlacedShot>& placed,
                                  const recognition::GlyphTable& glyphs,
                                  const recognition::FieldColourTable& colours) {
    std::vector<std::string> out;
    auto check = [&](const PlacedShot& p, FieldKind kind, const Rect& box, int32_t want,
                     const std::string& what) {
        const FieldRead read =
            ReadField(p.shot->picture, screen::Offset(box, p.origin), kind, glyphs,
                      recognition::FieldColoursIn(&colours, GlyphSetOf(kind)));
        if (read.value != want)
            out.push_back(p.shot->label.file + ": " + what + " read " + std::to_string(read.value) +
                          " (\"" + read.text + "\"), labelled " + std::to_string(want));
    };
    for (const PlacedShot& p : placed) {
        const ShotLabel& label = p.shot->label;
        for (int32_t i = 0; i < layout::kCardCount; ++i) {
            const LabelledCard& c = label.cards[static_cast<size_t>(i)];
            check(p, FieldKind::Rank, layout::CardBoxesOf(i).rank, c.rank,
                  "card " + std::to_string(i) + " rank");
            check(p, FieldKind::Suit, layout::CardBoxesOf(i).suit, c.suit,
                  "card " + std::to_string(i) + " suit");
        }
        check(p, FieldKind::Bet, layout::kBetBox, *label.bet, "bet");
        check(p, FieldKind::Coins, layout::kCoinBox, *label.coins, "coins");
    }
    return out;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string s;
    for (const std::string& l : lines)
        s += l + "\n";
    return s;
}

class GlyphLearnerTest : public ::testing::TestWithParam<std::string> {
  protected:
    void SetUp() override {
        shots = testing::PaintShots(HandSpecs(), testing::LoadLook(GetParam()), kCorner);
        placed = testing::PlaceAll(shots, kCorner);
    }

    std::vector<Shot> shots;
    std::vector<PlacedShot> placed;
};

TEST_P(GlyphLearnerTest, LearnsATableThatReadsEveryLabelledFieldBack) {
    // The built-in glyphs and fixed colours misread nearly all of the artwork's 48 fields.
    EXPECT_GT(Misreads(placed, BuiltIn(), recognition::FixedFieldColours()).size(), 40u);

    CalibratedSet set;
    CalibrationReport report;
    ASSERT_TRUE(LearnGlyphs(placed, BuiltIn(), &set, &report)) << Joined(report.problems);
    EXPECT_EQ(report.problems, std::vector<std::string>{});
    ASSERT_TRUE(set.glyphs);
    EXPECT_EQ(Misreads(placed, *set.glyphs, set.colours), std::vector<std::string>{});

    // Black cards' ink is tried before red cards'; the two inks are kept apart.
    for (const int32_t s : {recognition::kRankSet, recognition::kSuitSet}) {
        const recognition::FieldColours& c = set.colours.at(s);
        ASSERT_EQ(c.text.size(), 2u) << s;
        EXPECT_LT(RedOf(c.text[0]), 100) << s;
        EXPECT_GT(RedOf(c.text[1]), 150) << s;
        EXPECT_LT(GreenOf(c.text[1]), 100) << s;
        EXPECT_GT(c.tolerance, 0) << s;
        EXPECT_LT(c.tolerance * 2, ColourDistance(c.text[0], c.text[1])) << s;
    }
    // The labels never show a 3 or a 7 as a bet digit, so the bet's 7 is missing.
    EXPECT_NE(Joined(report.missing).find("bet digits 7 appear in no label"), std::string::npos)
        << Joined(report.missing);
}

TEST_P(GlyphLearnerTest, TheSameShotsLearnTheSameBytes) {
    CalibratedSet a, b;
    CalibrationReport ra, rb;
    ASSERT_TRUE(LearnGlyphs(placed, BuiltIn(), &a, &ra));
    ASSERT_TRUE(LearnGlyphs(placed, BuiltIn(), &b, &rb));
    EXPECT_EQ(FormatGlyphTable(*a.glyphs), FormatGlyphTable(*b.glyphs));
    EXPECT_EQ(recognition::FormatFieldColours(a.colours),
              recognition::FormatFieldColours(b.colours));
}

INSTANTIATE_TEST_SUITE_P(Looks, GlyphLearnerTest, ::testing::Values("anglo", "tango"));

TEST(GlyphLearnerLabels, LabelsThatDisagreeWithThePicturesAreProblemsNamingTheShots) {
    std::vector<ShotSpec> specs = HandSpecs();
    // The hand of dealt.png again, its ace of spades labelled as the king.
    specs.push_back(specs[0]);
    specs.back().file = "again.png";
    std::vector<Shot> shots = testing::PaintShots(specs, testing::LoadLook("anglo"), kCorner);
    shots.back().label.cards[0] = {13, 2};
    // The coins of over.png with a digit too many.
    shots[2].label.coins = 41;
    CalibratedSet set;
    CalibrationReport report;
    LearnGlyphs(testing::PlaceAll(shots, kCorner), BuiltIn(), &set, &report);
    EXPECT_EQ(
        report.problems,
        (std::vector<std::string>{
            "ranks: dealt.png, card 1's rank and again.png, card 1's rank show the same "
            "glyph, labelled 'A' and 'K'",
            "over.png, the coins: the picture cuts into 1 glyph(s), but the label 41 has 2"}));
}

TEST(GlyphLearnerLabels, SetsWithoutLabelsAreKeptFromTheBaseAndNamed) {
    std::vector<ShotSpec> specs = HandSpecs();
    std::vector<Shot> shots = testing::PaintShots(specs, testing::LoadLook("anglo"), kCorner);
    for (Shot& s : shots)
        s.label.coins.reset();
    CalibratedSet set;
    CalibrationReport report;
    ASSERT_TRUE(LearnGlyphs(testing::PlaceAll(shots, kCorner), BuiltIn(), &set, &report))
        << Joined(report.problems);
    const recognition::GlyphSet* coins = set.glyphs->FindSet(recognition::kCoinSet);
    const recognition::GlyphSet* builtIn = BuiltIn().FindSet(recognition::kCoinSet);
    ASSERT_NE(coins, nullptr);
    ASSERT_EQ(coins->templates.size(), builtIn->templates.size());
    for (size_t i = 0; i < coins->templates.size(); ++i)
        EXPECT_TRUE(std::ranges::equal(set.glyphs->Code(coins->templates[i]),
                                       BuiltIn().Code(builtIn->templates[i])));
    EXPECT_EQ(set.colours.at(recognition::kCoinSet),
              recognition::FieldColoursOf(recognition::kCoinSet));
    EXPECT_NE(Joined(report.missing).find("no hand shot labels the coin digits"), std::string::npos)
        << Joined(report.missing);
}

}  // namespace
}  // namespace vw::calibration
