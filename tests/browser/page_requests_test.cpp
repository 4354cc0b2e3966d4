// What the page may send: exactly the expected fields, plain decimal numbers in range.
#include "page_requests.h"

#include <gtest/gtest.h>

namespace vw::table_server {
namespace {

using Kind = platform::MouseInput::Kind;
// The valid points run from 0,0 to 1099,763, so x=1100 and y=764 in the cases below are the first
// values out of range.
constexpr platform::Size kPicture{1100, 764};

// Builds a request with exactly the four expected fields, all as text, so a case can carry values
// that no number type would hold, such as "+1" or an empty x. The tests that need a wrong set of
// fields start from this one and add or erase one.
Params Mouse(const std::string& kind, const std::string& button, const std::string& x,
             const std::string& y) {
    return {{"kind", kind}, {"button", button}, {"x", x}, {"y", y}};
}

TEST(PageRequests, MouseButtonsBecomeTheTablesButtonRecords) {
    struct Case {
        Params params;
        Kind kind;
        Point at;
    };
    // Buttons 0, 1 and 2 map to left, middle and right, each with its own down and up kind. The
    // points include both extreme corners of the picture, and "007" shows that leading zeros are
    // accepted and read as decimal 7.
    const std::vector<Case> cases = {
        {Mouse("down", "0", "0", "0"), Kind::LeftDown, {0, 0}},
        {Mouse("up", "0", "1099", "763"), Kind::LeftUp, {1099, 763}},
        {Mouse("down", "1", "5", "6"), Kind::MiddleDown, {5, 6}},
        {Mouse("up", "1", "5", "6"), Kind::MiddleUp, {5, 6}},
        {Mouse("down", "2", "7", "8"), Kind::RightDown, {7, 8}},
        {Mouse("up", "2", "007", "8"), Kind::RightUp, {7, 8}},
    };
    for (const Case& c : cases) {
        const std::optional<MouseRequest> r = ParseMouseRequest(c.params, kPicture);
        // Must stop the test on an empty result, since the next lines dereference it.
        ASSERT_TRUE(r.has_value());
        EXPECT_EQ(r->kind, c.kind);
        EXPECT_EQ(r->at, c.at);
    }
}

// The button field has to be present for a move or a leave too, but only "0" is accepted there:
// the same move with "1" and a leave with "2" are refused.
TEST(PageRequests, PointerMovesAndLeavingCarryNoButton) {
    const std::optional<MouseRequest> move =
        ParseMouseRequest(Mouse("move", "0", "12", "34"), kPicture);
    ASSERT_TRUE(move.has_value());
    EXPECT_EQ(move->kind, Kind::Move);
    EXPECT_EQ(move->at, (Point{12, 34}));
    EXPECT_FALSE(move->leave);
    const std::optional<MouseRequest> leave =
        ParseMouseRequest(Mouse("leave", "0", "0", "763"), kPicture);
    ASSERT_TRUE(leave.has_value());
    // Only the leave flag is checked here, as a leave is told apart by that flag and not by its
    // kind.
    EXPECT_TRUE(leave->leave);
    EXPECT_FALSE(ParseMouseRequest(Mouse("move", "1", "12", "34"), kPicture).has_value());
    // The range check holds for moves as well as for presses: 1100 is one past the last column.
    EXPECT_FALSE(ParseMouseRequest(Mouse("move", "0", "1100", "34"), kPicture).has_value());
    EXPECT_FALSE(ParseMouseRequest(Mouse("leave", "2", "0", "0"), kPicture).has_value());
}

TEST(PageRequests, AnythingElseFromThePageIsRefused) {
    // Each altered request starts from a valid one, so its single change is the only possible
    // reason for the refusal.
    Params extra = Mouse("down", "0", "1", "1");
    extra.emplace("z", "1");
    Params twice = Mouse("down", "0", "1", "1");
    // Params keeps several values under one key, so this leaves two x fields, "1" and "2". Both
    // are in range, and the request is refused for the repetition alone.
    twice.emplace("x", "2");
    Params missing = Mouse("down", "0", "1", "1");
    missing.erase("y");
    // Kinds are case-sensitive, and a number may consist of digits only: no sign, space, fraction,
    // hex prefix or empty text. The last value is too large for 64 bits, so it has to be refused
    // as an overflow and not wrapped into range.
    const std::vector<Params> refused = {
        {},
        extra,
        twice,
        missing,
        Mouse("click", "0", "1", "1"),
        Mouse("DOWN", "0", "1", "1"),
        Mouse("down", "3", "1", "1"),
        Mouse("down", "0", "1100", "1"),  // one past the right edge
        Mouse("down", "0", "1", "764"),   // one past the bottom
        Mouse("down", "0", "-1", "1"),
        Mouse("down", "0", "+1", "1"),
        Mouse("down", "0", " 1", "1"),
        Mouse("down", "0", "1.5", "1"),
        Mouse("down", "0", "0x10", "1"),
        Mouse("down", "0", "", "1"),
        Mouse("down", "0", "99999999999999999999999", "1"),
    };
    for (const Params& p : refused)
        EXPECT_FALSE(ParseMouseRequest(p, kPicture).has_value());
    // An empty picture contains no point, so even 0,0, valid in any other picture, is refused.
    EXPECT_FALSE(ParseMouseRequest(Mouse("down", "0", "0", "0"), platform::Size{0, 0}));
}

TEST(PageRequests, ZoomAndFrameVersionsInRange) {
    // Comparing the optional with a number also fails when it is empty, so no separate has_value
    // check is needed. Both ends of the range, 10 and 500, are accepted; 9 and 501 are refused
    // below.
    EXPECT_EQ(ParseZoomRequest({{"percent", "110"}}), 110);
    EXPECT_EQ(ParseZoomRequest({{"percent", "10"}}), 10);
    EXPECT_EQ(ParseZoomRequest({{"percent", "500"}}), 500);
    // Repeating the field is refused even when both values agree, and so is a valid percent with
    // an extra field beside it.
    for (const Params& p : std::vector<Params>{{},
                                               {{"percent", "9"}},
                                               {{"percent", "501"}},
                                               {{"percent", "1e2"}},
                                               {{"percent", "110"}, {"percent", "110"}},
                                               {{"percent", "110"}, {"x", "1"}}})
        EXPECT_FALSE(ParseZoomRequest(p).has_value());

    // The version uses the full unsigned 64-bit range. 18446744073709551615 is its largest value;
    // one more, in the refused list, would wrap to 0 and pass for a valid request if overflow went
    // unnoticed.
    EXPECT_EQ(ParseFrameRequest({{"after", "0"}}), 0u);
    EXPECT_EQ(ParseFrameRequest({{"after", "18446744073709551615"}}), UINT64_MAX);
    for (const Params& p : std::vector<Params>{{},
                                               {{"after", "18446744073709551616"}},
                                               {{"after", "-1"}},
                                               {{"after", "1"}, {"before", "2"}}})
        EXPECT_FALSE(ParseFrameRequest(p).has_value());
}

}  // namespace
}  // namespace vw::table_server
