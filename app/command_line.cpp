#include "app/command_line.h"

#include "core/version.h"
#include "settings/profile_file.h"

namespace vw::app {

std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args,
                                            std::string* error) {
    CommandLine line;
    auto fail = [error](const std::string& why) -> std::optional<CommandLine> {
        if (error != nullptr) {
            *error = why;
        }
        return std::nullopt;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            line.help = true;
        } else if (arg == "--version") {
            line.version = true;
        } else if (arg == "--help-page") {
            line.helpPage = true;
        } else if (arg == "--diagnose") {
            line.diagnose = true;
        } else if (arg == "--config") {
            if (i + 1 >= args.size() || args[i + 1].empty()) {
                return fail("--config needs the path of a settings file");
            }
            line.configFile = args[++i];
        } else if (arg.rfind("--config=", 0) == 0) {
            line.configFile = arg.substr(9);
            if (line.configFile.empty()) {
                return fail("--config needs the path of a settings file");
            }
        } else {
            return fail("unknown option: " + arg);
        }
    }
    return line;
}

std::string ConfigFileProblem(const CommandLine& line) {
    if (line.configFile.empty())
        return "";
    const std::string problem = settings::ProfileFileProblem(line.configFile);
    if (problem.empty())
        return "";
    return "The settings file " + line.configFile.string() +
           " given with --config cannot be used: " + problem + ".";
}

std::string Usage() {
    return "usage: velloway [--config FILE]\n"
           "       velloway --diagnose | --version | --help-page | --help\n"
           "  --config FILE  use FILE as the settings file instead of Brennick.ini\n"
           "  --diagnose     print why the game is found or not, and what to do; exit status 0\n"
           "                 when it is found and wholly visible, 1 when not\n"
           "  --version      print the program's version\n"
           "  --help-page    print where the help page that Help > Instructions opens is\n"
           "  --help         print this text\n"
           "Hold Ctrl while Velloway starts to open it without the news ticker.\n";
}

std::string VersionLine() {
    return std::string("velloway ") + kVersion + "\n";
}

}  // namespace vw::app
