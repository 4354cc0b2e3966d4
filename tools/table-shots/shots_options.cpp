/*
 * Reads the command line of velloway-table-shots into a CommandLine, or gives an error text and no
 * value. Arguments are taken from left to right, with numbers and sizes checked on the spot, while
 * the look's options are only gathered. The look is loaded at the very end, once the rest of the
 * line is known to be good.
 */
#include "tools/table-shots/shots_options.h"

#include <charconv>

#include "table/style_options.h"

namespace vw::tableshots {
namespace {

// The whole text must be the number: for "12x" from_chars stops at the x, so ptr is not end and
// the text is refused. Blanks in front and a plus sign are refused too. `value` may have been
// written even when the result is false.
bool ParseNumber(std::string_view text, int64_t low, int64_t high, int64_t& value) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end && !text.empty() && value >= low && value <= high;
}

// "1200x900".
bool ParseSize(const std::string& text, PageSpec& page) {
    // Splits at the first x, so "1200x900x2" leaves "900x2" for the height and fails. The page is
    // changed only when both sides are good.
    const size_t x = text.find('x');
    int64_t width = 0, height = 0;
    if (x == std::string::npos ||
        !ParseNumber(std::string_view(text).substr(0, x), 1, kMaxPageSide, width) ||
        !ParseNumber(std::string_view(text).substr(x + 1), 1, kMaxPageSide, height))
        return false;
    page.width = static_cast<int32_t>(width);
    page.height = static_cast<int32_t>(height);
    return true;
}

}  // namespace

// The exit statuses described here are the ones main returns, so the two must change together.
std::string Usage() {
    return "usage: velloway-table-shots [--seed N] [--variant V] [--size WxH] [--move]\n"
           "                            [--one-per-kind] [--style NAME] [--deck NAME|FILE]\n"
           "                            [--font FILE] FOLDER\n"
           "  Plays the practice table to every moment calibration asks for and writes a shot\n"
           "  of each into FOLDER (made when missing): <kind>.png, the game area on a plain\n"
           "  page, and labels.txt, one line a shot labelled from the table's event log and a\n"
           "  mark a few pixels off the game's corner in the first shot, as a click would be.\n"
           "  Every screen is drawn in one of its looks, as a real game shows each screen one\n"
           "  way. Exit status 0 written, 1 a kind was not reached or a file not written, 2 a\n"
           "  bad command line or look.\n"
           "  --seed N        seed of the table (default 1)\n"
           "  --variant V     the look every screen is drawn in, 0 to 2 (default 0)\n"
           "  --size WxH      the page (default 1200x900, at least 832x632)\n"
           "  --move          the game at a different place in every shot\n"
           "  --one-per-kind  one shot of every kind; otherwise shots of further hands after\n"
           "                  the draw (hand-over-2.png, ...) follow until the hands shot show\n"
           "                  every rank and suit, since glyphs are learnt only from what shows\n"
           "  --version       print the version\n" +
           std::string(table::kStyleUsage);
}

std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args,
                                            std::string& error) {
    CommandLine c;
    // These flags are noted first and skipped in the loop below, which still checks the other
    // arguments: --help beside an unknown option is an error.
    for (const std::string& a : args) {
        if (a == "--help" || a == "-h")
            c.help = true;
        else if (a == "--version")
            c.version = true;
    }
    bool folderGiven = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--help" || a == "-h" || a == "--version")
            continue;
        if (a == "--move") {
            c.page.move = true;
            continue;
        }
        if (a == "--one-per-kind") {
            c.script.onePerKind = true;
            continue;
        }
        const bool valued =
            a == "--seed" || a == "--variant" || a == "--size" || table::IsStyleOption(a);
        // The length test lets a lone "-" through as a folder name.
        if (!valued && a.size() > 1 && a[0] == '-') {
            error = "unknown option '" + a + "'";
            return std::nullopt;
        }
        if (!valued) {
            if (folderGiven) {
                error = "one folder only, not '" + a + "' too";
                return std::nullopt;
            }
            c.folder = a;
            folderGiven = true;
            continue;
        }
        if (i + 1 >= args.size()) {
            error = a + " needs a value";
            return std::nullopt;
        }
        // Stepping i here consumes the value, so in "--seed -5" the -5 reaches the range check
        // instead of being taken for an unknown option.
        const std::string& v = args[++i];
        int64_t number = 0;
        if (table::IsStyleOption(a)) {
            if (!table::TakeStyleOption(a, v, &c.styleRequest, &error))
                return std::nullopt;
        } else if (a == "--seed") {
            // The upper limit is the largest uint32_t, so the cast below keeps the number as it
            // is.
            if (!ParseNumber(v, 0, 4294967295, number)) {
                error = "--seed takes a whole number from 0 to 4294967295, not '" + v + "'";
                return std::nullopt;
            }
            c.script.seed = static_cast<uint32_t>(number);
        } else if (a == "--variant") {
            if (!ParseNumber(v, 0, 2, number)) {
                error = "--variant takes 0, 1 or 2, not '" + v + "'";
                return std::nullopt;
            }
            c.script.variant = static_cast<int32_t>(number);
        } else if (!ParseSize(v, c.page) || !PageFits(c.page, &error)) {
            // Only --size is left at this point. A reason already given by PageFits is kept, and
            // the general message fills in when there is none; this relies on `error` being empty
            // on entry, as main passes it.
            if (error.empty())
                error = "--size takes WIDTHxHEIGHT, not '" + v + "'";
            return std::nullopt;
        }
    }
    // Help and version need neither a folder nor a look, so they return before both are asked for.
    if (c.help || c.version)
        return c;
    if (!folderGiven) {
        error = "no folder for the shots given";
        return std::nullopt;
    }
    // Loaded only now because --style, --deck and --font may stand in any order and together make
    // one request.
    c.script.style = table::LoadStyle(c.styleRequest, &error);
    if (!c.script.style)
        return std::nullopt;
    return c;
}

}  // namespace vw::tableshots
