// The main window's menu commands that work without a network: the web pages, the help page,
// the options dialog, the About box, the bug-report window and the calibration window.
#include <wx/checkbox.h>
#include <wx/menu.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

#include "app/about_box.h"
#include "app/command_ids.h"
#include "app/options/option_ids.h"
#include "app/options/program_options.h"
#include "app/program_info.h"
#include "image/bmp_reader.h"
#include "platform/native_window.h"
#include "settings/settings_store.h"
#include "tests/app/main_window_fixture.h"

namespace vw::app::testing {
namespace {

void SendCommand(wxWindow& window, int id) {
    wxCommandEvent event(wxEVT_MENU, id);
    event.SetEventObject(&window);
    window.ProcessWindowEvent(event);
}

// The first shown top-level window of type T.
template <typename T>
T* OpenWindow() {
    for (wxWindow* top : wxTopLevelWindows) {
        if (auto* found = dynamic_cast<T*>(top); found != nullptr && found->IsShown()) {
            return found;
        }
    }
    return nullptr;
}

// Once a modal window of type T shows, acts on it from inside its modal loop.
// Each pending check queues the next one itself, so nothing holds a reference to itself.
template <typename T>
void WhenShown(std::function<void(T&)> act) {
    wxTheApp->CallAfter([act] {
        if (T* found = OpenWindow<T>()) {
            act(*found);
        } else {
            WhenShown<T>(act);
        }
    });
}

TEST_F(MainWindowTest, WebCommandsOpenTheirPages) {
    CBaseTemplateDlg& w = Open(/*show=*/false);
    const std::pair<int, const char*> cases[] = {
        {kCmdRooms, kGamePageUrl},
        {kCmdRequestFeature, kFeatureRequestUrl},
        {kCmdWebsite, kWebsiteUrl},
    };
    for (const auto& [id, url] : cases) {
        openedUrls.clear();
        SendCommand(w, id);
        ASSERT_EQ(openedUrls.size(), 1u) << id;
        EXPECT_EQ(openedUrls[0], url);
    }
}

TEST_F(MainWindowTest, InstructionsOpenTheInstalledHelpPageOrSayItIsMissing) {
    CBaseTemplateDlg& w = Open(/*show=*/false);
    SendCommand(w, kCmdInstructions);
    EXPECT_TRUE(openedUrls.empty());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].Find("help page"), wxNOT_FOUND);
    // Every place looked in is named: beside the program and in the installed share folder.
    const std::string message = messages[0].utf8_string();
    EXPECT_NE(message.find((folder / "help" / "index.html").string()), std::string::npos)
        << message;
    EXPECT_NE(message.find((folder.parent_path() / "share" / "velloway" / "help" / "index.html")
                               .lexically_normal()
                               .string()),
              std::string::npos)
        << message;

    std::filesystem::create_directories(folder / "help");
    std::ofstream(folder / "help" / "index.html") << "<html></html>";
    SendCommand(w, kCmdInstructions);
    ASSERT_EQ(openedUrls.size(), 1u);
    EXPECT_EQ(openedUrls[0].rfind("file://", 0), 0u) << openedUrls[0];
    EXPECT_NE(openedUrls[0].find("/help/index.html"), std::string::npos) << openedUrls[0];
}

TEST_F(MainWindowTest, AboutBoxShowsItsTextsAndOpensItsLinks) {
    CBaseTemplateDlg& w = Open();
    std::string title, legal, trademark;
    CAboutDlg::Link websiteLink = CAboutDlg::Link::None, contactLink = CAboutDlg::Link::None;
    bool hasProgramTitle = false;
    WhenShown<CAboutDlg>([&](CAboutDlg& about) {
        title = about.GetTitle().utf8_string();
        // The notices are wrapped to their boxes: compare them as running text.
        auto running = [](wxString text) {
            text.Replace("\n", " ");
            return text.utf8_string();
        };
        legal = running(about.FindWindow(kAboutLegalText)->GetLabel());
        trademark = running(about.FindWindow(kAboutTrademarkText)->GetLabel());
        for (wxWindow* child : about.GetChildren()) {
            hasProgramTitle |= child->GetLabel() == kProgramTitle;
        }
        const wxRect website = about.FindWindow(kAboutWebsiteArea)->GetRect();
        const wxRect contact = about.FindWindow(kAboutContactArea)->GetRect();
        websiteLink = about.LinkAt(website.GetPosition() + wxPoint(2, 2));
        contactLink = about.LinkAt(contact.GetPosition() + wxPoint(2, 2));
        // A click on each link, as the mouse gives it.
        for (const wxRect& r : {website, contact}) {
            wxMouseEvent click(wxEVT_LEFT_DOWN);
            click.SetPosition(r.GetPosition() + wxPoint(r.GetWidth() / 2, r.GetHeight() / 2));
            click.SetEventObject(&about);
            about.ProcessWindowEvent(click);
        }
        EXPECT_EQ(about.LinkAt(wxPoint(1, 1)), CAboutDlg::Link::None);
        about.EndModal(wxID_OK);
    });
    SendCommand(w, kCmdAbout);

    EXPECT_EQ(title, "About Velloway");
    EXPECT_TRUE(hasProgramTitle);
    EXPECT_EQ(legal, kAboutLegalWarning);
    EXPECT_EQ(trademark, kAboutTrademarkNotice);
    EXPECT_EQ(websiteLink, CAboutDlg::Link::Website);
    EXPECT_EQ(contactLink, CAboutDlg::Link::Contact);
    EXPECT_EQ(openedUrls, (std::vector<std::string>{kWebsiteUrl, kContactSupportUrl}));
}

