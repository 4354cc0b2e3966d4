/*
 * Checks the glyph table's number format in both directions and the errors for input that breaks
 * it. A set is a header of identifier, threshold and 0, then its glyphs, then 2000; a glyph is
 * rows of run lengths that each end in 0, closed by a negative entry naming its character. Parse
 * starts from text and FromEntries from the integers themselves, and a rejected input leaves the
 * result without a table but with a message.
 */
#include "recognition/glyph_table.h"

#include <gtest/gtest.h>

#include "glyph_pictures.h"

namespace vw::recognition {
namespace {

// Set 2005 with two glyphs: '0' (3 x 2) and '.' (3 x 1).
constexpr const char* kSmallTable =
    "# coins\n"
    "2005 67 0\n"
    "1 1 1 0   # a row\n"
    "3 0 -9999\n"
    "1 1 1 0 -46\n"
    "2000\n";

TEST(GlyphTableParseTest, ReadsSetsRecordsAndCharacters) {
    // The first glyph's rows are 1+1+1 and 3, both 3 pixels wide, and -9999 closes it as '0'. The
    // second has one row and is closed by -46, the negated character code of '.'.
    const GlyphTableResult r = GlyphTable::Parse(kSmallTable);
    ASSERT_TRUE(r.table) << r.error;
    ASSERT_EQ(r.table->Sets().size(), 1u);
    const GlyphSet& s = r.table->Sets()[0];
    EXPECT_EQ(s.id, 2005);
    EXPECT_EQ(s.threshold, 67);
    ASSERT_EQ(s.templates.size(), 2u);
    EXPECT_EQ(s.templates[0].character, '0');
    EXPECT_EQ(s.templates[0].width, 3);
    EXPECT_EQ(s.templates[0].height, 2);
    EXPECT_EQ(s.templates[1].character, '.');
    EXPECT_EQ(s.templates[1].height, 1);
    // A template's code includes its closing character entry, so -46 belongs to it as well as the
    // 0 that ends the row.
    EXPECT_EQ(std::vector<int32_t>(r.table->Code(s.templates[1]).begin(),
                                   r.table->Code(s.templates[1]).end()),
              (std::vector<int32_t>{1, 1, 1, 0, -46}));
    // Comparing addresses shows that FindSet points at the table's own set and not at a copy; an
    // absent identifier gives null.
    EXPECT_EQ(r.table->FindSet(2005), &s);
    EXPECT_EQ(r.table->FindSet(2014), nullptr);
    EXPECT_EQ(MissingGlyphSets(*r.table), "2014, 2004, 2006");
}

// The glyphs differ in width and height, and the T has a blank middle row that must survive the
// trip as a row of its own.
TEST(GlyphTableParseTest, FormattedTextReadsBackToTheSameEntries) {
    const GlyphTable t =
        test::TableOf({test::SetEntries(2014, 75, {test::Record({"..#..", ".###."}, '1')}),
                       test::SetEntries(2006, 75,
                                        {test::Record({"..#..", ".....", ".###."}, 'T'),
                                         test::Record({".#."}, 'A')})});
    const GlyphTableResult back = GlyphTable::Parse(FormatGlyphTable(t));
    ASSERT_TRUE(back.table) << back.error;
    EXPECT_TRUE(std::ranges::equal(back.table->Entries(), t.Entries()));
}

// The name becomes the suffix of the test's name, so it must be unique and hold only letters,
// digits and underscores.
struct Malformed {
    const char* name;
    const char* text;
    const char* error;  // a part of the expected message
};

class GlyphTableMalformedTest : public testing::TestWithParam<Malformed> {};

TEST_P(GlyphTableMalformedTest, IsRejectedWithAClearError) {
    const GlyphTableResult r = GlyphTable::Parse(GetParam().text);
    EXPECT_FALSE(r.table);
    EXPECT_NE(r.error.find(GetParam().error), std::string::npos) << r.error;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GlyphTableMalformedTest,
    testing::Values(
        Malformed{"empty", "# nothing\n", "holds no set"},
        Malformed{"no_end_marker", "2005 67 0\n1 1 1 0 -1\n", "no end marker"},
        Malformed{"ends_in_header", "2005 67", "inside its header"},
        Malformed{"ends_in_row", "2005 67 0\n1 1 1", "line 2: a glyph row has no end"},
        Malformed{"ends_before_character", "2005 67 0\n1 1 1 0", "no character"},
        Malformed{"rows_differ", "2005 67 0\n1 1 1 0\n1 1 2 0 -1\n2000",
                  "line 3: a glyph row's runs add up to 4 pixels, the glyph's first row to 3"},
        Malformed{"even_runs", "2005 67 0\n1 1 0 -1\n2000", "2 runs"},
        Malformed{"unknown_set", "2007 67 0\n1 0 -1\n2000", "unknown glyph set 2007"},
        Malformed{"set_twice", "2005 67 0\n1 0 -1\n2000\n2005 67 0\n1 0 -1\n2000",
                  "line 4: glyph set 2005 appears twice"},
        Malformed{"not_a_set", "17 2005 67 0", "expected a set identifier"},
        Malformed{"threshold", "2005 101 0\n1 0 -1\n2000", "threshold 101"},
        Malformed{"reserved", "2005 67 5\n1 0 -1\n2000", "reserved entry"},
        Malformed{"empty_set", "2005 67 0\n2000", "glyph set 2005 is empty"},
        Malformed{"empty_row", "2005 67 0\n0 -1\n2000", "holds no run"},
        Malformed{"no_rows", "2005 67 0\n-1\n2000", "no rows"},
        Malformed{"bad_character", "2005 67 0\n1 0 -200\n2000", "-200 names no character"},
        Malformed{"set_end_in_row", "2005 67 0\n1 2000 0 -1\n2000", "ends without 0"},
        Malformed{"too_wide", "2005 67 0\n513 0 -1\n2000", "wider than 512"},
        Malformed{"not_a_number", "2005 67 0\n1 x 1 0 -1\n2000", "line 2: 'x' is not a number"},
        Malformed{"overflow", "2005 67 0\n99999999999 0 -1\n2000", "fits 32 bits"}),
    [](const testing::TestParamInfo<Malformed>& i) { return std::string(i.param.name); });

TEST(GlyphTableLimitsTest, TallGlyphsAndLargeSetsAreRejected) {
    // These inputs are built in a loop and go in as entries: 513 rows of one pixel are one row
    // over the limit.
    std::vector<int32_t> tall{2005, 67, 0};
    for (int i = 0; i < 513; ++i)
        tall.insert(tall.end(), {1, 0});
    tall.insert(tall.end(), {-1, 2000});
    EXPECT_NE(GlyphTable::FromEntries(tall).error.find("taller than 512"), std::string::npos);

    std::vector<int32_t> large{2005, 67, 0};
    for (int i = 0; i < 65; ++i)
        large.insert(large.end(), {1, 0, -1});
    large.push_back(2000);
    const GlyphTableResult r = GlyphTable::FromEntries(large);
    EXPECT_NE(r.error.find("more than 64 templates"), std::string::npos) << r.error;
    // The last four entries are 1, 0, -1 and 2000; the erase drops the 65th glyph and keeps the
    // set's end marker.
    large.erase(large.end() - 4, large.end() - 1);  // 64 templates are fine
    EXPECT_TRUE(GlyphTable::FromEntries(large).table);
}

}  // namespace
}  // namespace vw::recognition
