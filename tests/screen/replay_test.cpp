// The loop by direct calls on the practice table: ReadScreen, RequestMove (waiting for the
// decision thread), PlayMoves, checked against the table's event log. The tool
// velloway-replay runs the same loop for 1,000 hands; here fewer hands with more bonus
// screens and pop-ups keep the test quick while every screen still comes up.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "platform/temp_folder.h"
#include "tools/replay/replay_run.h"

namespace vw::replay {
namespace {

void ExpectClean(const ReplayResult& r, int64_t hands) {
    std::ostringstream summary;
    PrintSummary(r, summary);
    SCOPED_TRACE(summary.str());
    const ReplayTally& t = r.tally;
    EXPECT_TRUE(r.passed);
    EXPECT_EQ(t.failureCount, 0);
    EXPECT_EQ(t.hands, hands);
    EXPECT_EQ(t.holdsMatched, t.hands);
    EXPECT_EQ(t.dealsOnTarget, t.deals);
    EXPECT_GT(t.clicks, t.hands);
    EXPECT_EQ(t.pointerReturns, t.clicks);
    EXPECT_EQ(t.misses, 0);
    EXPECT_EQ(t.refillsTaken, t.refillsOffered);
    for (const auto& [screen, visits] : t.visits) {
        const auto answered = t.answered.find(screen);
        EXPECT_EQ(answered == t.answered.end() ? 0 : answered->second, visits)
            << "screen " << screen;
    }
}

int64_t Visits(const ReplayResult& r, int screen) {
    const auto it = r.tally.visits.find(screen);
    return it == r.tally.visits.end() ? 0 : it->second;
}

TEST(ReplayTest, EveryHandHeldAsTheStrategyAndEveryScreenAnswered) {
    ReplayOptions o;
    o.seed = 7;
    o.hands = 80;
    o.betper = 4;  // 25
    o.bonusPercent = 45;
    o.popupPercent = 25;
    o.refillMinutes = 4;
    o.verbose = false;
    std::ostringstream narration;
    const ReplayResult r = RunReplay(o, narration, nullptr);
    ExpectClean(r, o.hands);
    for (const int screen : {2, 4, 5, 6, 8, 9, 10})
        EXPECT_GT(Visits(r, screen), 0) << "screen " << screen << " never came up";
    EXPECT_GE(r.tally.refillsTaken, 2);
    EXPECT_GE(r.tally.betChanges, 3);  // 10 to 25 before the first deal
}

// Few coins and no free coins: the game lowers the bet to what is left at the deal, runs out
// of coins, and is refilled from the out-of-coins screen; every hand still ends.
TEST(ReplayTest, LowCoinsLowerTheBetAndEndOnTheOutOfCoinsScreen) {
    ReplayOptions o;
    o.seed = 1;
    o.hands = 40;
    o.betper = 4;
    o.startCoins = 40;
    o.refillMinutes = 10'000;
    o.verbose = false;
    std::ostringstream narration;
    const ReplayResult r = RunReplay(o, narration, nullptr);
    ExpectClean(r, o.hands);
    EXPECT_GT(Visits(r, 3), 0);
}

TEST(ReplayTest, RandomBetLevelsAndTheTickNarration) {
    ReplayOptions o;
    o.seed = 3;
    o.hands = 25;
    o.betper = 12;
    o.lines = 2;
    o.bonusPercent = 50;
    std::ostringstream narration;
    std::ostringstream tableLog;
    const ReplayResult r = RunReplay(o, narration, &tableLog);
    ExpectClean(r, o.hands);
    EXPECT_NE(narration.str().find("tick 1 00:00:00."), std::string::npos);
    EXPECT_NE(narration.str().find(" moves target clicks 1"), std::string::npos);
    EXPECT_NE(tableLog.str().find("\"event\":\"draw\""), std::string::npos);
}

// The rank picture is kept in a folder of the run's own: a link planted under a fixed name in
// the temporary folder is not written through, and the run leaves nothing behind there.
TEST(ReplayTest, TheRankPictureStaysInAPrivateFolderThatIsRemoved) {
    namespace fs = std::filesystem;
    const platform::TempFolder tmp("vw-replay-test");
    ASSERT_FALSE(tmp.path().empty()) << tmp.error();
    const fs::path victim = tmp.path() / "victim.txt";
    std::ofstream(victim) << "precious";
    fs::create_symlink(victim, tmp.path() / "velloway-replay-rank-7.bmp");

    const char* old = std::getenv("TMPDIR");
    const std::string saved = old ? old : "";
    ::setenv("TMPDIR", tmp.path().c_str(), 1);
    ReplayOptions o;
    o.seed = 7;
    o.hands = 41;  // the rank screen comes after hand 40, and with it a rank picture
    o.verbose = false;
    std::ostringstream narration;
    const ReplayResult r = RunReplay(o, narration, nullptr);
    if (old)
        ::setenv("TMPDIR", saved.c_str(), 1);
    else
        ::unsetenv("TMPDIR");

    ExpectClean(r, o.hands);
    EXPECT_GT(Visits(r, 10), 0);
    std::ifstream in(victim);
    std::ostringstream contents;
    contents << in.rdbuf();
    EXPECT_EQ(contents.str(), "precious");
    std::set<std::string> left;
    for (const fs::directory_entry& e : fs::directory_iterator(tmp.path()))
        left.insert(e.path().filename().string());
    EXPECT_EQ(left, (std::set<std::string>{"victim.txt", "velloway-replay-rank-7.bmp"}));
}

}  // namespace
}  // namespace vw::replay
