// velloway: the program a user starts.
#include <wx/app.h>

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "app/application.h"
#include "app/command_line.h"
#include "app/diagnose_command.h"
#include "app/program_paths.h"
#include "platform/paths.h"
#include "platform/select.h"

int main(int argc, char** argv) {
    using namespace vw;
    std::string error;
    const auto line =
        app::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc), &error);
    if (!line) {
        std::fprintf(stderr, "velloway: %s\n%s", error.c_str(), app::Usage().c_str());
        return 2;
    }
    if (line->help) {
        std::fputs(app::Usage().c_str(), stdout);
        return 0;
    }
    if (line->version) {
        std::fputs(app::VersionLine().c_str(), stdout);
        return 0;
    }
    if (line->helpPage) {
        const std::filesystem::path dir = platform::ProgramDirectory();
        if (const auto page = app::FindHelpPage(dir)) {
            std::printf("%s\n", page->c_str());
            return 0;
        }
        std::fprintf(stderr, "velloway: %s\n", app::HelpPageMissingText(dir).c_str());
        return 1;
    }

    // Starting with defaults would hide the mistake, and a later save could not go there.
    if (const std::string problem = app::ConfigFileProblem(*line); !problem.empty()) {
        app::ReportStartupError(argc, argv, problem);
        return 2;
    }

    auto backend = platform::CreatePlatform(&error);
    if (!backend) {
        if (line->diagnose) {
            std::fprintf(stderr, "velloway: %s\n", error.c_str());
            return 1;
        }
        app::ReportStartupError(argc, argv, error);
        return 1;
    }
    if (line->diagnose) {
        // No window and no toolkit: the diagnosis only looks at the desktop.
        return app::RunDiagnoseCommand(*backend->desktop, *backend->clock,
                                       app::UserTemplateFolder(), std::cout);
    }
    wxApp::SetInstance(new app::CBaseTemplateApp(std::move(*backend), *line));
    return wxEntry(argc, argv);
}
