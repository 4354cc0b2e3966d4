// The diagnosis on the simulated desktop: each reason the game is not found gives its own
// guess, the windows are listed with why each was refused, and the text says it all.
#include "desktop/diagnosis.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "calibration/origin_finder.h"
#include "desktop/anchors.h"
#include "desktop/program_templates.h"
#include "desktop/window_chooser.h"
#include "platform/sim/picture_source.h"
#include "platform/sim/sim_desktop.h"
#include "platform/sim/virtual_clock.h"
#include "table/practice_table.h"
#include "table/sim_source.h"
#include "table/style.h"

namespace vw::desktop {
namespace {

using platform::sim::WindowSpec;

// The browser window of velloway-sim's world: the page puts the game area at window pixels
// (120, 196) to (919, 795).
constexpr Rect kBrowserRect{40, 30, 1140, 930};

// One simulated screen with the parts a diagnosis needs. The clock comes first because the desktop
// is constructed with its address. There is room for one table only, and a second call of
// Browser() would destroy the first table, so a test opens at most one browser per Desk.
struct Desk {
    platform::sim::VirtualClock clock{1000};
    platform::sim::SimDesktop desktop{{1280, 1024}, &clock};
    ProgramTemplateSource templates{""};
    std::unique_ptr<table::PracticeTable> table;

