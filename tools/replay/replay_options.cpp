/*
 * Turns the arguments of velloway-replay into a CommandLine, stopping at the first wrong one with
 * a message in `error`. Plain switches are handled first, then options that take the next argument
 * as their value; whole-number options share one table of names and ranges. The style and the
 * template folder are only noted during the loop and loaded after it, so their options may come in
 * any order. Asking for help or the version skips that loading.
 */
#include "tools/replay/replay_options.h"

#include <charconv>

#include "table/style_options.h"
#include "tools/common/command_line.h"

namespace vw::replay {

namespace {

// A display scale from 1 to 3.
bool ParseScale(const std::string& text, double& value) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The whole text must be used up, so "1.5x" is refused, and a NaN fails both comparisons. The
    // value may already be written when the range check fails, so callers must not use it after
    // false.
    return ec == std::errc() && ptr == end && !text.empty() && value >= 1.0 && value <= 3.0;
}

}  // namespace

std::string Usage() {
    // The style options' help is joined on at the end as a std::string, because two plain literals
    // cannot be added with +.
    return "usage: velloway-replay [--seed N] [--hands N] [--bet B] [--lower-stakes] [--lines L]\n"
           "                       [--speed S] [--bonus P] [--popup P] [--refill M] [--noise A]\n"
           "                       [--coins C] [--variant V] [--scale S] [--quiet] [--log FILE]\n"
           "                       [--style NAME] [--deck NAME|FILE] [--font FILE]\n"
           "                       [--templates DIR]\n"
           "  --seed N       seed of the practice table and the random choices (default 1)\n"
           "  --hands N      hands to play, 1..1000000 (default 1000)\n"
           "  --bet B        bet setting: 0 keep, 1..11 fixed level, 12 random (default 4)\n"
           "  --lower-stakes take the low-stakes sign (off by default)\n"
           "  --lines L      four-way choice: 0 random, 1..4 fixed (default 0)\n"
           "  --speed S      play speed 1..10: the virtual time between ticks (default 3)\n"
           "  --bonus P      percent of hands followed by a bonus screen (default 8)\n"
           "  --popup P      percent of hands followed by a pop-up (default 5)\n"
           "  --refill M     minutes of virtual time between free-coins offers (default 20)\n"
           "  --noise A      colour noise over the game, 0..5 per channel (default 0)\n"
           "  --coins C      the coins the player starts with (default 1000)\n"
           "  --variant V    every screen in its look V, 0..2, as a real game shows each screen\n"
           "                 one way (default: a look drawn on every screen change)\n"
           "  --scale S      the display scale the browser draws at, 1 to 3 (1.25, 1.5, 2...;\n"
           "                 default 1): the page is enlarged smoothly, as on a scaled screen\n"
           "  --quiet        print only the summary, not every tick\n"
           "  --log FILE     write the practice table's event log to FILE\n"
           "  --templates DIR  read the templates (<id>.bmp), glyphs.txt and colours.txt from\n"
           "                 DIR as Velloway reads its user template folder (a calibrated set)\n"
           "  --version      print the version\n" +
           std::string(table::kStyleUsage);
}