TEST_F(MainWindowTest, OptionsConfirmedWithoutAlwaysOnTopLeaveTheTopBandAtOnce) {
    CBaseTemplateDlg& w = Open();
    ASSERT_TRUE(w.HasFlag(wxSTAY_ON_TOP));

    // Cancel through the tray menu's Options changes nothing.
    WhenShown<settings::options::CProgramOptions>(
        [](settings::options::CProgramOptions& dialog) { dialog.OnCancel(); });
    SendCommand(w, kCmdTrayOptions);
    EXPECT_TRUE(w.HasFlag(wxSTAY_ON_TOP));

    WhenShown<settings::options::CProgramOptions>([](settings::options::CProgramOptions& dialog) {
        auto* onTop =
            dynamic_cast<wxCheckBox*>(dialog.FindWindow(settings::options::kIdAlwaysOnTop));
        ASSERT_NE(onTop, nullptr);
        onTop->SetValue(false);
        dialog.OnOK();
    });
    SendCommand(w, kCmdProgramOptions);
    EXPECT_FALSE(settings.AlwaysOnTop);
    EXPECT_FALSE(w.HasFlag(wxSTAY_ON_TOP));
    settings::Settings stored;
    settings::LoadSettings(*config, stored);
    EXPECT_FALSE(stored.AlwaysOnTop);
}

TEST_F(MainWindowTest, BugReportWindowPausesTheHeartbeatAndSavesTheReport) {
    CBaseTemplateDlg& w = Open();
    ASSERT_TRUE(PumpUntil([&] { return game.findCalls > 0; }, std::chrono::seconds(30)));

    SendCommand(w, kCmdBugReport);
    CBugReportDlg* report = w.BugReportWindow();
    ASSERT_NE(report, nullptr);
    // The play loop finds it the way it looks for it: by class and title.
    ASSERT_TRUE(PumpUntil(
        [&] { return desktop->FindTopLevel(kBugReportClass, kBugReportTitle) != kNoWindow; }));
    w.SetStatusText(0, "frozen");
    Pump(std::chrono::milliseconds(100));  // a heartbeat that was due now has run
    const int callsWhileOpen = game.findCalls;
    Pump(std::chrono::milliseconds(1300));  // two more heartbeats
    EXPECT_EQ(game.findCalls, callsWhileOpen);
    EXPECT_EQ(w.StatusText(0), "frozen");
    EXPECT_TRUE(w.Timers().IsArmed(controller::kTimerMonitor));

    // An empty description is refused and nothing is written.
    std::vector<wxString> told;
    report->SetNotifier([&](const wxString& text, bool) { told.push_back(text); });
    EXPECT_FALSE(report->SaveReport());
    EXPECT_FALSE(std::filesystem::exists(folder / "reports"));

    state.monitorSignature = std::string(13, '.') + "X" + std::string(12, '.');
    settings.PlaySpeed = 7;
    report->Description().SetValue("The hint marker sits on the wrong card.");
    ASSERT_TRUE(report->SaveReport());
    const SavedBugReport saved = *report->Saved();
    std::ifstream file(saved.text);
    std::stringstream text;
    text << file.rdbuf();
    EXPECT_NE(text.str().find("The hint marker sits on the wrong card."), std::string::npos);
    EXPECT_NE(text.str().find(kProgramVersion), std::string::npos);
    EXPECT_NE(text.str().find("PlaySpeed=7"), std::string::npos);
    EXPECT_NE(text.str().find(state.monitorSignature), std::string::npos);
    const image::BmpReadResult picture = image::ReadBmpFile(saved.picture);
    ASSERT_TRUE(picture.Ok()) << picture.error;
    EXPECT_EQ(picture.bitmap.Width(), 4);
    EXPECT_EQ(picture.bitmap.Height(), 3);
    ASSERT_EQ(told.size(), 2u);
    EXPECT_NE(told[1].Find(wxString::FromUTF8(saved.text.string())), wxNOT_FOUND);

    // Saved and closed: the heartbeat searches again.
    ASSERT_TRUE(PumpUntil(
        [&] { return desktop->FindTopLevel(kBugReportClass, kBugReportTitle) == kNoWindow; }));
    EXPECT_TRUE(
        PumpUntil([&] { return game.findCalls > callsWhileOpen; }, std::chrono::seconds(30)));
}

