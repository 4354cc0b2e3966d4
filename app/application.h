// CBaseTemplateApp: the application object. It makes the program's shared objects once (the
// settings, loaded from the settings file first, the game model, the controller state, the
// engine, the screen reader, the sound player), opens the main window over them, makes the play
// controller over the window's views and timers, runs the window's start-up sequence, and when
// the window has closed takes them down in the reverse order: the screen reader saves the rank
// picture, the engine waits for a decision thread still running.
#pragma once

#include <wx/app.h>

#include <memory>

#include "app/command_line.h"
#include "platform/select.h"

namespace vw::app {

class CBaseTemplateApp : public wxApp {
  public:
    CBaseTemplateApp(platform::PlatformBackend backend, CommandLine commandLine);
    ~CBaseTemplateApp() override;

    bool OnInit() override;
    int OnExit() override;

  private:
    struct Program;

    // The backend outlives everything made over it.
    platform::PlatformBackend backend_;
    CommandLine commandLine_;
    std::unique_ptr<Program> program_;
};

// Says that the program cannot start: on standard error, and in a message box when a display
// can be opened for one.
void ReportStartupError(int argc, char** argv, const std::string& message);

}  // namespace vw::app
