// The replay's checks themselves: each fault they are there for is reported, from event
// lines written the way the practice table writes them.
#include <gtest/gtest.h>

#include "table/event_log_reader.h"
#include "tools/replay/replay_checker.h"

namespace vw::replay {

using table::BoolListField;
using table::EventName;
using table::NumberField;
using table::TextField;
using table::TextListField;

namespace {

// The kings stand at positions 0 and 1, and the bet of 25 counts as on target for a checker built
// with 4, as in the cases below.
constexpr const char* kDeal =
    R"({"t":5,"event":"deal","hand":1,"cards":["KS","KH","4D","9C","2S"],"bet":25,"coins":975})";
// The strategy holds the pair of kings.
constexpr const char* kDrawPair =
    R"({"t":6,"event":"draw","cards":["KS","KH","5D","8C","3S"],"held":[true,true,false,false,false]})";
// The second king is not held, so its place shows the new card 3H. The line agrees with itself,
// and the hold is what fails against the strategy.
constexpr const char* kDrawOne =
    R"({"t":6,"event":"draw","cards":["KS","3H","5D","8C","3S"],"held":[true,false,false,false,false]})";

TEST(ReplayCheckerTest, EventLinesAreRead) {
    EXPECT_EQ(EventName(kDeal), "deal");
    EXPECT_EQ(NumberField(kDeal, "coins"), 975);
    EXPECT_EQ(TextListField(kDeal, "cards")->at(2), "4D");
    EXPECT_EQ(BoolListField(kDrawPair, "held"),
              (std::vector<bool>{true, true, false, false, false}));
    // The escaped quotes inside the JSON value come back as plain quotes and do not end the text
    // early.
    EXPECT_EQ(TextField(R"({"event":"button","name":"play \"again\""})", "name"), "play \"again\"");
    // A missing field gives an empty optional, so it cannot be mistaken for a real zero.
    EXPECT_FALSE(NumberField(kDeal, "missing").has_value());
    // One unreadable element voids the whole list; the leading true is not handed back on its own.
    EXPECT_FALSE(BoolListField(R"({"held":[true,maybe]})", "held").has_value());
}

TEST(ReplayCheckerTest, EachFaultIsReported) {
    struct Case {
        const char* name;
        std::vector<std::string> lines;
        bool passes;
    };
    // The lowered deal passes because 20 bet and 3 left make 23 coins, short of the 25 aimed at,
    // whereas 15 bet with 985 left had coins enough. In the bonus case screen 1 gets its start
    // button, so only the unanswered screen 5 can fail it. Screen 3 is answered by a refill event
    // instead of a button.
    const std::vector<Case> cases = {
        {"holds as the strategy", {kDeal, kDrawPair}, true},
        {"holds other cards", {kDeal, kDrawOne}, false},
        {"a deal off the target",
         {R"({"event":"deal","hand":1,"cards":["KS","KH","4D","9C","2S"],"bet":15,"coins":985})"},
         false},
        {"a deal lowered to the coins left",
         {R"({"event":"deal","hand":1,"cards":["KS","KH","4D","9C","2S"],"bet":20,"coins":3})"},
         true},
        {"a missed click", {R"({"event":"miss","screen":7,"x":-40,"y":455})"}, false},
        {"the welcome screen left without its start",
         {R"({"event":"screen","from":1,"to":7})"},
         false},
        {"screens answered",
         {R"({"event":"button","screen":1,"name":"start"})",
          R"({"event":"screen","from":1,"to":9})",
          R"({"event":"button","screen":9,"name":"close"})",
          R"({"event":"screen","from":9,"to":3})",
          R"({"event":"refill","source":"buy","amount":1000,"coins":1000})",
          R"({"event":"screen","from":3,"to":7})"},
         true},
        {"a bonus screen left without a pick",
         {R"({"event":"button","screen":1,"name":"start"})",
          R"({"event":"screen","from":1,"to":5})", R"({"event":"screen","from":5,"to":7})"},
         false},
    };
    for (const Case& c : cases) {
        // Each case gets its own checker, so a fault or an open screen from one cannot colour the
        // next.
        ReplayChecker checker(4, false);
        for (const std::string& line : c.lines)
            checker.OnEvent(line);
        EXPECT_EQ(checker.Passed(), c.passes) << c.name;
    }
}

TEST(ReplayCheckerTest, ClicksAndFreeCoins) {
    ReplayChecker checker(0, false);
    // A click reported as false fails the run but still counts, which makes the tally 2.
    checker.OnClick(true);
    EXPECT_TRUE(checker.Passed());
    checker.OnClick(false);
    EXPECT_FALSE(checker.Passed());
    EXPECT_EQ(checker.Tally().clicks, 2);

    // Free coins taken a few ticks after they fell due pass; left for eight ticks they fail.
    ReplayChecker coins(0, false);
    // Three due ticks in a row are one offer. The refill event takes it, and the false at tick 4
    // closes it.
    for (int64_t tick = 1; tick <= 3; ++tick)
        coins.OnRefillDue(true, tick);
    coins.OnEvent(R"({"event":"refill","source":"bucket","amount":500,"coins":1500})");
    coins.OnRefillDue(false, 4);
    EXPECT_TRUE(coins.Passed());
    // Ticks 10 to 18 span eight ticks without a refill event. They form the second offer, so the
    // twelve due calls in all give 2 offered and 1 taken.
    for (int64_t tick = 10; tick <= 18; ++tick)
        coins.OnRefillDue(true, tick);
    EXPECT_FALSE(coins.Passed());
    EXPECT_EQ(coins.Tally().refillsOffered, 2);
    EXPECT_EQ(coins.Tally().refillsTaken, 1);
}

}  // namespace
}  // namespace vw::replay
