// The calibration window on the test display, driven as a user drives it with the real
// pointer and keyboard (XTest): a window shows a hand of the practice table in its anglo look,
// which the built-in templates cannot read; the window captures it, takes the click on the
// game's corner and the typed cards, and saves a set that reads the shot. A hand typed wrong
// fails its checks, and then Save stays disabled and nothing is written.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dcclient.h>
#include <wx/frame.h>
#include <wx/listctrl.h>
#include <wx/textctrl.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "app/calibration/calibration_window.h"
#include "app/calibration/current_set.h"
#include "calibration/set_writer.h"
#include "calibration/verifier.h"
#include "desktop/program_templates.h"
#include "platform/native_window.h"
#include "platform/sim/sim_desktop.h"
#include "platform/temp_folder.h"
#include "platform/x11/x11_desktop.h"
#include "tests/calibration/painted_shots.h"
#include "tests/ui/ui_test_support.h"
#include "ui/wx_convert.h"

namespace vw::app {
namespace {

using namespace std::chrono_literals;
using ui::testing::Pump;
using ui::testing::PumpUntil;

// Where the game area's corner is in the shown page.
constexpr Point kGameCorner{120, 90};

// A dealt hand with cards held: AS TH QD 7C 2S, the ace and the queen held, bet 25.
calibration::testing::ShotSpec DealtHand() {
    calibration::testing::ShotSpec spec;
    spec.kind = calibration::ShotKind::HandDealt;
    return spec;
}

// A browser-like window showing one picture at its client area's top-left corner.
class PictureFrame : public wxFrame {
  public:
    explicit PictureFrame(const Bitmap& picture)
        : wxFrame(nullptr, wxID_ANY, "Practice table - Browser", wxPoint(0, 0)),
          bitmap_(ui::ToWxBitmap(picture)) {
        SetClientSize(picture.Width(), picture.Height());
        Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
            wxPaintDC dc(this);
            dc.DrawBitmap(bitmap_, 0, 0);
        });
    }

  private:
    wxBitmap bitmap_;
};

class CalibrationWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string error;
        desktop = platform::x11::X11Desktop::Open("", &error);
        ASSERT_TRUE(desktop) << error;
        ASSERT_FALSE(temp.path().empty()) << temp.error();
        folder = temp.path() / "templates";
    }

    void TearDown() override {
        for (wxWindow* w : {static_cast<wxWindow*>(window), static_cast<wxWindow*>(game)}) {
            if (w != nullptr)
                w->Destroy();
        }
        Pump(50ms);
    }

    // The game's window with an anglo hand in it, and the calibration window over it.
    void Open() {
        const table::TableStyle* anglo = calibration::testing::LoadLook("anglo");
        ASSERT_NE(anglo, nullptr);
        shot = calibration::testing::PaintShot(spec, anglo, kGameCorner, 1000, 720);
        game = new PictureFrame(shot.picture);
        game->Show();
        gameId = platform::NativeWindowId(game->GetHandle());
        ASSERT_TRUE(PumpUntil([&] { return desktop->IsVisible(gameId); }));

        window = new CCalibrationWnd(
            nullptr, CalibrationWindowParts{.desktop = *desktop,
                                            .gameScreenWindow = [this] { return gameId; },
                                            .ownWindows = {},
                                            .templateFolder = folder,
                                            .now = [] { return int64_t{1796973300}; }});
        window->Move(300, 120);
        window->Show();
        const WindowId id = platform::NativeWindowId(window->GetHandle());
        ASSERT_TRUE(PumpUntil([&] { return desktop->IsVisible(id); }));
        ASSERT_TRUE(desktop->BringToFront(id));
        Pump(200ms);
    }

    void ClickAt(Point screen) {
        const platform::Size size = desktop->PrimaryScreenSize();
        platform::MouseInput in;
        in.dx = platform::PixelToAbsolute(screen.x, size.width);
        in.dy = platform::PixelToAbsolute(screen.y, size.height);
        desktop->SendMouse(in);
        in.kind = platform::MouseInput::Kind::LeftDown;
        desktop->SendMouse(in);
        in.kind = platform::MouseInput::Kind::LeftUp;
        desktop->SendMouse(in);
        Pump(100ms);
    }
    void Click(wxWindow& control) {
        const wxRect r = control.GetScreenRect();
        ClickAt({r.x + r.width / 2, r.y + r.height / 2});
    }
    void Key(uint16_t vk, bool up) { desktop->SendKey(platform::KeyInput{vk, up}); }
    // Replaces a field's text as a user does: click into it, select all, type.
    void Type(wxTextCtrl& field, const std::string& text) {
        Click(field);
        Key(platform::kVkControl, false);
        Key('A', false);
        Key('A', true);
        Key(platform::kVkControl, true);
        for (const char c : text) {
            const auto vk = static_cast<uint16_t>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
            Key(vk, false);
            Key(vk, true);
        }
        ASSERT_TRUE(PumpUntil([&] { return field.GetValue() == text; }, 30s))
            << "typed \"" << text << "\", the field shows \"" << field.GetValue() << "\"";
    }

    // Skips the welcome screen, captures the hand, clicks the game's corner and types the
    // hand's fields, then finishes: the summary shows.
    void CalibrateTheHand(const std::string& cards, const std::array<bool, 5>& held) {
        Click(window->SkipButton());
        ASSERT_EQ(window->Session().Kind().kind, calibration::ShotKind::HandDealt);

        Click(window->CaptureButton());
        ASSERT_TRUE(PumpUntil([&] {
            return !window->Capturing() && window->Session().Picture() != nullptr;
        })) << window->StatusText();
        ASSERT_EQ(window->Session().Placement(), ShotPlacement::NeedsMark) << window->StatusText();

        // The game area's corner in the shot: the capture holds the window with its frame.
        Rect frame;
        ASSERT_TRUE(desktop->WindowRect(gameId, &frame));
        const wxPoint client = game->ClientToScreen(wxPoint(0, 0));
        const Point corner{client.x - frame.left + kGameCorner.x,
                           client.y - frame.top + kGameCorner.y};
        const Point shown = window->PreviewMapping().ToShown(corner);
        const wxPoint preview = window->Preview().ClientToScreen(wxPoint(0, 0));
        ClickAt({preview.x + shown.x, preview.y + shown.y});
        ASSERT_TRUE(
            PumpUntil([&] { return window->Session().Placement() == ShotPlacement::Placed; }, 30s))
            << window->StatusText();
        EXPECT_EQ(window->Session().GameCorner(), corner);

        Type(window->CardsField(), cards);
        for (size_t i = 0; i < 5; ++i) {
            if (window->HeldBox(i).GetValue() != held[i])
                Click(window->HeldBox(i));
            EXPECT_EQ(window->HeldBox(i).GetValue(), held[i]) << "card " << i + 1;
        }
        Type(window->BetField(), std::to_string(spec.bet));
        Type(window->CoinsField(), std::to_string(spec.coins));

        Click(window->FinishButton());
        ASSERT_TRUE(PumpUntil([&] { return window->OnSummary(); }, 60s));
        ASSERT_NE(window->Session().Outcome(), nullptr);
    }

    std::unique_ptr<platform::x11::X11Desktop> desktop;
    platform::TempFolder temp{"vw-calibration-window-x11"};
    std::filesystem::path folder;
    calibration::testing::ShotSpec spec = DealtHand();
    calibration::Shot shot;
    PictureFrame* game = nullptr;
    WindowId gameId = kNoWindow;
    CCalibrationWnd* window = nullptr;
};