TEST_F(MainWindowTest, CalibrateGameOpensOneCalibrationWindowOverTheScreensWindow) {
    CBaseTemplateDlg& w = Open();
    // The item sits in the Options menu, below the program options.
    wxMenu* options = w.GetMenuBar()->GetMenu(0);
    ASSERT_NE(options->FindItem(kCmdCalibrate), nullptr);
    EXPECT_EQ(options->FindItemByPosition(1)->GetId(), kCmdCalibrate);
    EXPECT_EQ(options->FindItem(kCmdCalibrate)->GetItemLabelText(), "Calibrate game...");

    SendCommand(w, kCmdCalibrate);
    CCalibrationWnd* calibration = w.CalibrationWindow();
    ASSERT_NE(calibration, nullptr);
    EXPECT_TRUE(calibration->IsShown());
    EXPECT_EQ(calibration->GetTitle(), kCalibrationTitle);
    SendCommand(w, kCmdCalibrate);
    EXPECT_EQ(w.CalibrationWindow(), calibration);  // the open one, brought to the front

    // Capture asks the screen reader which window it watches; with none, and no window but
    // the program's own that may show the game, it says so.
    calibration->Capture();
    EXPECT_EQ(gameWindowAsks, 1);
    EXPECT_EQ(calibration->StatusText(), kNoGameWindowText);
}

TEST_F(MainWindowTest, DiagnosticsOpensOneWindowWithTheDiagnosis) {
    CBaseTemplateDlg& w = Open();
    wxMenu* help = w.GetMenuBar()->GetMenu(2);
    ASSERT_NE(help->FindItem(kCmdDiagnostics), nullptr);
    EXPECT_EQ(help->FindItem(kCmdDiagnostics)->GetItemLabelText(), "Diagnostics");

    SendCommand(w, kCmdDiagnostics);
    CDiagnosticsWnd* diagnostics = w.DiagnosticsWindow();
    ASSERT_NE(diagnostics, nullptr);
    EXPECT_TRUE(diagnostics->IsShown());
    // The test's display shows no game; the program's own window is never taken for it.
    const std::string text = diagnostics->ShownText().utf8_string();
    EXPECT_NE(text.find("Velloway diagnosis"), std::string::npos) << text;
    EXPECT_NE(text.find("Result: the game cannot be played"), std::string::npos) << text;
    EXPECT_NE(text.find("Velloway's own window"), std::string::npos) << text;
    // Once the window manager shows it, asked again.
    const WindowId shown = platform::NativeWindowId(diagnostics->GetHandle());
    ASSERT_TRUE(PumpUntil([&] {
        const std::vector<WindowId> windows = desktop->TopLevelWindows();
        return std::find(windows.begin(), windows.end(), shown) != windows.end() &&
               desktop->IsVisible(shown);
    }));
    SendCommand(w, kCmdDiagnostics);
    EXPECT_EQ(w.DiagnosticsWindow(), diagnostics);  // the open one, diagnosed again
    // Diagnosed again while it is in front, the diagnostics window is not taken for the game's.
    const std::string again = diagnostics->ShownText().utf8_string();
    const size_t line = again.find("\"Velloway diagnostics\"");
    ASSERT_NE(line, std::string::npos) << again;
    EXPECT_EQ(again.substr(line, again.find('\n', line) - line).find(": watched"),
              std::string::npos)
        << again;
}

}  // namespace
}  // namespace vw::app::testing
