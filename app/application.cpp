#include "app/application.h"

#include <wx/init.h>
#include <wx/msgdlg.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "app/game_screen_pictures.h"
#include "app/main_window.h"
#include "app/program_info.h"
#include "app/program_paths.h"
#include "app/read_timing_port.h"
#include "app/startup_warnings.h"
#include "controller/game_screen_port.h"
#include "desktop/program_templates.h"
#include "desktop/random_source.h"
#include "engine/engine.h"
#include "platform/paths.h"
#include "recognition/glyph_table_loader.h"
#include "screen/game_screen.h"
#include "settings/config.h"
#include "sound/sdl_sound_player.h"
#include "ui/resource_bitmaps.h"

namespace vw::app {

namespace {

// VELLOWAY_TIMING_LOG names a file for the screen-reading times; empty when it is not set.
std::filesystem::path TimingLogFile() {
    const char* file = std::getenv("VELLOWAY_TIMING_LOG");
    return file != nullptr ? std::filesystem::path(file) : std::filesystem::path();
}

}  // namespace

// The program's shared objects, one of each, in the order they are made; they go in the
// reverse order.
struct CBaseTemplateApp::Program {
    Program(platform::Desktop& desktop, platform::Clock& clock, settings::CConfig settingsFile)
        : config(std::move(settingsFile)),
          random(static_cast<uint32_t>(clock.CalendarSeconds())),
          templates(UserTemplateFolder()),
          glyphs(recognition::LoadGlyphTable(UserTemplateFolder())),
          engine(model),
          screen(desktop, clock, model, settings, templates, random,
                 screen::ReaderFiles{&glyphs.table, {}}),
          port(screen),
          timedPort(port, screen, model, TimingLogFile()),
          pictures(screen) {}

    settings::Settings settings;
    settings::CConfig config;
    GameModel model;
    controller::ControllerState controllerState;
    desktop::RandomSource random;
    desktop::ProgramTemplateSource templates;
    recognition::LoadedGlyphTable glyphs;
    sound::SdlSoundPlayer sound;
    Engine engine;
    screen::GameScreen screen;
    controller::GameScreenPort port;
    ReadTimingPort timedPort;
    GameScreenPictures pictures;
};

CBaseTemplateApp::CBaseTemplateApp(platform::PlatformBackend backend, CommandLine commandLine)
    : backend_(std::move(backend)), commandLine_(std::move(commandLine)) {}

CBaseTemplateApp::~CBaseTemplateApp() = default;

bool CBaseTemplateApp::OnInit() {
    // The command line was read before the toolkit started; the base class would refuse
    // --config as unknown.
    platform::Desktop& desktop = *backend_.desktop;
    platform::Clock& clock = *backend_.clock;
    platform::SetMessageBoxHandler(
        backend_, [](const std::string& text, const std::string& caption) {
            wxMessageBox(wxString::FromUTF8(text), wxString::FromUTF8(caption), wxOK);
        });
    program_ = std::make_unique<Program>(desktop, clock,
                                         commandLine_.configFile.empty()
                                             ? settings::CConfig()
                                             : settings::CConfig(commandLine_.configFile));
    Program& p = *program_;

    auto* window = new CBaseTemplateDlg(MainWindowParts{
        p.model,
        p.settings,
        p.config,
        p.controllerState,
        desktop,
        clock,
        p.engine,
        p.timedPort,
        p.pictures,
        p.sound,
        ui::ResourceBitmaps(),
        platform::ProgramDirectory(),
        [&p](WindowId w) { p.screen.SetMainWindowHandle(w); },
        [&p] { return p.screen.matcher().Snapshot(); },
        {},
        BugReportFolder(),
    });
    p.screen.SetRankPictureListener([window] { window->RefreshRankPicture(); });
    SetTopWindow(window);
    window->OnInitDialog();
    window->ShowMainWindow();

    // The user's own files that are not used are said once, now that the window is up.
    const std::vector<std::string> warnings = StartupWarnings(p.glyphs, p.templates.UserProblems());
    for (const std::string& warning : warnings)
        std::fprintf(stderr, "velloway: %s\n", warning.c_str());
    if (!warnings.empty()) {
        const wxString message = wxString::FromUTF8(StartupWarningText(warnings));
        window->CallAfter([window, message] {
            wxMessageBox(message, kProgramTitle, wxOK | wxICON_WARNING, window);
        });
    }
    return true;
}

int CBaseTemplateApp::OnExit() {
    // The window has gone; now the screen reader (saving the rank picture) and the engine
    // (waiting for a decision thread still running) and the rest, in reverse order.
    program_.reset();
    return wxApp::OnExit();
}

void ReportStartupError(int argc, char** argv, const std::string& message) {
    std::fprintf(stderr, "velloway: %s\n", message.c_str());
    wxApp::SetInstance(new wxApp());
    if (!wxEntryStart(argc, argv)) {
        return;  // no display to show a message box on
    }
    wxMessageBox(wxString::FromUTF8("Velloway cannot start:\n" + message), kProgramTitle,
                 wxOK | wxICON_ERROR);
    wxEntryCleanup();
}

}  // namespace vw::app
