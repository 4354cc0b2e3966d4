// The whole program as a user runs it, on the real X display: the practice table and velloway
// side by side, the AutoPlay button clicked through XTest, at least 40 hands played (VW_HANDS),
// then the primary button held down to stop it. CTest also runs it with the CPU saturated. Checked
// from the table's event log (holds, bets, special screens, missed clicks), from the pointer, and
// from the pixels of Velloway's window (state text, counters, hint display). Screenshots, both
// programs' output, the event log and the screen-reading times end up in <build>/tests/e2e/out.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <thread>

#include "platform/x11/x11_desktop.h"
#include "tests/e2e/play_record.h"
#include "tests/e2e/play_session.h"
#include "tests/e2e/screen_view.h"

namespace vw::e2e {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr uint32_t kSeed = 7;
constexpr int32_t kBetSetting = 4;  // 25 coins a hand
// How many hands to play: VW_HANDS, default 40.
int32_t HandsToPlay() {
    const char* text = std::getenv("VW_HANDS");
    return text != nullptr && *text != '\0' ? std::atoi(text) : 40;
}
const int32_t kHands = HandsToPlay();
// Velloway's own clicks take the pointer away for well under a second each.
constexpr auto kLongestClick = 2s;
// A hint display that shows the hand agrees with the table's hand in nearly every block.
constexpr double kHandAgreement = 0.8;

// Follows the pointer while Velloway plays: it may leave the spot the test left it on only
// for a click, and must come back there every time.
class PointerWatch {
  public:
    explicit PointerWatch(Point rest) : rest_(rest) {}

    void Sample(Point at) {
        const auto now = Clock::now();
        if (at == rest_) {
            away_.reset();
            return;
        }
        if (!away_) {
            away_ = now;
            ++excursions_;
        }
        if (now - *away_ > longest_) {
            longest_ = std::chrono::duration_cast<std::chrono::milliseconds>(now - *away_);
            lastAwayAt_ = at;
        }
    }

    int32_t Excursions() const { return excursions_; }
    std::chrono::milliseconds Longest() const { return longest_; }
    Point LongestAt() const { return lastAwayAt_; }

  private:
    Point rest_;
    std::optional<Clock::time_point> away_;
    int32_t excursions_ = 0;
    std::chrono::milliseconds longest_{0};
    Point lastAwayAt_;
};

struct ReadTimes {
    size_t count = 0;
    double median = 0;
    double p95 = 0;
};

ReadTimes SummariseReadTimes(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<double> ms;
    for (double v; in >> v;)
        ms.push_back(v);
    ReadTimes t;
    t.count = ms.size();
    if (ms.empty())
        return t;
    std::sort(ms.begin(), ms.end());
    t.median = ms[ms.size() / 2];
    t.p95 = ms[std::min(ms.size() - 1, (ms.size() * 95) / 100)];
    return t;
}

// What slot 0 said each time the test looked while auto-play ran: "Playing..." or
// "Thinking..." nearly always; "Searching for game area" for a moment when a screen change
// makes the game area unknown until the next location step finds it again; anything else is
// a fault.
struct StateTexts {
    int32_t samples = 0;
    int32_t playing = 0;
    int32_t searching = 0;
    std::vector<std::string> badShots;

