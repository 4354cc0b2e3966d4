// Reading with learnt pictures: a box is told by its shape whatever its colours, anything that
// is not clearly one learnt character reads '?', counters are cut by their own contrast even
// on a shaded panel, and the learnt glyphs' text form and loader refuse what they cannot use.
#include "recognition/learnt_reader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "recognition/glyph_sets.h"

namespace vw::recognition {
namespace {

constexpr Colour kWhite = MakeColour(255, 255, 255);
constexpr Colour kBlack = MakeColour(0, 0, 0);
constexpr Colour kYellow = MakeColour(230, 200, 20);

// A 20 x 24 box on `paper` with shape 'I' (a tall bar), 'L' (a bar and a foot) or 'O' (a
// ring), drawn in `ink` and moved by `dx`.
Bitmap Box(char shape, Colour ink, Colour paper = kWhite, int32_t dx = 0) {
    Bitmap b(20, 24, paper);
    switch (shape) {
        case 'I':
            b.FillRect({8 + dx, 4, 11 + dx, 19}, ink);
            break;
        case 'L':
            b.FillRect({5 + dx, 4, 8 + dx, 19}, ink);
            b.FillRect({5 + dx, 16, 15 + dx, 19}, ink);
            break;
        case 'O':
            b.FillRect({5 + dx, 4, 14 + dx, 19}, ink);
            b.FillRect({8 + dx, 7, 11 + dx, 16}, paper);
            break;
        default:
            break;
    }
    return b;
}

LearntGlyphSet Learnt(std::initializer_list<char> shapes) {
    LearntGlyphSet set;
    for (const char c : shapes)
        set.exemplars.push_back(InkPicture(Box(c, kBlack), c));
    return set;
}

TEST(LearntBoxTest, TellsShapesWhateverTheirColoursAndPlace) {
    const LearntGlyphSet set = Learnt({'I', 'L'});
    const struct {
        Bitmap box;
        char read;
    } cases[] = {
        {Box('I', kBlack), 'I'},
        {Box('L', kYellow), 'L'},                        // pale ink, as a four-colour deck's
        {Box('I', kWhite, MakeColour(0, 90, 40)), 'I'},  // light on dark
        {Box('L', kBlack, kWhite, 1), 'L'},              // a pixel off
        {Box('O', kBlack), '?'},                         // never learnt
        {Box(' ', kBlack), '?'},                         // a blank box
        {Box('I', kBlack, kWhite, 6), '?'},              // too far off to be sure
    };
    for (const auto& c : cases)
        EXPECT_EQ(MatchBox(set, c.box).character, c.read) << c.read;
}

TEST(LearntBoxTest, TwoCharactersAlikeAreNotGuessedBetween) {
    // The same picture learnt as two characters: the best cannot beat the next by a margin.
    LearntGlyphSet set = Learnt({'I'});
    set.exemplars.push_back(InkPicture(Box('I', kBlack), 'L'));
    const GlyphMatch m = MatchBox(set, Box('I', kBlack));
    EXPECT_EQ(m.character, '?');
    EXPECT_LT(m.distance, 0.01);
    // The program's reader gives the same answers as the free function.
    const LearntReader reader(LearntGlyphs{{{kRankSet, Learnt({'I', 'L'})}}});
    EXPECT_EQ(reader.ReadBox(kRankSet, Box('L', kYellow)).character, 'L');
    EXPECT_EQ(reader.ReadBox(kSuitSet, Box('L', kYellow)).character, '?');
}

// A counter field on a panel shaded from light at the top to dark at the bottom, with bars of
// the given heights as its glyphs, a blank column between each.
Bitmap Counter(const std::vector<int32_t>& heights, Colour ink) {
    Bitmap b(12 + 6 * static_cast<int32_t>(heights.size()), 20);
    for (int32_t y = 0; y < b.Height(); ++y) {
        const uint8_t v = static_cast<uint8_t>(120 - 5 * y);
        b.FillRect({0, y, b.Width() - 1, y}, MakeColour(v, v, v));
    }
    for (size_t i = 0; i < heights.size(); ++i) {
        const int32_t left = 6 + 6 * static_cast<int32_t>(i);
        b.FillRect({left, 16 - heights[i], left + 3, 16}, ink);
    }
    return b;
}

TEST(LearntDigitsTest, CutByTheFieldsOwnContrastAndUnknownGlyphsReadAsQuestionMarks) {
    const std::vector<Exemplar> cut = CutByContrast(Counter({4, 10, 6}, kYellow));
    ASSERT_EQ(cut.size(), 3u);
    EXPECT_EQ(cut[1].width, 4);
    EXPECT_EQ(cut[1].height, 11);
    LearntGlyphSet set;
    for (const auto& [height, c] : {std::pair{4, '1'}, {10, '2'}}) {
        Exemplar e = CutByContrast(Counter({height}, kYellow)).at(0);
        e.character = c;
        set.exemplars.push_back(e);
    }
    set.unknown = "3";
    EXPECT_EQ(ReadLearntDigits(set, Counter({10, 4, 4}, kYellow)), "211");
    // A glyph like no learnt digit is '?', not the nearest digit.
    EXPECT_EQ(ReadLearntDigits(set, Counter({4, 7}, kYellow)), "1?");
    // A field without contrast holds no glyphs.
    EXPECT_EQ(ReadLearntDigits(set, Counter({}, kYellow)), "");
}

TEST(LearntGlyphsTextTest, RoundTripsAndNamesTheLineOfAFault) {
    LearntGlyphs glyphs{{{kRankSet, Learnt({'2', 'K'})}, {kCoinSet, {{}, "79"}}}};
    glyphs.sets[kCoinSet].exemplars.push_back({'0', 2, 1, {0, 255}});
    const std::string text = FormatLearntGlyphs(glyphs);
    std::string error;
    const std::optional<LearntGlyphs> back = ParseLearntGlyphs(text, &error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(*back, glyphs);
    EXPECT_EQ(FormatLearntGlyphs(*back), text);

    const struct {
        const char* text;
        const char* error;
    } bad[] = {
        {"set 1999\n", "line 1: set needs"},
        {"set 2006\nset 2006\n", "line 2: set 2006 comes twice"},
        {"exemplar 2 1 1\n00\n", "line 1: an exemplar needs a set"},
        {"set 2006\nexemplar Z 1 1\n00\n", "line 2: exemplar needs a character"},
        {"set 2006\nexemplar 2 0 1\n", "line 2: an exemplar is 1 to 512"},
        {"set 2006\nexemplar 2 2 1\n0g00\n", "line 3: a row holds"},
        {"set 2006\nexemplar 2 2 1\n00\n", "line 3: a row of 2 pixels needs 4"},
        {"set 2006\nexemplar 2 1 2\n00\n", "line 4: the last exemplar lacks rows"},
        {"set 2005\nunknown 7x\n", "line 2: 'x' is no character"},
        {"colour red\n", "line 1: unknown key colour"},
    };
    for (const auto& b : bad) {
        error.clear();
        EXPECT_FALSE(ParseLearntGlyphs(b.text, &error)) << b.text;
        EXPECT_EQ(error.rfind(b.error, 0), 0u) << error;
    }
}

TEST(LearntGlyphsLoaderTest, OnlyAManifestAskingForItLoadsTheFile) {
    const std::filesystem::path folder =
        std::filesystem::path(::testing::TempDir()) / "learnt-loader";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const auto write = [&](const char* name, const std::string& text) {
        std::ofstream(folder / name, std::ios::binary) << text;
    };
    const LearntGlyphs glyphs{{{kSuitSet, Learnt({'1'})}}};
    write("learnt.txt", FormatLearntGlyphs(glyphs));
    EXPECT_FALSE(LoadLearntGlyphs(folder).glyphs);  // no manifest: read the exact way
    write("manifest.txt", "date x\nscale 1\n");
    EXPECT_FALSE(LoadLearntGlyphs(folder).glyphs);
    write("manifest.txt", "date x\nscale 1\nreading learnt\n");
    const LoadedLearntGlyphs loaded = LoadLearntGlyphs(folder);
    ASSERT_TRUE(loaded.glyphs) << loaded.problem;
    EXPECT_EQ(*loaded.glyphs, glyphs);
    write("learnt.txt", "set 2014\nexemplar 1 1 1\n");
    const LoadedLearntGlyphs broken = LoadLearntGlyphs(folder);
    EXPECT_FALSE(broken.glyphs);
    EXPECT_NE(broken.problem.find("learnt.txt: line 3"), std::string::npos) << broken.problem;
    std::filesystem::remove(folder / "learnt.txt");
    EXPECT_NE(LoadLearntGlyphs(folder).problem.find("learnt.txt"), std::string::npos);
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace vw::recognition
