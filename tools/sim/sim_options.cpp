/*
 * Turns the argument list into a SimOptions in one pass from left to right, then loads what the
 * options ask for. Each round splits an argument into a name and perhaps a value, deals with the
 * options that take no value, fetches a missing value from the next argument and checks it in the
 * branch for that name. The look and the template folder are loaded only after the whole list has
 * been accepted, so a bad argument ends the parse before either is loaded.
 */
#include "tools/sim/sim_options.h"

#include "settings/settings.h"
#include "table/options.h"
#include "table/style_options.h"
#include "tools/common/command_line.h"

namespace vw::sim {

// The ranges and defaults are written out by hand here, so a changed bound in ParseSimOptions or a
// changed default in SimOptions has to be carried over to this text too. The help for the style
// options is appended from the table code.
std::string SimUsage() {
    return "usage: velloway-sim [--seed N] [--hands N | --minutes M] [--speed S] [--bet B]"
           " [--log FILE]\n"
           "                    [--strategy rule|best] [--variant V] [--style NAME]\n"
           "                    [--deck NAME|FILE] [--font FILE] [--templates DIR]\n"
           "                    [--hover] [--deal-ms N] [--layout-jitter N] [--layout-seed S]\n"
           "  --seed N      seed of the practice table and the random choices (default 1)\n"
           "  --hands N     stop after N hands, 1..10000000 (default 100)\n"
           "  --minutes M   stop after M minutes of virtual time, 1..10000000\n"
           "  --speed S     play speed 1 (fastest) to 10 (default 3)\n"
           "  --bet B       bet setting: 0 keep, 1..11 fixed level, 12 random (default 0)\n"
           "  --strategy S  hold strategy: rule (the rule table, default) or best (the exact\n"
           "                best hold for the practice table's pays, tables built before play)\n"
           "  --variant V   every screen in its look V, 0..2, as a real game shows each screen\n"
           "                one way (default: a look drawn on every screen change)\n"
           "  --log FILE    write the practice table's event log to FILE\n"
           "  --hover       the table draws the button under the pointer lighter, with a glow\n"
           "  --deal-ms N   the table turns the new cards one at a time, N ms apart, 0..2000\n"
           "  --templates DIR  read the templates (<id>.bmp), glyphs.txt and colours.txt from\n"
           "                DIR as Velloway reads its user template folder (a calibrated set)\n"
           "  --version     print the version\n" +
           std::string(table::kStyleUsage);
}

std::optional<SimOptions> ParseSimOptions(const std::vector<std::string>& args,
                                          std::string& error) {
    SimOptions options;
    bool handsGiven = false;
    for (size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::optional<std::string> value;
        // Searching backwards from position 0 can only match at the very start, so this is a
        // prefix test. Only the first equals sign splits: "--log=a=b" gives the name "--log" and
        // the value "a=b", while "--log=" gives an empty value, which is not the same as a missing
        // one.
        if (const size_t eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = name.substr(eq + 1);
            name.resize(eq);
        }
        if (name == "--help" || name == "-h") {
            options.help = true;
            continue;
        }
        if (name == "--version") {
            options.version = true;
            continue;
        }
        // With a value attached, as in "--hover=1", this test fails and the argument is rejected
        // below as an unknown option.
        if (name == "--hover" && !value) {
            options.hover = true;
            continue;
        }
        // Tested before a value is fetched, so a misspelt last option is reported as unknown, not
        // as lacking a value. A new option with a value must be named here and also get its own
        // branch below, because the final else treats whatever is left as --log.
        const bool known = name == "--seed" || name == "--hands" || name == "--minutes" ||
                           name == "--speed" || name == "--bet" || name == "--log" ||
                           name == "--templates" || name == "--variant" || name == "--strategy" ||
                           name == "--deal-ms" || table::IsStyleOption(name);
        if (!known) {
            error = "unknown option '" + args[i] + "'";
            return std::nullopt;
        }
        if (!value) {
            if (i + 1 >= args.size()) {
                error = "option " + name + " needs a value";
                return std::nullopt;
            }
            // Moving the index on uses up the value: in "--bet 4" the 4 is taken here and the next
            // round starts after it.
            value = args[++i];
        }
        int64_t number = 0;
        // Leaves the result in `number`, which may be used only after a true answer; on false the
        // error text is already set. The bounds passed in also keep the narrowing casts below
        // lossless, as UINT32_MAX does for the seed.
        const auto numeric = [&](int64_t low, int64_t high) {
            if (tools::ParseWholeNumber(*value, low, high, number)) {
                return true;
            }
            error = "bad value '" + *value + "' for " + name + ": a whole number from " +
                    std::to_string(low) + " to " + std::to_string(high);
            return false;
        };
        if (table::IsStyleOption(name)) {
            if (!table::TakeStyleOption(name, *value, &options.styleRequest, &error)) {
                return std::nullopt;
            }
        } else if (name == "--seed") {
            if (!numeric(0, UINT32_MAX)) {
                return std::nullopt;
            }
            options.seed = static_cast<uint32_t>(number);
        } else if (name == "--hands") {
            if (!numeric(1, 10'000'000)) {
                return std::nullopt;
            }
            options.hands = static_cast<int32_t>(number);
            // The hand count has a default of 100, so its value alone cannot show whether the
            // option was given.
            handsGiven = true;
        } else if (name == "--minutes") {
            if (!numeric(1, 10'000'000)) {
                return std::nullopt;
            }
            options.minutes = static_cast<int32_t>(number);
        } else if (name == "--speed") {
            if (!numeric(1, 10)) {
                return std::nullopt;
            }
            options.speed = static_cast<int32_t>(number);
        } else if (name == "--bet") {
            if (!numeric(0, 12)) {
                return std::nullopt;
            }
            options.bet = static_cast<int32_t>(number);
        } else if (name == "--deal-ms") {
            if (!numeric(0, table::kMaxDealMs)) {
                return std::nullopt;
            }
            options.dealMs = static_cast<int32_t>(number);
        } else if (name == "--variant") {
            if (!numeric(0, 2)) {
                return std::nullopt;
            }
            options.variant = static_cast<int32_t>(number);
        } else if (name == "--strategy") {
            if (*value == "rule") {
                options.strategy = settings::kStrategyRuleTable;
            } else if (*value == "best") {
                options.strategy = settings::kStrategyBestHold;
            } else {
                error = "bad value '" + *value + "' for --strategy: rule or best";
                return std::nullopt;
            }
        } else if (name == "--templates") {
            if (value->empty()) {
                error = "option --templates needs a folder";
                return std::nullopt;
            }
            options.templateFolder = *value;
        } else {
            if (value->empty()) {
                error = "option --log needs a file name";
                return std::nullopt;
            }
            options.logFile = *value;
        }
    }
    // Checked after the loop so that the order of the two options does not matter.
    if (handsGiven && options.minutes) {
        error = "give either --hands or --minutes, not both";
        return std::nullopt;
    }
    // Help and version need neither the look nor the templates, so they still work when the files
    // named beside them cannot be loaded.
    if (!options.help && !options.version) {
        options.style = table::LoadStyle(options.styleRequest, &error);
        if (!options.style) {
            return std::nullopt;
        }
        if (!options.templateFolder.empty()) {
            std::optional<tools::TemplateFolder> set =
                tools::LoadTemplateFolder(options.templateFolder, &error);
            if (!set) {
                return std::nullopt;
            }
            options.templates = std::move(*set);
        }
    }
    return options;
}

}  // namespace vw::sim