    WindowId Browser(table::PageOptions page = {}, Rect rect = kBrowserRect,
                     std::shared_ptr<const table::TableStyle> style = nullptr) {
        table::TableOptions options;
        options.style = std::move(style);
        table = std::make_unique<table::PracticeTable>(options, page, nullptr);
        WindowSpec spec;
        spec.title = "Payday Poker - Pogo Games";
        spec.className = "Navigator";
        spec.rect = rect;
        // The window's content is drawn from the live table, which Desk owns and keeps for as long
        // as the window may be captured.
        spec.content = std::make_shared<table::TableContentSource>(*table);
        return desktop.AddWindow(std::move(spec));
    }
    // Opens a window filled with one light grey, so that it offers neither a template nor the
    // edges of a game area. Title, class and size alone decide how it is judged.
    WindowId Plain(const std::string& title, const std::string& cls, Rect rect) {
        WindowSpec spec;
        spec.title = title;
        spec.className = cls;
        spec.rect = rect;
        spec.content =
            std::make_shared<platform::sim::PictureSource>(Bitmap(), MakeColour(240, 240, 240));
        return desktop.AddWindow(std::move(spec));
    }
    Diagnosis Run() {
        DiagnosisOptions options;
        // A game area of the known size, told by its edges whatever its artwork.
        options.showsGameArea = [](const Bitmap& window) {
            std::string error;
            // Only whether a corner was found counts; the error text is dropped, since finding
            // none is an ordinary answer here.
            return calibration::FindGameCorner(window, {0, 0}, &error).has_value();
        };
        return Diagnose(desktop, clock, templates, options);
    }
};

std::shared_ptr<const table::TableStyle> Anglo() {
    std::string error;
    auto style = table::LoadTableStyle({"anglo", "", ""}, &error);
    // ASSERT_TRUE cannot be used in a function that returns a value. After a failure the null
    // style is passed on, which is also what Browser() uses when no style is given.
    EXPECT_TRUE(style) << error;
    return style;
}

struct GuessCase {
    const char* what;
    // A plain function pointer is enough because the lambdas capture nothing; whatever a case
    // needs, it builds in the Desk it is given.
    void (*arrange)(Desk&);
    Guess guess;
    const char* saying;  // a part of the finding or the advice
};

class DiagnosisGuess : public ::testing::TestWithParam<GuessCase> {};

const GuessCase kCases[] = {
    {"found", [](Desk& d) { d.Browser(); }, Guess::Found, "The game is found"},
    {"no browser",
     [](Desk& d) {
         d.Plain("Clock", "XClock", {0, 0, 200, 200});
     },
     Guess::NoBrowser, "Open the game in a web browser"},
    {"browser without the game",
     [](Desk& d) {
         d.Plain("News - Chromium", "chromium", {0, 0, 1100, 900});
     },
     Guess::BrowserWithoutGame, "Open the game's page"},
    {"page zoomed",
     [](Desk& d) {
         table::PageOptions page;
         page.zoomPercent = 110;
         // Moved towards the corner to leave room: at 110 % the game takes 880 x 660 pixels of a
         // window 1100 pixels wide.
         page.gamePosition = {20, 20};
         d.Browser(page);
     },
     Guess::PageZoomed, "Ctrl+0"},
    {"scale outside the range tried",
     [](Desk& d) {
         // 336 dots per inch are 3.5 times the usual 96, which gives the 350 % in the expected
         // text. The page is enlarged by the same factor.
         d.desktop.SetDotsPerInch({336, 336});
         table::PageOptions page;
         page.zoomPercent = 350;
         page.gamePosition = {0, 0};
         d.Browser(page, {0, 0, 1280, 1024});
     },
     Guess::ScaleOutOfRange,
     "The display scale is 350 %, outside the scales tried (100 % to 300 %)"},
    {"unknown artwork", [](Desk& d) { d.Browser({}, kBrowserRect, Anglo()); },
     Guess::UnknownArtwork, "Calibrate game..."},
    {"covered",
     [](Desk& d) {
         d.Browser();
         // Added later, so it stands in front. The game lies at screen pixels (160, 226) to (959,
         // 825), wholly behind this window.
         d.Plain("Notes", "gedit", {100, 100, 1200, 900});
     },
     Guess::Covered, "Bring the browser window with the game to the front"},
    {"minimised",
     [](Desk& d) {
         const WindowId w = d.Browser();
         d.desktop.SetMinimised(w, true);
     },
     Guess::Minimised, "Restore"},
    {"found at a display scale of 150 %",
     [](Desk& d) {
         table::PageOptions page;
         page.displayScale = 1.5;
         page.gamePosition = {0, 0};  // 1200 x 900 screen pixels below the toolbar
         d.Browser(page, {0, 0, 1280, 1000});
     },
     Guess::Found, "Game: welcome screen"},
    // At 200 % the game needs 1600 x 1200 screen pixels: on this screen its bottom is cut.
    {"cut off by the screen at 200 %",
     [](Desk& d) {
         table::PageOptions page;
         page.displayScale = 2.0;
         page.gamePosition = {0, 0};
         d.Browser(page, {0, 0, 1700, 1400});
     },
     Guess::PartlyVisible, "Display scale believed: 200 %"},
    {"partly visible",
     [](Desk& d) {
         // The window is 737 pixels high, so its last row is 736. The game reaches down to row
         // 795, which leaves rows 737 to 795, 59 of them, cut off.
         d.Browser({}, {40, 30, 1140, 767});
     },
     Guess::PartlyVisible, "its bottom 59 pixels"},
    // A second monitor left of the primary one, as Windows places it: negative coordinates.
    {"found on a monitor left of the primary one",
     [](Desk& d) {
         d.desktop.SetScreenOrigin({-1280, 0});
         // The usual browser rectangle moved left by 1280, the width of the screen. Its place
         // relative to the screen's origin is unchanged, so the result must be too.
         d.Browser({}, {-1240, 30, -140, 930});
     },
     Guess::Found, "The game is found"},
    {"the screen cannot be captured",
     [](Desk& d) {
         d.Browser();
         // The browser with the game is there, but no pixels can be read. The guess must name the
         // failed capture and not claim that the game is missing.
         d.desktop.SetCaptureFails(true);
     },
     Guess::CaptureFailed, "The screen could not be captured"},
    {"off the bottom of the screen",
     [](Desk& d) {
         // The window is as large as usual but starts at row 300, so the game's last row falls at
         // 300 + 795 = 1095, below the screen's last row of 1023.
         d.Browser({}, {40, 300, 1140, 1200});
     },
     Guess::PartlyVisible, "full screen"},
};

INSTANTIATE_TEST_SUITE_P(Cases, DiagnosisGuess, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<GuessCase>& param) {
                             std::string name;
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names and needs them to be unique. "page zoomed" becomes
                             // page_zoomed, so two cases may not differ in punctuation alone. The
                             // cast is needed because std::isalnum is undefined for negative
                             // values.
                             for (const char* c = param.param.what; *c != '\0'; ++c)
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return name;
                         });

TEST_P(DiagnosisGuess, NamesTheCauseAndWhatToDo) {
    Desk d;
    GetParam().arrange(d);
    const Diagnosis diagnosis = d.Run();
    const std::string text = DiagnosisText(diagnosis);
    EXPECT_EQ(diagnosis.guess, GetParam().guess) << text;
    EXPECT_NE(text.find(GetParam().saying), std::string::npos) << text;
    // A game that is found but partly cut off is not usable: among these cases, only Guess::Found
    // allows play.
    EXPECT_EQ(GameUsable(diagnosis), GetParam().guess == Guess::Found) << text;
}

TEST(Diagnosis, ListsEveryWindowWithWhyItWasRefused) {
    Desk d;
    const WindowId browser = d.Browser();
    // Away from the game's anchor, which they would cover.
    d.Plain("", "Navigator", {0, 960, 300, 1024});
    // Large enough in height but only 1270 - 1150 = 120 pixels wide, which is the size the text
    // must quote.
    d.Plain("Small", "Navigator", {1150, 0, 1270, 600});
    d.Plain("Tray", "Shell_TrayWnd", {0, 990, 1280, 1024});
    const WindowId own = d.Plain("Velloway", "velloway", {1000, 500, 1233, 887});
    // The diagnostics window in front, large enough to be a candidate.
    const WindowId diagnostics = d.Plain("Velloway diagnostics", "velloway", {500, 420, 1260, 980});
    DiagnosisOptions options;
    options.ownWindow = own;
    // The program's main window and its other windows are passed separately, yet both must come
    // out marked as its own and neither may be watched.
    options.otherOwnWindows = {diagnostics};
    const Diagnosis diagnosis = Diagnose(d.desktop, d.clock, d.templates, options);
    ASSERT_EQ(diagnosis.windows.size(), 6u);
    // The list runs from front to back, the reverse of the order of opening: the diagnostics
    // window is entry 0 and the browser, opened first, is entry 5.
    EXPECT_TRUE(diagnosis.windows[0].ownWindow);
    EXPECT_FALSE(diagnosis.windows[0].watched);
    EXPECT_TRUE(diagnosis.windows[1].ownWindow);
    EXPECT_EQ(diagnosis.windows[2].refusal, WindowRefusal::IgnoredClass);
    EXPECT_EQ(diagnosis.windows[2].ignoredPart, "Shell_TrayWnd");
    EXPECT_EQ(diagnosis.windows[3].refusal, WindowRefusal::TooSmall);
    EXPECT_EQ(diagnosis.windows[4].refusal, WindowRefusal::NoTitle);
    EXPECT_EQ(diagnosis.windows[5].id, browser);
    EXPECT_TRUE(diagnosis.windows[5].watched) << DiagnosisText(diagnosis);
    EXPECT_TRUE(diagnosis.found);
    const std::string text = DiagnosisText(diagnosis);
    for (const char* part : {"Velloway's own window", "contains \"Shell_TrayWnd\"",
                             "too small: 120 x 600", "no title", "watched", "built in"}) {
        EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
    }
}

// A clock as a slow or sanitized build sees it: every reading finds half a second gone.
class SlowClock : public platform::Clock {
  public:
    explicit SlowClock(platform::sim::VirtualClock& clock) : clock_(clock) {}
    TickCount Ticks() override {
        // Advances the clock that the desktop also uses, so the desktop's log and the diagnosis
        // see the same time. Waiting loops therefore reach their time limits after a few readings.
        clock_.Advance(500);
        return clock_.Ticks();
    }
    void Sleep(uint32_t ms) override { clock_.Sleep(ms); }
    int64_t CalendarSeconds() override { return clock_.CalendarSeconds(); }

