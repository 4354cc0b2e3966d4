/*
 * Turns the argument list into one CalibrateArgs in a single pass, then tests the combinations
 * that can only be judged once the whole list is known. --help and --version end the pass where
 * they stand, so a fault before them is still reported and one after them goes unseen.
 */
#include "calibrate_args.h"

namespace vw::calibrate {

std::optional<CalibrateArgs> ParseCalibrateArgs(const std::vector<std::string>& args,
                                                std::string* error) {
    CalibrateArgs out;
    bool haveLabels = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Moves the loop's own index past the value, so that the loop does not read it again as an
        // option or a labels file.
        auto value = [&](std::string* into) {
            if (i + 1 >= args.size() || args[i + 1].empty()) {
                *error = a + " needs a value";
                return false;
            }
            *into = args[++i];
            return true;
        };
        std::string text;
        if (a == "--help" || a == "-h") {
            error->clear();
            return std::nullopt;
        } else if (a == "--out") {
            if (!value(&text))
                return std::nullopt;
            out.out = text;
        } else if (a == "--look") {
            if (!value(&out.look))
                return std::nullopt;
        } else if (a == "--check") {
            out.check = true;
        } else if (a == "--restore") {
            out.restore = true;
        } else if (a == "--verbose") {
            out.verbose = true;
        } else if (a == "--version") {
            out.version = true;
            // Leaves before the combination tests below, so --version needs no labels file.
            return out;
        } else if (a.size() > 1 && a[0] == '-') {
            *error = "unknown option '" + a + "'";
            return std::nullopt;
        } else if (haveLabels) {
            *error = "more than one labels file: '" + a + "'";
            return std::nullopt;
        } else {
            // A lone "-" and an empty argument also land here, so haveLabels, not an empty path,
            // records that a file was given.
            out.labels = a;
            haveLabels = true;
        }
    }
    if (out.restore && (haveLabels || out.check)) {
        *error = "--restore takes no labels file and no --check";
        return std::nullopt;
    }
    if (!out.restore && !haveLabels) {
        *error = "no labels file";
        return std::nullopt;
    }
    return out;
}

}  // namespace vw::calibrate