    // False when the slot shows none of those texts.
    bool Sample(SlotRenderer& slots, const Bitmap& client) {
        if (slots.Shows(client, 0, "Playing...") || slots.Shows(client, 0, "Thinking...")) {
            ++samples;
            ++playing;
            return true;
        }
        if (slots.Shows(client, 0, "Searching for game area") ||
            slots.Shows(client, 0, "searching for game area")) {
            ++samples;
            ++searching;
            return true;
        }
        return false;
    }
};

std::string PointText(Point p) {
    return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")";
}

std::string CountersText(const Counters& c) {
    return "Spins: " + std::to_string(c.spins) + " / Wins: " + std::to_string(c.wins) +
           " / Coins: " + std::to_string(c.coins);
}

TEST(EndToEnd, AutoPlayPlaysTheTableAsTheStrategySaysAndStopsWhenTheButtonIsHeld) {
    std::string error;
    auto desktop = platform::x11::X11Desktop::Open("", &error);
    ASSERT_TRUE(desktop) << error;
    const std::filesystem::path out = VW_E2E_OUT;
    std::filesystem::remove_all(out);
    std::filesystem::create_directories(out);
    PlaySession session(*desktop,
                        SessionOptions{VW_VELLOWAY, VW_VELLOWAY_TABLE, out, kSeed, 1, kBetSetting});
    const int32_t targetBet = BetOfSetting(kBetSetting);

    ASSERT_TRUE(session.Start(&error)) << error << "\n" << session.Diagnostics();
    session.Screenshot("1-velloway-found-the-game");

    // --- AutoPlay, clicked as a user clicks it; then the pointer rests where no window is.
    ASSERT_TRUE(session.ClickAutoPlay(true, &error)) << error << "\n" << session.Diagnostics();
    const std::optional<Point> rest = session.FreeSpot();
    ASSERT_TRUE(rest) << "no free spot on the screen for the pointer";
    session.MovePointer(*rest);
    session.Screenshot("2-autoplay-on");

    // --- Play at least 30 hands, watching the pointer and Velloway's window meanwhile.
    PointerWatch pointer(*rest);
    StateTexts states;
    double bestHand = -1;
    double bareSkin = -1;
    bool playingShot = false;
    // The first heartbeat after the click may still say "Monitoring game...".
    auto nextLook = Clock::now() + 1s;
    const auto watch = [&] {
        pointer.Sample(desktop->CursorPos());
        if (Clock::now() < nextLook)
            return;
        nextLook = Clock::now() + 700ms;
        Bitmap screen = session.CaptureScreen();
        if (!states.Sample(session.Slots(), session.VellowayClient(screen))) {
            // A capture may meet the slot half repainted; a second look decides.
            std::this_thread::sleep_for(120ms);
            screen = session.CaptureScreen();
            if (!states.Sample(session.Slots(), session.VellowayClient(screen)) &&
                states.badShots.size() < 3)
                states.badShots.push_back(
                    session.Screenshot(screen, "state-text-" + std::to_string(states.samples))
                        .string());
        }
        if (const auto origin = FindHandScreenOrigin(screen, session.TableRect())) {
            const double agreement =
                HandPictureAgreement(screen, session.VellowayClient(screen), *origin);
            if (agreement > bestHand) {
                bestHand = agreement;
                bareSkin = BareSkinAgreement(screen, *origin);
                if (agreement >= kHandAgreement)
                    session.Screenshot(screen, "3-hint-display-shows-the-hand");
            }
        }
        if (!playingShot && ReadPlay(session.LogLines(), targetBet).draws >= 10) {
            session.Screenshot(screen, "4-playing");
            playingShot = true;
        }
    };
    // Until 30 hands are drawn and the next is dealt: every special screen on the way has
    // then been answered.
    const bool played = session.WaitUntil(
        [&] {
            const PlayRecord p = ReadPlay(session.LogLines(), targetBet);
            return p.draws >= kHands && static_cast<int32_t>(p.hands.size()) > p.draws;
        },
        std::chrono::seconds(60 + 8 * kHands), watch,
        std::to_string(kHands) + " hands to be played", &error);
    const PlayRecord play = ReadPlay(session.LogLines(), targetBet);
    {
        std::ofstream summary(out / "play-summary.txt");
        for (const HandRecord& h : play.hands)
            summary << HandLine(h) << '\n';
        summary << PlaySummaryText(play) << '\n';
    }
    ASSERT_TRUE(played) << error << "\nso far: " << PlaySummaryText(play) << "\n"
                        << session.Diagnostics();

    // --- The table's event log: holds, bets, special screens, clicks.
    for (const std::string& f : play.failures)
        ADD_FAILURE() << f;
    EXPECT_GE(play.draws, kHands);
    for (const auto& [screen, shown] : play.visits) {
        const auto left = play.left.find(screen);
        EXPECT_EQ(left == play.left.end() ? 0 : left->second, shown)
            << "screen " << screen << " was not always answered\n"
            << PlaySummaryText(play);
    }
    EXPECT_GT(play.visits.size(), 1u) << "the seed should bring special screens besides the "
                                         "welcome screen\n"
                                      << PlaySummaryText(play);

    // --- The pointer: away only for Velloway's clicks, and back on its spot after each.
    ASSERT_TRUE(session.WaitUntil([&] { return desktop->CursorPos() == *rest; }, 30s,
                                  [&] { pointer.Sample(desktop->CursorPos()); },
                                  "the pointer to come back to " + PointText(*rest), &error))
        << error << "; it is at " << PointText(desktop->CursorPos());
    EXPECT_GT(pointer.Excursions(), 0) << "the watch never saw Velloway move the pointer";
    EXPECT_LT(pointer.Longest(), kLongestClick)
        << "the pointer stayed away from " << PointText(*rest) << " for "
        << pointer.Longest().count() << " ms, at " << PointText(pointer.LongestAt());

    // --- Velloway's window while it played.
    EXPECT_GE(states.samples, 10);
    EXPECT_TRUE(states.badShots.empty())
        << "slot 0 showed a text auto-play never shows; see " << states.badShots.front();
    EXPECT_GE(states.playing, states.samples * 3 / 4)
        << states.playing << " of " << states.samples
        << " looks at slot 0 read \"Playing...\" or \"Thinking...\"";
    EXPECT_GE(bestHand, kHandAgreement)
        << "the hint display never showed the table's hand; best agreement " << bestHand
        << " (the bare skin scores " << bareSkin << ")";
    EXPECT_LT(bareSkin, kHandAgreement) << "the hand picture check cannot tell the hand from "
                                           "the bare skin";

    // --- Hold-to-stop: the primary button held still, away from the AutoPlay button. It is
    // pressed between two of Velloway's clicks, once the pointer has stayed put a moment.
    session.MovePointer(*rest);
    ASSERT_TRUE(session.WaitUntil(
        [&] {
            for (int i = 0; i < 5; ++i) {
                if (desktop->CursorPos() != *rest)
                    return false;
                std::this_thread::sleep_for(30ms);
            }
            return true;
        },
        30s, {}, "the pointer to stay on " + PointText(*rest), &error))
        << error;
    const size_t dealsBefore = ReadPlay(session.LogLines(), targetBet).hands.size();
    session.PrimaryButton(true);
    std::this_thread::sleep_for(3500ms);
    session.PrimaryButton(false);
    EXPECT_TRUE(session.WaitUntil([&] { return !session.AutoPlayShowsStop(); }, 30s, {},
                                  "the AutoPlay button to read AUTOPLAY again", &error))
        << error;
    EXPECT_TRUE(session.WaitUntil(
        [&] {
            return session.Slots().Shows(session.VellowayClient(session.CaptureScreen()), 0,
                                         "Monitoring game...");
        },
        30s, {}, "the state text \"Monitoring game...\"", &error))
        << error;
    session.Screenshot("5-stopped-by-holding-the-button");
    const size_t linesAfterStop = session.LogLines().size();
    std::this_thread::sleep_for(4s);
    const std::vector<std::string> finalLines = session.LogLines();
    const PlayRecord final = ReadPlay(finalLines, targetBet);
    EXPECT_EQ(final.hands.size(), dealsBefore) << "a hand was dealt after the button was held";
    EXPECT_EQ(finalLines.size(), linesAfterStop) << "the game went on after auto-play stopped";

    // --- The counters in slots 2 to 4: what the table's log says Velloway has counted. The
    // last hand's game end may or may not have been seen when it stopped.
    std::vector<Counters> expected;
    for (int32_t spins : {final.draws, final.draws - 1})
        if (const auto c = ExpectedCounters(final, spins))
            expected.push_back(*c);
    ASSERT_FALSE(expected.empty()) << PlaySummaryText(final);
    const bool countersShown = session.WaitUntil(
        [&] {
            const Bitmap client = session.VellowayClient(session.CaptureScreen());
            for (const Counters& c : expected)
                if (session.Slots().Shows(client, 2, "Spins: " + std::to_string(c.spins)) &&
                    session.Slots().Shows(client, 3, "Wins: " + std::to_string(c.wins)) &&
                    session.Slots().Shows(client, 4, "Coins: " + std::to_string(c.coins)))
                    return true;
            return false;
        },
        30s, {}, "the counters", &error);
    if (!countersShown) {
        const Bitmap client = session.VellowayClient(session.CaptureScreen());
        auto& slots = session.Slots();
        ADD_FAILURE() << "the window shows "
                      << slots.Read(client, 2, "Spins: ", "0123456789").value_or("(unreadable)")
                      << " / "
                      << slots.Read(client, 3, "Wins: ", "0123456789").value_or("(unreadable)")
                      << " / "
                      << slots.Read(client, 4, "Coins: ", "-0123456789").value_or("(unreadable)")
                      << "; the table's log gives " << CountersText(expected.front())
                      << (expected.size() > 1 ? " or " + CountersText(expected.back()) : "");
    }

    // --- The performance figure: screen reading of the hand screen while auto-play ran.
    const ReadTimes times = SummariseReadTimes(session.Files().readTimes);
    std::ostringstream figure;
    figure << "screen reading (ReadScreen with the X11 capture) on the hand screen during "
              "auto-play: "
           << times.count << " readings, median " << times.median << " ms, 95th percentile "
           << times.p95 << " ms (target: median under 15 ms)\n"
           << "slot 0 looks: " << states.playing << " playing or thinking, " << states.searching
           << " searching, of " << states.samples << "; hint display agreement with the hand "
           << bestHand << " (bare skin " << bareSkin << ")";
    std::ofstream(out / "read-times-summary.txt") << figure.str() << '\n';
    std::cout << figure.str() << '\n';
    RecordProperty("read_median_ms", std::to_string(times.median));
    RecordProperty("read_p95_ms", std::to_string(times.p95));
    EXPECT_GE(times.count, static_cast<size_t>(kHands)) << "Velloway's timing log is missing";
}

}  // namespace
}  // namespace vw::e2e