  private:
    platform::sim::VirtualClock& clock_;
};

TEST(Diagnosis, SendsNoKeyHoweverLongItsLocationSteps) {
    Desk d;
    // A browser in front without the game: the location runs all its steps in that window.
    d.desktop.SetForeground(d.Plain("News - Chromium", "chromium", {0, 0, 1100, 900}));
    SlowClock slow(d.clock);
    // Read from the clock underneath, because a reading through the slow clock would itself add
    // 500 ms.
    const TickCount start = d.clock.Ticks();
    const Diagnosis diagnosis = Diagnose(d.desktop, slow, d.templates, {});
    EXPECT_FALSE(diagnosis.found);
    // Long past the time at which the chooser resets a newly watched browser's zoom.
    EXPECT_GT(d.clock.Ticks() - start, 2 * kZoomResetDelayMs);
    for (const platform::sim::LogEntry& e : d.desktop.Log())
        EXPECT_NE(e.kind, platform::sim::LogEntry::Kind::Key) << "a key at tick " << e.tick;
}

TEST(Diagnosis, NamesABrowserThatRunsAsAWaylandClient) {
    using platform::ProcessInfo;
    // Two processes share the name chromium, so the list of process numbers can be checked further
    // down; bash must not be taken for a browser.
    const std::vector<ProcessInfo> chromium = {{100, "bash"}, {200, "chromium"}, {201, "chromium"}};
    const struct {
        const char* what;
        bool wayland;
        const char* windowClass;  // the front window's class: a terminal, or a browser's
        std::vector<ProcessInfo> processes;
        const char* saying;  // in the text when the browser is named, else nullptr
    } cases[] = {
        {"chromium without an X11 window", true, "XTerm", chromium,
         "chromium --ozone-platform=x11"},
        {"firefox without an X11 window",
         true,
         "XTerm",
         {{300, "firefox-esr"}},
         "MOZ_ENABLE_WAYLAND=0 firefox"},
        {"both",
         true,
         "XTerm",
         {{200, "chromium"}, {300, "firefox"}},
         "Chromium and Firefox run as Wayland clients"},
        {"not a Wayland session", false, "XTerm", chromium, nullptr},
        {"chromium shows an X11 window", true, "chromium", chromium, nullptr},
        {"no browser runs", true, "XTerm", {{100, "bash"}, {150, "Web Content"}}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Desk d;
        // The only X11 window on the desktop. With the class XTerm, a running browser has no
        // window of its own to show; with the class chromium, it has one and must not be reported.
        d.Plain("Terminal", c.windowClass, {0, 0, 1100, 900});
        DiagnosisOptions options;
        options.session.wayland = c.wayland;
        // The reason is repeated word for word in the text, so the same string is looked for
        // below.
        options.session.waylandWhy = c.wayland ? "WAYLAND_DISPLAY=wayland-0" : "";
        options.session.processes = c.processes;
        const Diagnosis diagnosis = Diagnose(d.desktop, d.clock, d.templates, options);
        const std::string text = DiagnosisText(diagnosis);
        if (c.saying == nullptr) {
            EXPECT_NE(diagnosis.guess, Guess::WaylandBrowser) << text;
            // The singular is also part of "Wayland clients", so this rules out the message for
            // one browser and for two.
            EXPECT_EQ(text.find("Wayland client"), std::string::npos) << text;
            continue;
        }
        EXPECT_EQ(diagnosis.guess, Guess::WaylandBrowser) << text;
        EXPECT_NE(text.find(c.saying), std::string::npos) << text;
        EXPECT_NE(text.find("(this is a Wayland session: WAYLAND_DISPLAY=wayland-0)"),
                  std::string::npos)
            << text;
        EXPECT_NE(text.find("under XWayland"), std::string::npos) << text;
    }
    // Every process of the browser is listed.
    Desk d;
    DiagnosisOptions options;
    // No window is open at all this time, and the browser must still be reported from the process
    // list alone.
    options.session = {true, "XDG_SESSION_TYPE=wayland", chromium};
    const std::string text = DiagnosisText(Diagnose(d.desktop, d.clock, d.templates, options));
    EXPECT_NE(text.find("Chromium runs without an X11 window (process 200 201)"), std::string::npos)
        << text;
}

TEST(Diagnosis, ScoresEveryAnchorAtEveryScaleAndKeepsTheNearestPicture) {
    Desk d;
    d.Browser();
    const Diagnosis diagnosis = d.Run();
    ASSERT_TRUE(diagnosis.found);
    // The welcome screen shows: 994 fits exactly at 100 %, and the game area is wholly visible.
    ASSERT_GE(diagnosis.nearest, 0);
    // nearest is an index, and it may be negative when there is no nearest picture. The assertion
    // before this line must stop the test then, because the cast would turn a negative value into
    // a huge index.
    const AnchorTry& nearest = diagnosis.anchors[static_cast<size_t>(diagnosis.nearest)];
    EXPECT_EQ(nearest.templateId, 994);
    EXPECT_EQ(nearest.scale, 1.0);
    EXPECT_EQ(nearest.difference, 0);
    EXPECT_EQ(nearest.centre, diagnosis.origin);
    // The kept piece of the screen is three times as wide as the template: a template 20 pixels
    // wide gives a piece of 60.
    EXPECT_EQ(diagnosis.nearestPlace.Width(), 3 * diagnosis.nearestTemplate.Width());
    EXPECT_FALSE(diagnosis.cut.Any());
    int32_t templates = 0;
    for (const AnchorSpec& a : kAnchors)
        templates += a.templateCount;
    // Each scale must have as many tries as there are templates over all anchors, so a try skipped
    // at one scale shows up as a wrong count there. The scales are compared as exact doubles,
    // which works only while a try stores the listed value unchanged.
    for (const double scale : kDiagnosisScales) {
        int32_t tries = 0;
        for (const AnchorTry& a : diagnosis.anchors)
            tries += a.scale == scale ? 1 : 0;
        EXPECT_EQ(tries, templates) << scale;  // every template of every anchor
    }
}

TEST(TemplateSet, BuiltInUnlessTheFolderHoldsASetAndItsManifestIsShown) {
    const std::filesystem::path folder =
        std::filesystem::path(::testing::TempDir()) / "diagnosis-set";
    // Clears what an interrupted earlier run may have left, since the next check needs the folder
    // to be absent.
    std::filesystem::remove_all(folder);
    EXPECT_FALSE(DescribeTemplateSet(folder).UsesUserSet());
    std::filesystem::create_directories(folder);
    // An existing but empty folder counts the same as a missing one.
    EXPECT_FALSE(DescribeTemplateSet(folder).UsesUserSet());
    {
        // Each stream is a temporary that closes at the end of its statement, so the files are
        // complete before the folder is read.
        std::ofstream(folder / "manifest.txt") << "date 2026-12-01\nlook anglo\nscale 1\n";
        std::ofstream(folder / "994.bmp") << "not a picture";
        std::ofstream(folder / "notes.txt") << "not a set file";
    }
    const TemplateSetInfo info = DescribeTemplateSet(folder);
    EXPECT_TRUE(info.UsesUserSet());
    // The names come back sorted, not in the order of writing, and notes.txt is left out. The
    // broken picture is still listed as a file of the set and reported as a problem as well.
    EXPECT_EQ(info.files, (std::vector<std::string>{"994.bmp", "manifest.txt"}));
    ASSERT_EQ(info.problems.size(), 1u);
    // rfind with position 0 matches only at the start, so the message must begin with the file's
    // name.
    EXPECT_EQ(info.problems[0].rfind("994.bmp: ", 0), 0u);
    // Everything but the template set keeps its default, so the text must also be producible when
    // no window was looked at.
    Diagnosis d;
    d.templateSet = info;
    const std::string text = DiagnosisText(d);
    EXPECT_NE(text.find("look anglo"), std::string::npos) << text;
    EXPECT_NE(text.find("not used: 994.bmp"), std::string::npos) << text;
    std::filesystem::remove_all(folder);
}

TEST(GameVisibility, CutsBeyondTheWindowAndTheScreenOnTheGameGrid) {
    const struct {
        const char* what;
        Rect area;  // game pixels
        GameScale scale;
        // The window is given in screen coordinates, but the area counts from the window's corner.
        // With the window at -200, an area starting at 120 begins at screen column -80, so 80
        // columns are cut on the left.
        Rect window;
        platform::Size screen;
        // Left, top, right and bottom, counted in screen pixels after scaling. Twice 600 rows on a
        // screen of 1080 cut 120. At 1.25 with an offset of 0.5, column 899 ends at 900 x 1.25 +
        // 0.5 = 1125.5, which is 25.5 past a window 1100 wide and counts as 26. An excess of 0.6
        // counts as none.
        GameCut cut;
    } cases[] = {
        {"wholly inside", {120, 196, 919, 795}, {}, {40, 30, 1140, 930}, {1280, 1024}, {}},
        {"bottom below the window",
         {120, 196, 919, 795},
         {},
         {40, 30, 1140, 767},
         {1280, 1024},
         {0, 0, 0, 59}},
        {"window off the screen's left",
         {120, 196, 919, 795},
         {},
         {-200, 0, 900, 900},
         {1280, 1024},
         {80, 0, 0, 0}},
        {"twice as large on a smaller screen",
         {0, 0, 799, 599},
         {2.0, 0, 0},
         {0, 0, 1600, 1200},
         {1920, 1080},
         {0, 0, 0, 120}},
        {"a grid starting half a pixel in",
         {100, 100, 899, 699},
         {1.25, 0.5, 0.5},
         {0, 0, 1100, 1000},
         {1920, 1080},
         {0, 0, 26, 0}},
        {"less than a pixel over is no cut",
         {0, 0, 799, 599},
         {1.25, 0.6, 0},
         {0, 0, 1000, 800},
         {1920, 1080},
         {}},
    };
    for (const auto& c : cases) {
        const GameCut cut = CutOfGameArea(c.area, c.scale, c.window, c.screen);
        EXPECT_EQ(cut, c.cut) << c.what << ": " << cut.left << " " << cut.top << " " << cut.right
                              << " " << cut.bottom;
    }
    // The area around each screen's origin is the same 800 x 600.
    const Rect hand = GameAreaAround(engine::ScreenType::Hand, {500, 100});
    // On this screen the origin lies 395 pixels right of the area's corner and 45 below it: 500 -
    // 395 = 105 and 100 - 45 = 55. Adding 799 and 599 gives the inclusive far corner.
    EXPECT_EQ(hand, (Rect{105, 55, 904, 654}));
    // A screen type of None must still give an area of full width.
    EXPECT_EQ(GameAreaAround(engine::ScreenType::None, {10, 10}).InclusiveWidth(), 800);
}

}  // namespace
}  // namespace vw::desktop
