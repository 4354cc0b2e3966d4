// Velloway itself playing the practice table inside Chromium: the page is zoomed to 110 %
// before the program starts; it adopts the browser window, resets the zoom once (not before
// 3 s, only while the browser is in front), locates the game and plays 30 hands (VW_HANDS) as
// the hold strategy says, with no click that misses; a window brought over the game during
// auto-play takes no clicks and the game comes back to the front after the grace period. Run
// by table_in_chromium.sh, also with the CPU saturated.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>

#include "app/program_info.h"
#include "browser_world.h"
#include "cover_window.h"
#include "desktop/mouse_input.h"
#include "desktop/random_source.h"
#include "engine/card_text.h"
#include "engine/hold_strategy.h"
#include "page_html.h"
#include "platform/system_clock.h"
#include "platform/x11/x11_desktop.h"

extern char** environ;

namespace vw::browser_testing {

using engine::card;
using engine::NextHoldClick;
using engine::ParseCard;

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;
using std::chrono::seconds;

// The raw text of a field of one event line: a number, a quoted text or a [list].
std::string Field(const std::string& line, const std::string& key) {
    const std::string tag = "\"" + key + "\":";
    size_t at = line.find(tag);
    if (at == std::string::npos)
        return "";
    at += tag.size();
    const size_t end = line[at] == '[' ? line.find(']', at) + 1 : line.find_first_of(",}", at);
    return line.substr(at, end - at);
}

std::string Event(const std::string& line) {
    const std::string quoted = Field(line, "event");
    return quoted.size() >= 2 ? quoted.substr(1, quoted.size() - 2) : "";
}

// The indices the hold strategy clicks on a dealt hand (["TH","QS",...]), in its order.
std::vector<int> StrategyClicks(const std::string& list) {
    std::vector<card> hand;
    for (size_t at = list.find('"'); at != std::string::npos; at = list.find('"', at + 4)) {
        std::string error;
        const auto c = ParseCard(list.substr(at + 1, 2), error);
        EXPECT_TRUE(c) << error;
        hand.push_back(c.value_or(card{}));
    }
    std::vector<int> clicks;
    for (int i = NextHoldClick(hand); i >= 0; i = NextHoldClick(hand)) {
        clicks.push_back(i);
        hand[static_cast<size_t>(i)].held = true;
    }
    return clicks;
}

// Every finished hand was held exactly as the strategy clicks and nothing missed a target.
// Answers the number of finished hands.
int ExpectStrategyHoldsAndNoMisses(const std::vector<std::string>& log) {
    std::vector<int> expected, clicked;
    int hands = 0;
    for (const std::string& line : log) {
        const std::string event = Event(line);
        EXPECT_NE(event, "miss") << line;
        if (event == "deal") {
            expected = StrategyClicks(Field(line, "cards"));
            clicked.clear();
        } else if (event == "hold") {
            EXPECT_EQ(Field(line, "held"), "true") << line;
            clicked.push_back(std::stoi(Field(line, "card")));
        } else if (event == "draw") {
            ++hands;
            EXPECT_EQ(clicked, expected) << "hand " << hands << ": " << line;
        }
    }
    return hands;
}

class VellowayProcess {
  public:
    VellowayProcess(const std::string& program, const std::string& config,
                    const std::string& output) {
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        posix_spawn_file_actions_adddup2(&files, 1, 2);
        std::vector<std::string> args{program, "--config", config};
        std::vector<char*> argv;
        for (std::string& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        if (posix_spawn(&pid_, program.c_str(), &files, nullptr, argv.data(), environ) != 0)
            pid_ = -1;
        posix_spawn_file_actions_destroy(&files);
    }
    ~VellowayProcess() {
        if (pid_ <= 0)
            return;
        kill(pid_, SIGTERM);
        if (!WaitUntil([&] { return waitpid(pid_, nullptr, WNOHANG) == pid_; }, seconds(10))) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }
    VellowayProcess(const VellowayProcess&) = delete;
    VellowayProcess& operator=(const VellowayProcess&) = delete;

    bool Running() const { return pid_ > 0 && waitpid(pid_, nullptr, WNOHANG) == 0; }

  private:
    pid_t pid_ = -1;
};

WindowId FindTopLevelByTitle(platform::Desktop& desktop, const std::string& part) {
    for (WindowId w : desktop.TopLevelWindows())
        if (desktop.Title(w).find(part) != std::string::npos)
            return w;
    return kNoWindow;
}

// How far up switching auto-play on moves the pointer, off the AutoPlay button.
constexpr int32_t kAutoPlayLift = 25;

size_t Draws(const std::string& log) {
    return CountLines(log, "\"event\":\"draw\"");
}

// How many hands to play: VW_HANDS, default 30.
size_t HandsToPlay() {
    const std::string text = Env("VW_HANDS");
    return text.empty() ? 30 : static_cast<size_t>(std::stoul(text));
}

TEST(VellowayInChromium, AdoptsResetsTheZoomOnceAndPlaysItsHands) {
    const std::string logPath = Env("VW_TABLE_LOG"), out = Env("VW_BROWSER_OUT");
    const size_t hands = HandsToPlay();
    const std::string program = Env("VW_VELLOWAY");
    ASSERT_FALSE(logPath.empty());
    ASSERT_FALSE(program.empty());
    std::string error;
    auto desktop = platform::x11::X11Desktop::Open("", &error);
    ASSERT_NE(desktop, nullptr) << error;
    WindowId browser = kNoWindow;
    ASSERT_TRUE(WaitUntil(
        [&] { return (browser = FindTopLevelByTitle(*desktop, table_server::kPageTitle)) != 0; },
        seconds(30)));
    ASSERT_TRUE(desktop->BringToFront(browser));

    // The page at 110 % before Velloway starts.
    desktop->SendKey({platform::kVkControl, false});
    desktop->SendKey({platform::kVkOemPlus, false});
    desktop->SendKey({platform::kVkOemPlus, true});
    desktop->SendKey({platform::kVkControl, true});
    ASSERT_TRUE(WaitUntil([&] { return CountLines(logPath, "\"percent\":110") == 1; }));
    SaveScreenshot(CaptureWindow(*desktop, browser), "v1-zoomed-before-start");

    // Fastest play; the program's window not always on top, so that it never covers the game.
    const std::string config = out + "/Brennick.ini";
    std::ofstream(config) << "[SPEED]\nPlaySpeed:=1\n[GENERAL]\nAlwaysOnTop:=0\n";
    VellowayProcess velloway(program, config, out + "/velloway.txt");
    WindowId main = kNoWindow;
    ASSERT_TRUE(
        WaitUntil([&] { return (main = FindTopLevelByTitle(*desktop, app::kProgramTitle)) != 0; },
                  seconds(30)))
        << "Velloway's window did not come up";

    const auto appeared = Clock::now();

    // Velloway watches the browser but stays in front for 4 s: the zoom is not reset while the
    // browser is behind. In front, the browser gets Control+0 once 3 s have passed since
    // Velloway adopted it, which was after its window appeared.
    ASSERT_TRUE(desktop->BringToFront(main));
    std::this_thread::sleep_for(seconds(4));
    EXPECT_EQ(CountLines(logPath, "\"percent\":100"), 0u) << "zoom reset while not in front";
    ASSERT_TRUE(desktop->BringToFront(browser));
    ASSERT_TRUE(WaitUntil([&] { return CountLines(logPath, "\"percent\":100") == 1; }, seconds(15)))
        << "no zoom reset";
    EXPECT_GE(Clock::now() - appeared, milliseconds(3000));
    SaveScreenshot(CaptureWindow(*desktop, browser), "v2-zoom-reset");

    // Auto-play starts only once Velloway has located the game, which its heartbeat does one
    // part of the window at a time; a press before that is refused and the button goes on
    // reading AUTOPLAY, as it would for a user. So the button, found by its picture, is pressed
    // until auto-play runs: Velloway then acts on the table, or (while it waits between moves)
    // its button reads STOP.
    AnchorFinder finder(*desktop);
    platform::SystemClock clock;
    desktop::RandomSource random(3);
    const auto buttonReads = [&](std::initializer_list<int32_t> looks) -> std::optional<Point> {
        const Bitmap window = CaptureWindow(*desktop, main);
        for (const int32_t id : looks)
            if (const auto at = finder.FindPicture(window, id))
                return at;
        return std::nullopt;
    };
    const auto vellowayActs = [&] {
        return LogLines(logPath).size() > CountLines(logPath, "\"event\":\"zoom\"");
    };
    // The button is pressed on one exact point and the pointer left there: switching auto-play
    // on lifts it off the button, and from then on only Velloway moves it, each of its clicks
    // putting it back. So the spot it rests on during play is known before the first click and
    // never has to be read while a click may be under way.
    desktop::ClickOptions press;
    press.restoreCursor = false;
    std::optional<Point> pressedAt;
    int presses = 0;
    const bool started = WaitUntil(
        [&] {
            if (vellowayActs())
                return true;
            desktop->BringToFront(main);
            if (buttonReads({153, 154, 155}))  // STOP, normal, lit or pressed
                return true;
            const std::optional<Point> autoPlay = buttonReads({150, 151});
            Rect mainRect;
            if (!autoPlay || !desktop->WindowRect(main, &mainRect))
                return false;
            EXPECT_TRUE(desktop::ClickInRect(*desktop, clock, random, main,
                                             {autoPlay->x, autoPlay->y, autoPlay->x, autoPlay->y},
                                             press));
            pressedAt = Point{mainRect.left + autoPlay->x, mainRect.top + autoPlay->y};
            ++presses;
            // Refused or not, the press is answered well within this.
            return WaitUntil(vellowayActs, seconds(10));
        },
        seconds(120));
    SaveScreenshot(CaptureWindow(*desktop, main), "v3-velloway-auto-play");
    std::cout << "AutoPlay pressed " << presses << " time(s) before play started\n";
    ASSERT_TRUE(started) << "auto-play did not start (AutoPlay pressed " << presses << " times)";
    ASSERT_TRUE(pressedAt) << "auto-play ran before AutoPlay was pressed";
    const Point rest{pressedAt->x, pressedAt->y - kAutoPlayLift};
    EXPECT_TRUE(WaitUntil([&] { return desktop->CursorPos() == rest; }, seconds(30)))
        << "switching auto-play on did not lift the pointer off the button to " << rest.x << ","
        << rest.y;

    // Five hands, then a window over the game: it takes no click, and after the grace period
    // the game is in front again and play goes on.
    const bool played = WaitUntil([&] { return Draws(logPath) >= 5; }, seconds(60));
    SaveScreenshot(CaptureWindow(*desktop, main), "v4-velloway-playing");
    ASSERT_TRUE(played) << "Velloway did not play";
    {
        CoverWindow cover(*desktop, "Velloway cover", 300, 400, 640, 400);
        ASSERT_TRUE(cover.Shown());
        SaveScreenshot(CaptureWindow(*desktop, browser), "v5-covered");
        EXPECT_TRUE(WaitUntil([&] { return desktop->ForegroundWindow() == browser; }, seconds(10)))
            << "the game was not brought back to the front";
        EXPECT_EQ(cover.ButtonPresses(), 0);
    }
    const size_t afterCover = Draws(logPath);
    ASSERT_TRUE(WaitUntil([&] { return Draws(logPath) >= std::max(hands, afterCover + 2); },
                          seconds(static_cast<int64_t>(60 + 12 * hands))))
        << "play did not go on to " << hands << " hands";
    SaveScreenshot(CaptureWindow(*desktop, browser), "v6-after-all-hands");
    EXPECT_TRUE(velloway.Running());
    // Between clicks, and once play is done, the pointer is where auto-play left it.
    EXPECT_TRUE(WaitUntil([&] { return desktop->CursorPos() == rest; }, seconds(30)))
        << "the pointer was not put back after a click: it is at " << desktop->CursorPos().x << ","
        << desktop->CursorPos().y << ", not " << rest.x << "," << rest.y;

    const std::vector<std::string> log = LogLines(logPath);
    EXPECT_GE(ExpectStrategyHoldsAndNoMisses(log), static_cast<int>(hands));
    EXPECT_EQ(CountLines(logPath, "\"percent\":100"), 1u);
    // Every special screen that came up was answered (left again), but maybe the last one.
    std::multiset<std::string> entered, left;
    for (const std::string& line : log)
        if (Event(line) == "screen") {
            if (Field(line, "to") != "7")
                entered.insert(Field(line, "to"));
            left.insert(Field(line, "from"));
        }
    size_t unanswered = 0;
    for (const std::string& s : std::set<std::string>(entered.begin(), entered.end()))
        unanswered += entered.count(s) > left.count(s) ? entered.count(s) - left.count(s) : 0;
    EXPECT_LE(unanswered, 1u);
}

}  // namespace
}  // namespace vw::browser_testing
