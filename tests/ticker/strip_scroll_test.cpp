#include "ticker/strip_scroll.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vw::ticker {
namespace {

std::vector<std::string> Frames(StripScroll& scroll, const std::string& text, size_t fit,
                                int count) {
    std::vector<std::string> frames;
    for (int i = 0; i < count; ++i) {
        frames.push_back(scroll.NextFrame(text, fit));
    }
    return frames;
}

TEST(StripScrollTest, TextThatFitsIsShownWholeAndNeverMoves) {
    StripScroll scroll;
    for (const std::string& frame : Frames(scroll, "Short", 5, 4)) {
        EXPECT_EQ(frame, "Short");
    }
    EXPECT_EQ(scroll.Index(), 0u);
    EXPECT_EQ(scroll.NextFrame("", 0), "");
}

TEST(StripScrollTest, LongTextLosesOneCharacterPerPaintAndStartsOver) {
    StripScroll scroll;
    const std::vector<std::string> expected = {
        "ABCDEFG",
        "BCDEFG",
        "CDEFG",
        "DEFG",
        // The tail is now shorter than the strip: the text follows it again.
        "EFG ... ABCDEFG",
        "FG ... ABCDEFG",
        "G ... ABCDEFG",
        // After the last character the text starts over.
        "ABCDEFG",
        "BCDEFG",
    };
    EXPECT_EQ(Frames(scroll, "ABCDEFG", 4, 9), expected);
}

TEST(StripScrollTest, IndexIsKeptAcrossTextChangesAndResetWhenBeyondTheEnd) {
    StripScroll scroll;
    Frames(scroll, "0123456789", 3, 6);
    ASSERT_EQ(scroll.Index(), 6u);
    // A new, longer text goes on from the same index.
    EXPECT_EQ(scroll.NextFrame("abcdefghijkl", 3), "ghijkl");
    // A shorter text that leaves the index beyond its end starts from its beginning.
    EXPECT_EQ(scroll.NextFrame("wxyz", 2), "wxyz");
    EXPECT_EQ(scroll.NextFrame("wxyz", 2), "xyz");
    // Nothing fits at all: the text still moves.
    EXPECT_EQ(scroll.NextFrame("wxyz", 0), "yz");
}

}  // namespace
}  // namespace vw::ticker