TEST_F(CalibrationWindowTest, CapturesMarksAndSavesASetThatReadsTheShot) {
    Open();
    CalibrateTheHand("as th qd 7c 2s", spec.held);

    const CalibrationOutcome& outcome = *window->Session().Outcome();
    ASSERT_EQ(outcome.shots.size(), 1u);
    EXPECT_EQ(outcome.shots[0].label.cards, shot.label.cards);
    EXPECT_EQ(outcome.shots[0].label.held, shot.label.held);
    EXPECT_EQ(outcome.shots[0].label.bet, shot.label.bet);
    EXPECT_EQ(outcome.shots[0].label.coins, shot.label.coins);
    EXPECT_TRUE(outcome.result.report.Ok()) << window->SummaryText();
    // Every check of the one shot passed, and each is listed.
    ASSERT_FALSE(outcome.result.report.checks.empty());
    for (const calibration::ElementCheck& check : outcome.result.report.checks)
        EXPECT_TRUE(check.passed) << check.element << ": " << check.detail;
    EXPECT_EQ(window->Checks().GetItemCount(),
              static_cast<int>(outcome.result.report.checks.size()));
    // The kinds without a shot are named as missing, not as problems.
    const std::string summary = window->SummaryText().utf8_string();
    EXPECT_EQ(summary.find("Problems:"), std::string::npos) << summary;
    EXPECT_NE(summary.find("Skipped, no shot:"), std::string::npos) << summary;
    EXPECT_NE(summary.find("Welcome"), std::string::npos) << summary;
    EXPECT_NE(summary.find("Pick bonus"), std::string::npos) << summary;

    ASSERT_TRUE(window->SaveButton().IsEnabled());
    Click(window->SaveButton());
    ASSERT_TRUE(PumpUntil([&] { return !window->SaveButton().IsEnabled(); }, 10s));
    std::string error;
    const std::optional<calibration::Manifest> manifest = calibration::ReadManifest(folder, &error);
    ASSERT_TRUE(manifest) << error;
    EXPECT_EQ(manifest->date, "2026-12-11T07:15:00Z");
    ASSERT_EQ(manifest->shots.size(), 1u);
    EXPECT_EQ(manifest->shots[0].kind, "hand-dealt");

    // The set as written reads the shot as the user confirmed it.
    calibration::CalibratedSet written = CurrentTemplateSet(folder);
    desktop::FolderTemplateSource own(folder);
    for (auto it = written.templates.begin(); it != written.templates.end();) {
        it = own.Load(it->first) ? std::next(it) : written.templates.erase(it);
    }
    EXPECT_EQ(written.templates.size(), outcome.result.set.templates.size());
    calibration::CalibrationReport report;
    calibration::VerifySet(outcome.result.placed, written, &report);
    EXPECT_TRUE(report.Ok()) << (report.problems.empty() ? "" : report.problems[0]);
}

TEST_F(CalibrationWindowTest, AFailedCheckLeavesSaveDisabledAndWritesNothing) {
    Open();
    // The shot holds the first and third cards; the user ticks the second as well, which the
    // set made from the shot cannot read as held.
    CalibrateTheHand("as th qd 7c 2s", {true, true, true, false, false});

    const CalibrationOutcome& outcome = *window->Session().Outcome();
    EXPECT_FALSE(outcome.result.report.Ok());
    const std::string summary = window->SummaryText().utf8_string();
    EXPECT_NE(summary.find("Problems:"), std::string::npos) << summary;
    EXPECT_NE(summary.find("card 2"), std::string::npos) << summary;
    EXPECT_FALSE(window->SaveButton().IsEnabled());
    Click(window->SaveButton());
    Pump(300ms);
    EXPECT_FALSE(std::filesystem::exists(folder));
    EXPECT_FALSE(std::filesystem::exists(calibration::BackupFolderOf(folder)));
}

TEST(CalibrationWindowWithoutGame, CaptureSaysThatNoGameWindowWasFound) {
    // A desktop without any window that may show the game.
    platform::sim::SimDesktop empty;
    auto* window = new CCalibrationWnd(
        nullptr, CalibrationWindowParts{.desktop = empty,
                                        .gameScreenWindow = [] { return kNoWindow; },
                                        .ownWindows = {},
                                        .templateFolder = {},
                                        .now = {}});
    window->Show();
    Pump(100ms);
    window->Capture();
    EXPECT_FALSE(window->Capturing());
    EXPECT_EQ(window->StatusText(), kNoGameWindowText);
    EXPECT_EQ(window->Session().Picture(), nullptr);
    window->Destroy();
    Pump(50ms);
}

}  // namespace
}  // namespace vw::app
