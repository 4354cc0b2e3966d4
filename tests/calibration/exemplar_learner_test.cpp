// Learning a calibrated set's fields as pictures, in a real-artwork look: what the hands show
// reads back, what they never show fails (ranks, suits) or reads as unknown (digits), and a
// sample the other shots read otherwise, or a card shot before it was turned, stops the set
// with the shot named.
#include "calibration/exemplar_learner.h"

#include <gtest/gtest.h>

#include "calibration/field_reader.h"
#include "painted_shots.h"
#include "recognition/glyph_sets.h"
#include "screen/probe_table.h"
#include "screen/reading_layout.h"

namespace vw::calibration {
namespace {

using testing::ShotSpec;
namespace layout = screen::layout;

constexpr Point kCorner{37, 91};

ShotSpec Hand(const char* file, const char* cards, int32_t bet, int32_t coins) {
    ShotSpec s;
    s.kind = ShotKind::HandOver;
    s.file = file;
    s.cards = cards;
    s.bet = bet;
    s.coins = coins;
    return s;
}

// Three hands that show every rank and suit; the counters show the digits 0 to 5 only.
std::vector<ShotSpec> EveryCard() {
    return {Hand("a.png", "2C 3D 4H 5S 6C", 25, 1234), Hand("b.png", "7D 8H 9S TC JD", 50, 3021),
            Hand("c.png", "QH KS AC 2D 3H", 10, 5430)};
}

struct Learnt {
    std::vector<Shot> shots;
    std::vector<PlacedShot> placed;
    CalibratedSet set;
    CalibrationReport report;
    bool ok = false;
};

Learnt LearnFrom(const std::vector<ShotSpec>& specs, const std::vector<table::TableView>& views) {
    Learnt l;
    const table::TableStyle* look = testing::LoadLook("anglo");
    for (size_t i = 0; i < specs.size(); ++i)
        l.shots.push_back({testing::LabelOf(specs[i]),
                           testing::OnPage(table::PaintGame(views[i], look), kCorner)});
    l.placed = testing::PlaceAll(l.shots, kCorner);
    l.ok = LearnExemplars(l.placed, &l.set, &l.report);
    return l;
}

Learnt LearnFrom(const std::vector<ShotSpec>& specs) {
    std::vector<table::TableView> views;
    for (const ShotSpec& s : specs)
        views.push_back(testing::ViewOf(s));
    return LearnFrom(specs, views);
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines)
        out += l + "\n";
    return out;
}

TEST(ExemplarLearnerTest, ReadsBackWhatItLearntAndUnshownDigitsAsUnknown) {
    const Learnt l = LearnFrom(EveryCard());
    ASSERT_TRUE(l.ok) << Joined(l.report.problems);
    ASSERT_TRUE(l.set.learnt);
    EXPECT_EQ(l.set.learnt->Find(recognition::kCoinSet)->unknown, "6789");
    EXPECT_NE(Joined(l.report.missing).find("coin digits 6, 7, 8, 9"), std::string::npos)
        << Joined(l.report.missing);
    // Every rank but the 4 to 6 and the jack to ace shows in one shot only.
    EXPECT_NE(Joined(l.report.notes).find("checked only on that shot"), std::string::npos);

    const table::TableStyle* look = testing::LoadLook("anglo");
    const ShotSpec other = Hand("d.png", "AD KC 2H 9C TS", 50, 1078);
    const Shot shot{testing::LabelOf(other),
                    testing::OnPage(table::PaintGame(testing::ViewOf(other), look), kCorner)};
    const Point origin = testing::OriginOf(shot.label, kCorner);
    for (int32_t i = 0; i < layout::kCardCount; ++i) {
        const layout::CardBoxes boxes = layout::CardBoxesOf(i);
        const LabelledCard& card = shot.label.cards[static_cast<size_t>(i)];
        EXPECT_EQ(ReadLearntField(shot.picture, screen::Offset(boxes.rank, origin), FieldKind::Rank,
                                  *l.set.learnt)
                      .value,
                  card.rank);
        EXPECT_EQ(ReadLearntField(shot.picture, screen::Offset(boxes.suit, origin), FieldKind::Suit,
                                  *l.set.learnt)
                      .value,
                  card.suit);
    }
    EXPECT_EQ(ReadLearntField(shot.picture, screen::Offset(layout::kBetBox, origin), FieldKind::Bet,
                              *l.set.learnt)
                  .value,
              50);
    // 1078: the 7 and the 8 were never shown, so the balance is not read at all.
    const FieldRead coins = ReadLearntField(shot.picture, screen::Offset(layout::kCoinBox, origin),
                                            FieldKind::Coins, *l.set.learnt);
    EXPECT_EQ(coins.text, "10??");
    EXPECT_EQ(coins.value, 0);
}

TEST(ExemplarLearnerTest, ARankOrSuitNoShotShowsFailsNamingIt) {
    std::vector<ShotSpec> specs = EveryCard();
    specs.pop_back();
    const Learnt l = LearnFrom(specs);
    EXPECT_FALSE(l.ok);
    const std::string problems = Joined(l.report.problems);
    EXPECT_NE(problems.find("no shot shows the ranks queen, king, ace"), std::string::npos)
        << problems;
}

TEST(ExemplarLearnerTest, ASampleTheOtherShotsReadOtherwiseIsNamed) {
    std::vector<ShotSpec> specs = EveryCard();
    specs.push_back(Hand("d.png", "8C 4D 5H 6S 9D", 25, 1234));
    std::vector<table::TableView> views;
    for (const ShotSpec& s : specs)
        views.push_back(testing::ViewOf(s));
    // The label says 8 of clubs for a card that shows the 7 of clubs.
    ASSERT_TRUE(table::ParseCard("7C", &views.back().cards[0]));
    const Learnt l = LearnFrom(specs, views);
    EXPECT_FALSE(l.ok);
    const std::string problems = Joined(l.report.problems);
    EXPECT_NE(problems.find("d.png, card 1's rank: the other shots read it as 7, labelled 8"),
              std::string::npos)
        << problems;
}

TEST(ExemplarLearnerTest, AShotTakenWhileTheCardsWereTurningIsRefusedNamingIt) {
    std::vector<ShotSpec> specs = EveryCard();
    specs.push_back(Hand("turning.png", "KD 4C 8S JH AS", 25, 1234));
    std::vector<table::TableView> views;
    for (const ShotSpec& s : specs)
        views.push_back(testing::ViewOf(s));
    views.back().turning = {false, false, true, true, true};
    const Learnt l = LearnFrom(specs, views);
    EXPECT_FALSE(l.ok);
    const std::string problems = Joined(l.report.problems);
    EXPECT_NE(problems.find("turning.png, card 4's rank looks the same as turning.png, card 3's"),
              std::string::npos)
        << problems;
}

}  // namespace
}  // namespace vw::calibration
