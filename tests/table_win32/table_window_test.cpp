// velloway-table.exe under Wine: the window the chooser takes, the page GDI shows against the
// core's own paint of the same view, a click on the welcome button through the real input
// path and its event log, the game read and clicked by the reader with the window's frame at
// negative screen coordinates, and the command line's refusals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "desktop/game_visibility.h"
#include "desktop/program_templates.h"
#include "desktop/random_source.h"
#include "engine/game_model.h"
#include "platform/system_clock.h"
#include "platform/win32/win32_desktop.h"
#include "screen/game_screen.h"
#include "settings/settings.h"
#include "table/event_log_reader.h"
#include "table/layout.h"
#include "table/practice_table.h"

// windows.h last: its near and far macros would break the headers above.
#include "platform/win32/wide_text.h"
#include "platform/win32/windows_api.h"
#include "table_process.h"

namespace vw::table::test {
namespace {

constexpr uint32_t kSeed = 7;

// The core's paint of the window's page after the given clicks (window points).
Bitmap CorePaint(int32_t width, int32_t height, const std::vector<Point>& clicks) {
    TableOptions options;
    options.seed = kSeed;
    options.style = std::make_shared<const TableStyle>();
    PageOptions page;
    page.noiseSeed = kSeed;
    PracticeTable table(options, page, nullptr);
    for (const Point& p : clicks) {
        table.LeftDown(p);
        table.LeftUp(p);
    }
    return table.Render(width, height);
}

// Captures the client area until it shows `expected` or the time is up; answers the pixels
// that still differ.
int64_t WaitForPicture(HWND window, const Bitmap& expected) {
    int64_t differ = 0;
    const ULONGLONG end = GetTickCount64() + 10000;
    do {
        differ = DifferentPixels(CaptureClient(window), expected);
        if (differ == 0)
            return 0;
        Sleep(100);
    } while (GetTickCount64() < end);
    return differ;
}

std::vector<std::string> WaitForLogLines(const std::filesystem::path& log, size_t count) {
    std::vector<std::string> lines;
    const ULONGLONG end = GetTickCount64() + 10000;
    do {
        lines = ReadLogLines(log);
        if (lines.size() >= count)
            return lines;
        Sleep(100);
    } while (GetTickCount64() < end);
    return lines;
}

TEST(TableWindowWin32, ShowsTheCorePageAndPlaysAClickIntoItsLog) {
    // A log path outside ASCII: the path goes through the command line as UTF-16 and inside
    // as UTF-8.
    const std::filesystem::path log = TempPath(L"table-log-\u00e9\u20ac.jsonl");
    TableProcess table;
    std::string error;
    ASSERT_TRUE(table.Start(
        {"--seed", std::to_string(kSeed), "--log", platform::win32::Utf8FromWide(log.wstring())},
        &error))
        << error;
    const HWND window = table.WaitForWindow(20000);
    ASSERT_NE(window, nullptr) << table.Output();

    wchar_t title[256] = {};
    GetWindowTextW(window, title, 256);
    EXPECT_EQ(platform::win32::Utf8FromWide(title), kTableWindowTitle);
    RECT outer{};
    GetWindowRect(window, &outer);
    EXPECT_GT(outer.right - outer.left, 450);  // large enough for the window chooser
    EXPECT_GT(outer.bottom - outer.top, 400);

    RECT client{};
    GetClientRect(window, &client);
    SetForegroundWindow(window);
    BringWindowToTop(window);
    EXPECT_EQ(WaitForPicture(window, CorePaint(client.right, client.bottom, {})), 0)
        << "pixels of the welcome screen differ from the core's paint";

    // The welcome screen's button, where the core places it in this window.
    PracticeTable probe(TableOptions{}, PageOptions{}, nullptr);
    const Point origin = probe.OriginInWindow();
    const Rect& button = layout::kStartButton;
    const Point press{origin.x + (button.left + button.right) / 2,
                      origin.y + (button.top + button.bottom) / 2};
    ASSERT_TRUE(ClickClient(window, press));

    const std::vector<std::string> lines = WaitForLogLines(log, 2);
    std::string seen;
    for (const std::string& l : lines)
        seen += l + "\n";
    ASSERT_GE(lines.size(), 2u) << seen;
    EXPECT_EQ(EventName(lines[0]), "button");
    EXPECT_EQ(TextField(lines[0], "name"), "start");
    EXPECT_EQ(EventName(lines[1]), "screen");
    EXPECT_EQ(NumberField(lines[1], "from"), 1);
    EXPECT_EQ(NumberField(lines[1], "to"), 7);
    EXPECT_EQ(WaitForPicture(window, CorePaint(client.right, client.bottom, {press})), 0)
        << "the hand screen is not shown as the core paints it";

    PostMessageW(window, WM_CLOSE, 0, 0);
    DWORD status = 1;
    ASSERT_TRUE(table.WaitForExit(10000, &status));
    EXPECT_EQ(status, 0u) << table.Output();
    std::error_code ec;
    std::filesystem::remove(log, ec);
}

// The window's frame and the page's margin hang off the screen's left and top edges, at
// negative coordinates, while the whole game shows: the real desktop captures it there, the
// reader finds it wholly visible, and its click reaches the game through absolute input on the
// whole screen.
TEST(TableWindowWin32, AGameAtNegativeCoordinatesIsReadAndClicked) {
    const std::filesystem::path log = TempPath(L"table-log-negative.jsonl");
    TableProcess table;
    std::string error;
    ASSERT_TRUE(table.Start({"--seed", std::to_string(kSeed), "--log", log.string()}, &error))
        << error;
    const HWND window = table.WaitForWindow(20000);
    ASSERT_NE(window, nullptr) << table.Output();

    PracticeTable probe(TableOptions{}, PageOptions{}, nullptr);
    const Rect area = desktop::GameAreaAround(engine::ScreenType::Welcome, probe.OriginInWindow());
    RECT outer{};
    GetWindowRect(window, &outer);
    POINT client{0, 0};
    ClientToScreen(window, &client);
    // The game area's top-left corner 10 pixels inside the screen's.
    const int32_t left = 10 - area.left - (client.x - outer.left);
    const int32_t top = 10 - area.top - (client.y - outer.top);
    ASSERT_TRUE(
        SetWindowPos(window, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE));

    std::string opened;
    auto desk = platform::win32::Win32Desktop::Open(&opened);
    ASSERT_NE(desk, nullptr) << opened;
    Rect rect;
    ASSERT_TRUE(desk->WindowRect(platform::win32::ToWindowId(window), &rect));
    ASSERT_EQ(rect.left, left);
    ASSERT_EQ(rect.top, top);
    ASSERT_LT(rect.left, 0);
    ASSERT_LT(rect.top, 0);
    ASSERT_TRUE(desk->BringToFront(platform::win32::ToWindowId(window)));

    platform::SystemClock clock;
    engine::GameModel model;
    settings::Settings settings;
    desktop::ProgramTemplateSource templates{""};
    desktop::RandomSource random{kSeed};
    screen::GameScreen reader(*desk, clock, model, settings, templates, random);
    std::string signature;
    for (int step = 0; step < 40 && (signature.size() < 2 || signature[1] != 'X'); ++step)
        signature = reader.ReadScreen();
    ASSERT_EQ(signature.size(), 26u);
    ASSERT_EQ(signature[1], 'X') << "the welcome button is not read: " << signature;
    EXPECT_TRUE(reader.IsGameWhollyVisible());
    EXPECT_EQ(reader.gameCut(), desktop::GameCut{});

    model.autoPlayActive = true;
    reader.PlayMoves(engine::MoveList{1});
    const std::vector<std::string> lines = WaitForLogLines(log, 1);
    ASSERT_GE(lines.size(), 1u) << "the click did not reach the game";
    EXPECT_EQ(EventName(lines[0]), "button");
    EXPECT_EQ(TextField(lines[0], "name"), "start");

    PostMessageW(window, WM_CLOSE, 0, 0);
    DWORD status = 1;
    EXPECT_TRUE(table.WaitForExit(10000, &status));
    std::error_code ec;
    std::filesystem::remove(log, ec);
}

struct Refusal {
    std::vector<std::string> args;
    DWORD status;
    const char* message;
};

TEST(TableWindowWin32, RefusesABadCommandLineWithAMessageAndNoWindow) {
    const Refusal cases[] = {
        {{"--zoom", "9000"}, 2, "bad value for --zoom: 9000"},
        {{"--seed"}, 2, "--seed needs a value"},
        {{"--colour", "red"}, 2, "unknown option '--colour'"},
        {{"--style", "anglo"}, 2, "this build draws the classic look only"},
        {{"--deck", "x.svg"}, 2, "this build draws the classic look only"},
        {{"--log", "Z:\\no\\such\\folder\\log.jsonl"}, 1, "cannot write"},
    };
    for (const Refusal& c : cases) {
        TableProcess table;
        std::string error;
        ASSERT_TRUE(table.Start(c.args, &error)) << error;
        DWORD status = 0;
        ASSERT_TRUE(table.WaitForExit(20000, &status)) << c.args[0];
        EXPECT_EQ(status, c.status) << c.args[0];
        EXPECT_NE(table.Output().find(c.message), std::string::npos)
            << c.args[0] << " printed: " << table.Output();
    }
}

TEST(TableWindowWin32, PrintsItsUsageForHelp) {
    TableProcess table;
    std::string error;
    ASSERT_TRUE(table.Start({"--help"}, &error)) << error;
    DWORD status = 1;
    ASSERT_TRUE(table.WaitForExit(20000, &status));
    EXPECT_EQ(status, 0u);
    EXPECT_NE(table.Output().find("usage: velloway-table"), std::string::npos);
}

}  // namespace
}  // namespace vw::table::test
