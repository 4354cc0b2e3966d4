// velloway-table in a real-artwork look on the X display: the window opens, is played by
// clicks through XTest until the welcome, hand, play-again and rank screens (and whatever
// bonus screens and pop-ups the seed brings) have shown, and a screenshot of each screen
// goes to the test output.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "image/bmp_writer.h"
#include "platform/input.h"
#include "platform/x11/x11_desktop.h"
#include "table/event_log_reader.h"
#include "table/layout.h"
#include "table/page.h"

extern char** environ;

namespace vw::table {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
namespace L = layout;

// The table program, killed at the end of the test.
class TableProcess {
  public:
    explicit TableProcess(const std::vector<std::string>& args) {
        std::vector<char*> argv;
        for (const std::string& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        if (posix_spawn(&pid_, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
            pid_ = -1;
    }
    ~TableProcess() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }
    bool Started() const { return pid_ > 0; }

  private:
    pid_t pid_ = -1;
};

// The screen the table's event log says is showing.
int32_t ShownScreen(const fs::path& log) {
    int32_t screen = 1;  // the table starts on the welcome screen
    for (const std::string& line : ReadLogLines(log))
        if (EventName(line) == "screen")
            screen = static_cast<int32_t>(NumberField(line, "to").value_or(screen));
    return screen;
}

// Where to click on each screen, relative to its origin, taken in turn.
std::vector<Point> ClickPoints(Screen s) {
    auto centre = [](const Rect& r) {
        return Point{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    };
    switch (s) {
        case Screen::Welcome:
            return {centre(L::kStartButton)};
        case Screen::Hand:
            return {centre(L::kDealButton)};
        case Screen::OutOfCoins:
            return {centre(L::kFreeButton)};
        case Screen::PlayAgain:
            return {centre(L::kPlayAgainButton)};
        case Screen::Popup:
            return {centre(L::kCloseButton)};
        case Screen::Rank:
            return {centre(L::kRankButton)};
        case Screen::PickBonus: {
            std::vector<Point> p = L::SpotCentres(s);
            p.push_back(centre(L::kContinueButton));
            return p;
        }
        default:
            return L::SpotCentres(s);
    }
}

// The top-left corner of the window's client area: the first 8 x 8 block of the page's
// toolbar colour, which fills the client's top-left corner.
std::optional<Point> ClientCorner(const Bitmap& window) {
    const Colour toolbar = MakeColour(225, 225, 228);
    for (int32_t y = 0; y + 8 < window.Height(); ++y)
        for (int32_t x = 0; x + 8 < window.Width(); ++x) {
            bool all = true;
            for (int32_t j = 0; j < 8 && all; ++j)
                for (int32_t i = 0; i < 8 && all; ++i)
                    all = window.At(x + i, y + j) == toolbar;
            if (all)
                return Point{x, y};
        }
    return std::nullopt;
}

int64_t DistinctColours(const Bitmap& b) {
    std::set<Colour> seen;
    for (int32_t y = 0; y < b.Height(); ++y)
        for (int32_t x = 0; x < b.Width(); ++x)
            seen.insert(b.At(x, y));
    return static_cast<int64_t>(seen.size());
}

TEST(TableWindow, ARealArtworkLookShowsEveryScreenItReaches) {
    std::string error;
    auto desktop = platform::x11::X11Desktop::Open("", &error);
    ASSERT_TRUE(desktop) << error;
    const fs::path out = VW_TABLE_WINDOW_OUT;
    fs::remove_all(out);
    fs::create_directories(out);
    const fs::path log = out / "table.log";
    TableProcess table({VW_VELLOWAY_TABLE, "--seed", "5", "--deck", "anglo", "--font",
                        "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "--log", log.string()});
    ASSERT_TRUE(table.Started());

    WindowId window = kNoWindow;
    for (auto until = std::chrono::steady_clock::now() + 30s;
         window == kNoWindow && std::chrono::steady_clock::now() < until;
         std::this_thread::sleep_for(200ms))
        window = desktop->FindTopLevel("velloway-table", "");
    ASSERT_NE(window, kNoWindow) << "the table's window did not show";
    std::this_thread::sleep_for(1500ms);
    Rect frame;
    ASSERT_TRUE(desktop->WindowRect(window, &frame));
    const Rect inclusive{frame.left, frame.top, frame.right - 1, frame.bottom - 1};
    const std::optional<Point> corner = ClientCorner(desktop->CaptureScreen(inclusive));
    ASSERT_TRUE(corner) << "no page in the table's window";
    const Point client{frame.left + corner->x, frame.top + corner->y};
    const Rect clientRect{client.x, client.y, inclusive.right, inclusive.bottom};

    const Page page;  // the page as velloway-table lays it out at 100 %
    const platform::Size screenSize = desktop->PrimaryScreenSize();
    auto click = [&](Point at) {
        platform::MouseInput in;
        in.dx = platform::PixelToAbsolute(at.x, screenSize.width);
        in.dy = platform::PixelToAbsolute(at.y, screenSize.height);
        desktop->SendMouse(in);
        in.kind = platform::MouseInput::Kind::LeftDown;
        desktop->SendMouse(in);
        in.kind = platform::MouseInput::Kind::LeftUp;
        desktop->SendMouse(in);
    };

    std::map<int32_t, Bitmap> shots;
    std::map<int32_t, size_t> clicksOn;
    int32_t last = -1;
    const auto until = std::chrono::steady_clock::now() + 150s;
    while (std::chrono::steady_clock::now() < until &&
           !(shots.count(1) && shots.count(7) && shots.count(8) && shots.count(10))) {
        const int32_t n = ShownScreen(log);
        if (n != last)
            clicksOn[n] = 0;
        last = n;
        if (!shots.count(n)) {
            std::this_thread::sleep_for(600ms);  // the window repaints at least every 250 ms
            shots[n] = desktop->CaptureScreen(clientRect);
            ASSERT_TRUE(image::WriteBmpFile(shots[n],
                                            out / ("screen-" + std::to_string(n) + ".bmp"), &error))
                << error;
        }
        const Screen screen = static_cast<Screen>(n);
        const std::vector<Point> points = ClickPoints(screen);
        ASSERT_FALSE(points.empty());
        const Point p = points[clicksOn[n]++ % points.size()];
        const Point o = L::OriginInFrame(screen);
        const Point w = page.GameToWindow({o.x + p.x, o.y + p.y});
        click({client.x + w.x, client.y + w.y});
        std::this_thread::sleep_for(150ms);
    }
    for (int32_t n : {1, 7, 8, 10})
        EXPECT_TRUE(shots.count(n)) << "screen " << n << " never showed";
    // Real artwork: smooth edges and gradients give the game area hundreds of colours, where
    // the classic look has a few dozen.
    if (shots.count(7)) {
        const Point g = page.GameToWindow({0, 0});
        const Bitmap game =
            shots[7].Crop({g.x, g.y, g.x + L::kFrameWidth - 1, g.y + L::kFrameHeight - 1});
        EXPECT_GT(DistinctColours(game), 1000);
    }
}

}  // namespace
}  // namespace vw::table
