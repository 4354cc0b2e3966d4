/*
 * Holds the usage text and turns the argument list into options in one pass from left to right. An
 * argument is split at its equals sign if it has one, then matched as a flag or as an option whose
 * value may also be the next argument. The first argument that cannot be used ends the pass with a
 * sentence in `error`; an option given twice keeps its last value.
 */
#include "tools/play/play_options.h"

#include "tools/common/command_line.h"

namespace vw::play {

std::string PlayUsage() {
    return "usage: velloway-play [--hands N] [--settings FILE] [--log FILE] [--find-seconds S]\n"
           "  Plays the game showing on the desktop with auto-play, as Velloway's AutoPlay\n"
           "  button does, until N hands are played or Ctrl+C is pressed.\n"
           "  --hands N         stop after N hands, 1..10000000 (default: until Ctrl+C)\n"
           "  --settings FILE   read the settings from FILE instead of the user's settings file\n"
           "  --log FILE        write the line of each hand played to FILE as well\n"
           "  --find-seconds S  look for the game for S seconds, 1..3600 (default 20)\n"
           "  --help            print this text\n"
           "  --version         print the version\n"
           "exit status: 0 hands were played, 1 the game was not found or play failed,\n"
           "2 bad arguments\n";
}

std::optional<PlayOptions> ParsePlayOptions(const std::vector<std::string>& args,
                                            std::string& error) {
    PlayOptions options;
    for (size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::optional<std::string> value;
        // Splits at the first equals sign only, so "--log=a=b" names the file "a=b".
        if (const size_t eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = name.substr(eq + 1);
            name.resize(eq);
        }
        // A flag with a value, such as "--help=1", falls through to the unknown option error.
        // Parsing continues after a flag, so a bad argument behind "--help" is still refused.
        if ((name == "--help" || name == "-h") && !value) {
            options.help = true;
            continue;
        }
        if (name == "--version" && !value) {
            options.version = true;
            continue;
        }
        if (name != "--hands" && name != "--settings" && name != "--log" &&
            name != "--find-seconds") {
            error = (args[i].rfind('-', 0) == 0 ? "unknown option '" : "unexpected argument '") +
                    args[i] + "'";
            return std::nullopt;
        }
        if (!value) {
            if (i + 1 >= args.size()) {
                error = "option " + name + " needs a value";
                return std::nullopt;
            }
            // The next argument is taken whatever it looks like: "--log --version" names a file
            // called "--version". Advancing i keeps it from being parsed again.
            value = args[++i];
        }
        int64_t number = 0;
        if (name == "--hands" || name == "--find-seconds") {
            // Both upper limits fit in 32 bits, so the casts below lose nothing.
            const int64_t high = name == "--hands" ? 10'000'000 : 3600;
            if (!tools::ParseWholeNumber(*value, 1, high, number)) {
                error = "bad value '" + *value + "' for " + name + ": a whole number from 1 to " +
                        std::to_string(high);
                return std::nullopt;
            }
            if (name == "--hands") {
                options.hands = static_cast<int32_t>(number);
            } else {
                options.findSeconds = static_cast<int32_t>(number);
            }
        } else if (value->empty()) {
            // Reached by "--log=" for instance. An empty path stands for an option not given, so
            // accepting it would drop the request silently.
            error = "option " + name + " needs a file name";
            return std::nullopt;
        } else if (name == "--settings") {
            options.settingsFile = *value;
        } else {
            options.logFile = *value;
        }
    }
    return options;
}

}  // namespace vw::play
