// The conversion between UTF-8 and the system's wide strings.
#include "platform/win32/wide_text.h"

#include <gtest/gtest.h>

#include <string>

namespace vw::platform::win32 {
namespace {

TEST(WideTextTest, RoundTripsEveryPlaneAndReplacesWhatIsNotText) {
    struct Case {
        std::string utf8;
        std::wstring wide;
    };
    const Case cases[] = {
        {"", L""},
        {"Velloway", L"Velloway"},
        {"\xC3\x84rger \xE2\x82\xAC", L"\u00C4rger \u20AC"},
        {"\xF0\x9F\x82\xA1", L"\xD83C\xDCA1"},  // outside the first plane: a surrogate pair
        {std::string("a\0b", 3), std::wstring(L"a\0b", 3)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WideFromUtf8(c.utf8), c.wide) << c.utf8;
        EXPECT_EQ(Utf8FromWide(c.wide), c.utf8) << c.utf8;
    }
    // Broken input gives the replacement character, never an empty or cut string.
    EXPECT_EQ(WideFromUtf8("a\xFF"
                           "b"),
              L"a\uFFFDb");
    EXPECT_EQ(Utf8FromWide(std::wstring(L"a\xD800"
                                        L"b")),
              "a\xEF\xBF\xBD"
              "b");
}

}  // namespace
}  // namespace vw::platform::win32
