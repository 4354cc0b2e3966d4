// The labels file: what a user writes is read into labels, every fault is named with its line,
// file names never leave the labels file's folder, and the text written back reads the same.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "calibration/labels_file.h"
#include "platform/temp_folder.h"

namespace vw::calibration {
namespace {

// Seven lines that vary what the parser must accept: a comment, a blank line, a mark ahead of the
// shot it names, a CRLF ending, leading spaces and a tab, and a last line with no newline. Tests
// below rely on the shot order, the count of four and the line numbers, so an inserted line or
// shot shifts them.
constexpr const char* kGoodLabels =
    "# shots of the game\n"
    "mark welcome.png 412 233\n"
    "\n"
    "welcome.png welcome\n"
    "dealt.png hand-dealt cards=AS,TH,QD,7C,2S held=10100 bet=25 coins=12345 refill\r\n"
    "  over.png\thand-over low-stakes coins=12370 bet=25 cards=AS,3C,QD,QH,2S\n"
    "rank.png rank";

TEST(LabelsFile, ReadsEveryKindOfLine) {
    std::string error;
    const std::optional<Labels> labels = ParseLabels(kGoodLabels, &error);
    ASSERT_TRUE(labels) << error;
    ASSERT_TRUE(labels->mark);
    EXPECT_EQ(labels->mark->file, "welcome.png");
    EXPECT_EQ(labels->mark->corner, (Point{412, 233}));
    // Two numbers give a corner only, so the far corner stays unset.
    EXPECT_FALSE(labels->mark->farCorner);
    // The comment, blank and mark lines add no shots, which leaves four. The assertion stops the
    // test before the indexing below could run past the end.
    ASSERT_EQ(labels->shots.size(), 4u);

    const ShotLabel& dealt = labels->shots[1];
    EXPECT_EQ(dealt.file, "dealt.png");
    EXPECT_EQ(dealt.kind, ShotKind::HandDealt);
    // Lines count from 1 and include those without a shot: comment 1, mark 2, blank 3, welcome 4,
    // dealt 5.
    EXPECT_EQ(dealt.line, 5);
    // Each card is its rank, then its suit. Ace is 14, Q 12 and T 10; clubs are 1, spades 2,
    // hearts 3 and diamonds 4, so AS reads as {14, 2} and 7C as {7, 1}.
    const std::vector<LabelledCard> cards = {{14, 2}, {10, 3}, {12, 4}, {7, 1}, {2, 2}};
    EXPECT_EQ(dealt.cards, cards);
    // The digits of held=10100 go left to right with the cards, so the first and third, AS and QD,
    // are held.
    EXPECT_EQ(dealt.held, (std::array<bool, 5>{true, false, true, false, false}));
    EXPECT_EQ(dealt.bet, 25);
    EXPECT_EQ(dealt.coins, 12345);
    // This word stands right before the CRLF, so it is recognised only if the carriage return is
    // not taken as part of it.
    EXPECT_TRUE(dealt.refill);
    EXPECT_FALSE(dealt.lowStakes);

    const ShotLabel& over = labels->shots[2];
    EXPECT_EQ(over.kind, ShotKind::HandOver);
    // This line gives coins, bet and cards in the reverse of the order used for dealt.png; the
    // order of the words must not matter.
    EXPECT_EQ(over.cards[1], (LabelledCard{3, 1}));
    // Without held= no card counts as held.
    EXPECT_EQ(over.held, (std::array<bool, 5>{}));
    EXPECT_EQ(over.coins, 12370);
    EXPECT_TRUE(over.lowStakes);
    EXPECT_FALSE(over.refill);

    EXPECT_EQ(labels->shots[3].kind, ShotKind::Rank);
    // A bet that was not given stays unset, which differs from a bet of 0.
    EXPECT_FALSE(labels->shots[3].bet);
}

// Here the mark follows the shot it names, the other way round from kGoodLabels, so both orders
// must parse.
TEST(LabelsFile, ARectangleMarkKeepsBothCorners) {
    std::string error;
    const std::optional<Labels> labels =
        ParseLabels("a.png welcome\nmark a.png 10 20 809 619\n", &error);
    ASSERT_TRUE(labels) << error;
    EXPECT_EQ(labels->mark->corner, (Point{10, 20}));
    // Both corners are pixels inside the rectangle: 10 to 809 is 800 wide and 20 to 619 is 600
    // high.
    EXPECT_EQ(labels->mark->farCorner, (Point{809, 619}));
}

TEST(LabelsFile, FormattedLabelsReadBackTheSame) {
    std::string error;
    Labels labels = *ParseLabels(kGoodLabels, &error);
    // kGoodLabels has a mark with one corner only, so the far corner is added to take the
    // rectangle form through the round trip too. It is 799 right of and 599 below 412, 233.
    labels.mark->farCorner = Point{1211, 832};
    const std::string text = FormatLabels(labels);
    const std::optional<Labels> again = ParseLabels(text, &error);
    ASSERT_TRUE(again) << error << "\n" << text;
    // Formatting must settle after one pass. The comparison is with the formatted text, not with
    // kGoodLabels, whose spacing and word order are free.
    EXPECT_EQ(FormatLabels(*again), text);
    ASSERT_EQ(again->shots.size(), labels.shots.size());
    for (size_t i = 0; i < labels.shots.size(); ++i) {
        const ShotLabel& a = labels.shots[i];
        // The line field is left out of the comparison because it tells where a shot stands in the
        // text, not what its label says.
        const ShotLabel& b = again->shots[i];
        EXPECT_EQ(a.file, b.file);
        EXPECT_EQ(a.kind, b.kind);
        EXPECT_EQ(a.cards, b.cards);
        EXPECT_EQ(a.held, b.held);
        EXPECT_EQ(a.bet, b.bet);
        EXPECT_EQ(a.coins, b.coins);
        EXPECT_EQ(a.refill, b.refill);
        EXPECT_EQ(a.lowStakes, b.lowStakes);
    }
    EXPECT_EQ(again->mark->farCorner, labels.mark->farCorner);
}

// One text that must be refused, and the message expected for it. The match is exact, so rewording
// a message or adding a shot kind or keyword means editing the rows that quote it.
struct BadLabels {
    const char* text;
    const char* error;  // the whole message
};

class LabelsFault : public ::testing::TestWithParam<BadLabels> {};

TEST_P(LabelsFault, IsNamedWithItsLine) {
    std::string error;
    EXPECT_FALSE(ParseLabels(GetParam().text, &error));
    EXPECT_EQ(error, GetParam().error);
}

// Some rows also fix which fault wins: ../secret.png is refused for its leading dot before its
// folder part, and mark a/b.png for its name before the lack of a shot line. A fault between two
// lines is reported on the later one, as with a.png labelled twice. A mark's missing shot is
// reported on the mark's own line.
INSTANTIATE_TEST_SUITE_P(
    Faults, LabelsFault,
    ::testing::Values(
        BadLabels{"a.png welcome\n\n# x\nb.png hand-dealt cards=AS,TH,QD,7C\n",
                  "line 4: cards= needs five cards like AS,TH,QD,7C,2S"},
        BadLabels{"b.png hand-over cards=AS,TH,QD,7C,2X\n",
                  "line 1: cards= needs five cards like AS,TH,QD,7C,2S"},
        BadLabels{"b.png hand-over cards=AS,TH,QD,7C,2S,\n",
                  "line 1: cards= needs five cards like AS,TH,QD,7C,2S"},
        BadLabels{"b.png hand-over cards=as,th,qd,7c,2s\n",
                  "line 1: cards= needs five cards like AS,TH,QD,7C,2S"},
        BadLabels{"b.png hand-over cards=AS,TH,AS,7C,2S\n", "line 1: cards= names AS twice"},
        BadLabels{"b.png hand-dealt held=10100\n",
                  "line 1: hand-dealt shot b.png needs cards= with its five cards like "
                  "AS,TH,QD,7C,2S"},
        BadLabels{"w.png welcome cards=AS,TH,QD,7C,2S\n",
                  "line 1: cards= belongs to hand shots only, not to welcome"},
        BadLabels{"w.png pick refill\n", "line 1: refill belongs to hand shots only, not to pick"},
        BadLabels{"b.png hand-dealt cards=AS,TH,QD,7C,2S held=1010\n",
                  "line 1: held= needs five digits 0 or 1 like 10100"},
        BadLabels{"b.png hand-dealt cards=AS,TH,QD,7C,2S bet=-5\n",
                  "line 1: bet= needs a whole number like 25"},
        BadLabels{"b.png hand-dealt cards=AS,TH,QD,7C,2S coins=99999999999\n",
                  "line 1: coins= needs a whole number like 12345"},
        BadLabels{"b.png hand-dealt cards=AS,TH,QD,7C,2S bet=5 bet=10\n",
                  "line 1: bet= is given twice"},
        BadLabels{"b.png hand-dealt cards=AS,TH,QD,7C,2S shiny\n",
                  "line 1: unknown word shiny (known: cards=, held=, bet=, coins=, refill, "
                  "low-stakes)"},
        BadLabels{"b.png lobby\n",
                  "line 1: unknown shot kind lobby (known: welcome, hand-dealt, hand-over, pick, "
                  "pick-done, out-of-coins, four-way, spots, spots-wide, play-again, popup, "
                  "rank)"},
        BadLabels{"b.png\n",
                  "line 1: b.png needs a shot kind (welcome, hand-dealt, hand-over, pick, "
                  "pick-done, out-of-coins, four-way, spots, spots-wide, play-again, popup, "
                  "rank)"},
        BadLabels{"a.png welcome\na.png rank\n", "line 2: a.png is already labelled on line 1"},
        // File names stay inside the labels file's folder.
        BadLabels{"../secret.png welcome\n", "line 1: the file name ../secret.png starts with '.'"},
        BadLabels{"shots/a.png welcome\n",
                  "line 1: the file name shots/a.png has a folder part; shots lie beside the "
                  "labels file"},
        BadLabels{"/etc/a.png welcome\n",
                  "line 1: the file name /etc/a.png has a folder part; shots lie beside the "
                  "labels file"},
        BadLabels{"..\\a.png welcome\n", "line 1: the file name ..\\a.png starts with '.'"},
        BadLabels{"c:\\a.png welcome\n",
                  "line 1: the file name c:\\a.png has a folder part; shots lie beside the "
                  "labels file"},
        BadLabels{".hidden.png welcome\n", "line 1: the file name .hidden.png starts with '.'"},
        BadLabels{"mark a/b.png 1 2\n",
                  "line 1: the file name a/b.png has a folder part; shots lie beside the "
                  "labels file"},
        // Marks.
        BadLabels{"mark a.png 1 2\na.png welcome\nmark a.png 3 4\n",
                  "line 3: a second mark; the game is marked once, on line 1"},
        BadLabels{"a.png welcome\nmark b.png 1 2\n",
                  "line 2: the mark names b.png, which no shot line labels"},
        BadLabels{"a.png welcome\nmark a.png 1\n",
                  "line 2: mark needs a file and the corner X Y, or a rectangle X1 Y1 X2 Y2"},
        BadLabels{"a.png welcome\nmark a.png 1 -2\n",
                  "line 2: mark needs whole pixel numbers, not -2"},
        BadLabels{"a.png welcome\nmark a.png 500 500 100 700\n",
                  "line 2: the mark's rectangle must go from its top-left to its bottom-right "
                  "corner"}));

TEST(LabelsFile, ReadsAFileAndRefusesWhatIsNoLabelsFile) {
    platform::TempFolder folder("vw-labels");
    ASSERT_FALSE(folder.path().empty()) << folder.error();
    const auto file = folder.path() / "labels.txt";
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before it is read.
    std::ofstream(file) << kGoodLabels;
    std::string error;
    const std::optional<Labels> labels = ReadLabelsFile(file, &error);
    ASSERT_TRUE(labels) << error;
    EXPECT_EQ(labels->shots.size(), 4u);

    EXPECT_FALSE(ReadLabelsFile(folder.path(), &error));
    EXPECT_EQ(error, "it is a folder, not a file");
    EXPECT_FALSE(ReadLabelsFile(folder.path() / "missing.txt", &error));
    EXPECT_FALSE(error.empty());
    const auto big = folder.path() / "big.txt";
    // 1048577 bytes, one more than 1 MiB. The text is a single long comment, so the message
    // checked below shows that the size was the reason for refusing it.
    std::ofstream(big) << std::string((1u << 20) + 1, '#');
    EXPECT_FALSE(ReadLabelsFile(big, &error));
    EXPECT_EQ(error, "it is larger than a labels file may be");
    std::ofstream(file) << "a.png welcome\nb.png nothing\n";
    EXPECT_FALSE(ReadLabelsFile(file, &error));
    // Only the start is compared, since the list of known kinds that follows is already matched in
    // full by the fault table.
    EXPECT_TRUE(error.starts_with("line 2: unknown shot kind nothing")) << error;
}

}  // namespace
}  // namespace vw::calibration
