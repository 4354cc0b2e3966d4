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
#include "controller/desktop_window_system.h"
#include "controller/game_screen_port.h"
#include "controller/play_controller.h"
#include "desktop/program_templates.h"
#include "desktop/random_source.h"
#include "engine/best_hold_source.h"
#include "engine/engine.h"
#include "platform/paths.h"
#include "recognition/field_colours_file.h"
#include "recognition/glyph_table_loader.h"
#include "recognition/learnt_glyphs.h"
#include "screen/game_screen.h"
#include "settings/config.h"
#include "settings/hold_setting.h"
#include "settings/settings_store.h"
#include "sound/sdl_sound_player.h"
#include "ui/resource_bitmaps.h"

namespace vw::app {
using engine::Engine;
using engine::GameModel;

namespace {

// VELLOWAY_TIMING_LOG names a file for the screen-reading times; empty when it is not set.
std::filesystem::path TimingLogFile() {
    const char* file = std::getenv("VELLOWAY_TIMING_LOG");
    return file != nullptr ? std::filesystem::path(file) : std::filesystem::path();
}

settings::Settings LoadedSettings(const settings::CConfig& config) {
    settings::Settings settings;
    settings::LoadSettings(config, settings);
    return settings;
}

}  // namespace

// The program's shared objects, one of each, in the order they are made; they go in the
// reverse order. The settings are loaded first, so every part sees the user's settings from
// the start.
struct CBaseTemplateApp::Program {
    Program(platform::Desktop& desktop, platform::Clock& clock, settings::CConfig settingsFile)
        : config(std::move(settingsFile)),
          settings(LoadedSettings(config)),
          random(static_cast<uint32_t>(clock.CalendarSeconds())),
          templates(UserTemplateFolder()),
          glyphs(recognition::LoadGlyphTable(UserTemplateFolder())),
          colours(recognition::LoadFieldColours(UserTemplateFolder())),
          layout(screen::LoadLayout(UserTemplateFolder())),
          learnt(recognition::LoadLearntGlyphs(UserTemplateFolder())),
          engine(model),
          screen(desktop, clock, model, settings, templates, random,
                 screen::ReaderFiles{.glyphs = &glyphs.table,
                                     .colours = &colours.table,
                                     .learnt = learnt.glyphs ? &*learnt.glyphs : nullptr,
                                     .rankFile = {},
                                     .layout = &layout.layout}),
          port(screen),
          timedPort(port, screen, model, TimingLogFile()),
          pictures(screen) {
        // The best hold's tables take a moment to build: they are built beside play, and the
        // rule table answers until they are ready. The choice follows the settings in memory,
        // which the options dialog reloads after OK.
        bestHold.StartBuilding();
        engine.SetHoldChoiceSource([this] { return settings::HoldChoiceFor(settings, bestHold); });
    }

    // The play controller over the main window, which supplies its status and hint views, its
    // timers and the AutoPlay button's place. Made once the window is there; the window's
    // timers are killed when it closes, so nothing reaches the controller after that.
    void WireController(CBaseTemplateDlg& window, platform::Desktop& desktop,
                        platform::Clock& clock) {
        windowSystem = std::make_unique<controller::DesktopWindowSystem>(
            desktop, [&window](Point point) { return window.IsCursorOnAutoPlayButton(point); });
        playController = std::make_unique<controller::PlayController>(
            model, settings, controllerState,
            controller::ControllerPorts{.game = timedPort,
                                        .engine = engine,
                                        .timers = window.Timers(),
                                        .status = window.StatusViews(),
                                        .hint = window.HintViews(),
                                        .windows = *windowSystem,
                                        .clock = clock});
    }

    settings::CConfig config;
    settings::Settings settings;
    GameModel model;
    controller::ControllerState controllerState;
    desktop::RandomSource random;
    desktop::ProgramTemplateSource templates;
    recognition::LoadedGlyphTable glyphs;
    recognition::LoadedFieldColours colours;
    // Where the set found the game's elements; empty (the known geometry) without a layout file.
    screen::LoadedLayout layout;
    recognition::LoadedLearntGlyphs learnt;
    sound::SdlSoundPlayer sound;
    // Before the engine, whose hold-choice source reads it.
    engine::BestHoldSource bestHold;
    Engine engine;
    screen::GameScreen screen;
    controller::GameScreenPort port;
    ReadTimingPort timedPort;
    GameScreenPictures pictures;
    std::unique_ptr<controller::DesktopWindowSystem> windowSystem;
    std::unique_ptr<controller::PlayController> playController;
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
        .model = p.model,
        .settings = p.settings,
        .config = p.config,
        .controllerState = p.controllerState,
        .desktop = desktop,
        .clock = clock,
        .pictures = p.pictures,
        .sound = p.sound,
        .bitmaps = ui::ResourceBitmaps(),
        .programDirectory = platform::ProgramDirectory(),
        .setMainWindowHandle = [&p](WindowId w) { p.screen.SetMainWindowHandle(w); },
        .lastSnapshot = [&p] { return p.screen.matcher().Snapshot(); },
        .openUrl = {},
        .bugReportFolder = BugReportFolder(),
        .gameWindow =
            [&p] { return p.screen.FindGameWindow() ? p.screen.gameWindow() : kNoWindow; },
    });
    p.WireController(*window, desktop, clock);
    p.screen.SetRankPictureListener([window] { window->RefreshRankPicture(); });
    SetTopWindow(window);
    window->OnInitDialog(*p.playController);
    window->ShowMainWindow();

    // The user's own files that are not used are said once, now that the window is up.
    std::vector<std::string> warnings =
        StartupWarnings(p.glyphs, p.colours, p.templates.UserProblems());
    if (!p.learnt.problem.empty())
        warnings.push_back("The learnt glyphs of your template set cannot be used (" +
                           p.learnt.problem + "); its cards and counters are read the exact way.");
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