std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args,
                                            std::string& error) {
    CommandLine c;
    ReplayOptions& o = c.options;
    // A repeated option overwrites the earlier one. Parsing goes on after --help or --version, so
    // a wrong argument behind them is still an error.
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--help" || a == "-h") {
            c.help = true;
            continue;
        }
        if (a == "--version") {
            c.version = true;
            continue;
        }
        if (a == "--quiet") {
            o.verbose = false;
            continue;
        }
        if (a == "--lower-stakes") {
            o.lowerStakes = true;
            continue;
        }
        struct Numeric {
            const char* name;
            int64_t low, high;
        };
        static constexpr Numeric kNumeric[] = {
            {"--seed", 0, 4294967295}, {"--hands", 1, 1'000'000},
            {"--bet", 0, 12},          {"--lines", 0, 4},
            {"--speed", 1, 10},        {"--bonus", 0, 100},
            {"--popup", 0, 100},       {"--refill", 1, 10'000},
            {"--noise", 0, 5},         {"--coins", 0, 1'000'000'000},
            {"--variant", 0, 2},
        };
        const Numeric* spec = nullptr;
        // The loop variable must be a reference: spec keeps its address after the loop, and the
        // address of a copy would dangle.
        for (const Numeric& n : kNumeric)
            if (a == n.name)
                spec = &n;
        // An option with a value that is not in the number table must be named here as well as in
        // its own branch below, or it is refused as unknown.
        if (spec == nullptr && a != "--log" && a != "--templates" && a != "--scale" &&
            !table::IsStyleOption(a)) {
            error = "unknown option '" + a + "'";
            return std::nullopt;
        }
        if (i + 1 >= args.size()) {
            error = a + " needs a value";
            return std::nullopt;
        }
        // The next argument is taken whatever it looks like, so "--log --quiet" writes a log file
        // named "--quiet". Stepping i keeps the value from being read as an option.
        const std::string& v = args[++i];
        if (a == "--log") {
            c.logFile = v;
            continue;
        }
        if (a == "--scale") {
            if (!ParseScale(v, o.displayScale)) {
                error = "--scale takes a scale from 1 to 3, not '" + v + "'";
                return std::nullopt;
            }
            continue;
        }
        if (a == "--templates") {
            // An empty folder name is refused because further down an empty templateFolder means
            // that none was asked for.
            if (v.empty()) {
                error = "--templates needs a folder";
                return std::nullopt;
            }
            c.templateFolder = v;
            continue;
        }
        if (table::IsStyleOption(a)) {
            if (!table::TakeStyleOption(a, v, &c.styleRequest, &error))
                return std::nullopt;
            continue;
        }
        int64_t value = 0;
        // spec cannot be null here, since every option outside the number table has already
        // continued or returned. "--speed 11" ends here with "--speed takes a whole number from 1
        // to 10, not '11'".
        if (!tools::ParseWholeNumber(v, spec->low, spec->high, value)) {
            error = a + " takes a whole number from " + std::to_string(spec->low) + " to " +
                    std::to_string(spec->high) + ", not '" + v + "'";
            return std::nullopt;
        }
        const std::string name = spec->name;
        // The ranges in the table make the narrowing casts lossless: the largest seed is the top
        // of uint32_t, and 1'000'000'000 coins fit in int32_t. The last else takes --coins, so a
        // new entry in the table needs its own branch or it would set the starting coins.
        if (name == "--seed")
            o.seed = static_cast<uint32_t>(value);
        else if (name == "--hands")
            o.hands = value;
        else if (name == "--bet")
            o.betper = static_cast<int>(value);
        else if (name == "--lines")
            o.lines = static_cast<int>(value);
        else if (name == "--speed")
            o.playSpeed = static_cast<int>(value);
        else if (name == "--bonus")
            o.bonusPercent = static_cast<int32_t>(value);
        else if (name == "--popup")
            o.popupPercent = static_cast<int32_t>(value);
        else if (name == "--refill")
            o.refillMinutes = static_cast<int32_t>(value);
        else if (name == "--noise")
            o.noise = static_cast<int32_t>(value);
        else if (name == "--variant")
            o.variant = static_cast<int32_t>(value);
        else
            o.startCoins = static_cast<int32_t>(value);
    }
    if (!c.help && !c.version) {
        // LoadStyle runs even when no style option was given, and a style that cannot be loaded
        // makes the whole command line fail.
        o.style = table::LoadStyle(c.styleRequest, &error);
        if (!o.style)
            return std::nullopt;
        if (!c.templateFolder.empty()) {
            std::optional<tools::TemplateFolder> set =
                tools::LoadTemplateFolder(c.templateFolder, &error);
            if (!set)
                return std::nullopt;
            o.templates = std::move(*set);
        }
    }
    return c;
}

}  // namespace vw::replay
