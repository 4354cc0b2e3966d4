#include "settings/profile_document.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace vw::settings {
namespace {

TEST(ProfileDocument, LooksUpKeysByTheWindowsRules) {
    const ProfileDocument doc(
        "; PlaySpeed:=1\n"
        "orphan=1\n"
        "  [speed]  \n"
        "  PlaySpeed:  =  7  \n"
        "playspeed:=9\n"
        "PlaySpeed=4\n"
        "[GAME]\n"
        "betper = 5\n"
        "lines=\n"
        "quoted=\"a b\"\n"
        "single='x'\n"
        "half=\"x\n"
        "no equals sign\n"
        "[ Other ]\n"
        "x=1\n"
        "[game]\n"
        "betper=11\n"
        "late=1\n");
    const struct {
        const char* section;
        const char* key;
        std::optional<std::string> expected;
    } cases[] = {
        {"SPEED", "PlaySpeed:", "7"},  // trimmed, any case, first key wins
        {"SPEED", "PlaySpeed", "4"},   // whole names: the colon is part of the key
        {"SPEED", "PlaySpeed::", std::nullopt},
        {"SPEED", "PlaySpee", std::nullopt},
        {"SPEE", "PlaySpeed:", std::nullopt},
        {"GAME", "BETPER", "5"},
        {"GAME", "lines", ""},
        {"GAME", "quoted", "a b"},
        {"GAME", "single", "x"},
        {"GAME", "half", "\"x"},
        {"GAME", "x", std::nullopt},     // a section ends at the next header
        {"GAME", "late", std::nullopt},  // only the first section of a name counts
        {"other", "x", "1"},
        {"", "orphan", std::nullopt},
        {"NOSUCH", "x", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(doc.Get(c.section, c.key), c.expected) << c.section << "/" << c.key;
    }
}

TEST(ProfileDocument, SetReplacesTheFirstMatchInPlaceAndKeepsEveryOtherLine) {
    ProfileDocument doc(
        "; settings\n"
        "[Speed]\n"
        "  playspeed: = 7 ; fast\n"
        "PlaySpeed:=9\n"
        "Unknown=abc\n");
    ASSERT_TRUE(doc.Set("SPEED", "PlaySpeed:", "2"));
    EXPECT_EQ(doc.Text(),
              "; settings\n"
              "[Speed]\n"
              "playspeed:=2\n"
              "PlaySpeed:=9\n"
              "Unknown=abc\n");
}

TEST(ProfileDocument, SetAppendsAKeyToTheEndOfItsSection) {
    ProfileDocument doc(
        "[GAME]\n"
        "lines=1\n"
        "; note\n"
        "\n"
        "[SOUND]\n"
        "x=1\n"
        "[GAME]\n"
        "betper=3\n");
    ASSERT_TRUE(doc.Set("game", "betper", "12"));
    EXPECT_EQ(doc.Text(),
              "[GAME]\n"
              "lines=1\n"
              "; note\n"
              "betper=12\n"
              "\n"
              "[SOUND]\n"
              "x=1\n"
              "[GAME]\n"
              "betper=3\n");
    EXPECT_EQ(doc.Get("GAME", "betper"), "12");
}

TEST(ProfileDocument, SetCreatesTheSectionAtTheEnd) {
    const struct {
        const char* before;
        const char* after;
    } cases[] = {
        {"", "[GAME]\nbetper=1\n"},
        {"[SPEED]\nPlaySpeed:=3", "[SPEED]\nPlaySpeed:=3\n\n[GAME]\nbetper=1\n"},
        {"[SPEED]\nPlaySpeed:=3\n\n", "[SPEED]\nPlaySpeed:=3\n\n[GAME]\nbetper=1\n"},
        {"; only a comment\n", "; only a comment\n\n[GAME]\nbetper=1\n"},
    };
    for (const auto& c : cases) {
        ProfileDocument doc(c.before);
        ASSERT_TRUE(doc.Set("GAME", "betper", "1"));
        EXPECT_EQ(doc.Text(), c.after) << "before: " << c.before;
    }
}

TEST(ProfileDocument, AppendingToASectionWithoutFinalLineBreakEndsThatLineFirst) {
    ProfileDocument doc("[GAME]\nlines=1");
    ASSERT_TRUE(doc.Set("GAME", "betper", "2"));
    EXPECT_EQ(doc.Text(), "[GAME]\nlines=1\nbetper=2\n");
}

TEST(ProfileDocument, KeepsWindowsLineEndingsAndAByteOrderMark) {
    ProfileDocument doc("\xEF\xBB\xBF[SPEED]\r\nPlaySpeed:=3\r\n");
    EXPECT_EQ(doc.Get("SPEED", "PlaySpeed:"), "3");
    ASSERT_TRUE(doc.Set("SPEED", "PlaySpeed:", "5"));
    ASSERT_TRUE(doc.Set("SPEED", "Other", "1"));
    ASSERT_TRUE(doc.Set("GAME", "lines", "2"));
    EXPECT_EQ(doc.Text(),
              "\xEF\xBB\xBF[SPEED]\r\nPlaySpeed:=5\r\nOther=1\r\n\r\n[GAME]\r\nlines=2\r\n");
}

TEST(ProfileDocument, RefusesWhatTheFormatCannotHold) {
    const std::string original = "[GAME]\nbetper=1\n";
    const struct {
        const char* section;
        const char* key;
        std::string value;
    } cases[] = {
        {"GAME", "betper", "1\n[SPEED]\nPlaySpeed:=1"},
        {"GAME", "betper", "1\r2"},
        {"GAME", "betper",
         std::string("1\0"
                     "2",
                     3)},
        {"GAME", "bet=per", "1"},
        {"GAME", "[betper]", "1"},
        {"GAME", "", "1"},
        {"GA]ME", "betper", "1"},
        {"", "betper", "1"},
        {"GAME", " betper", "1"},
    };
    for (const auto& c : cases) {
        ProfileDocument doc(original);
        EXPECT_FALSE(doc.Set(c.section, c.key, c.value)) << c.section << "/" << c.key;
        EXPECT_EQ(doc.Text(), original);
    }
}

}  // namespace
}  // namespace vw::settings
