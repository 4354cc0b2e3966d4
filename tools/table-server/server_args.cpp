/*
 * Reads the server's command line into a ServerArgs in one pass from left to right. Flags stand
 * alone, other options take the next argument as their value, and the first bad one ends the parse
 * with a message. The table's style is loaded only after the loop, from what the style options
 * collected.
 */
#include "server_args.h"

#include <charconv>

#include "table/options.h"
#include "table/style_options.h"

namespace vw::table_server {
namespace {

bool Number(const std::string& s, int64_t lo, int64_t hi, int64_t* out) {
    int64_t v = 0;
    const auto [end, err] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The end check refuses trailing text, so "80a" is no number although its first two digits
    // parse.
    if (s.empty() || err != std::errc() || end != s.data() + s.size() || v < lo || v > hi)
        return false;
    *out = v;
    return true;
}

// WIDTHxHEIGHT, large enough for the game area at its place and at most 4096 a side.
bool PictureSize(const std::string& s, platform::Size* out) {
    // Splits at the first x: "1140x930" gives 1140 and 930, while in "1140x930x2" the height part
    // "930x2" is refused.
    const size_t x = s.find('x');
    int64_t w = 0, h = 0;
    if (x == std::string::npos || !Number(s.substr(0, x), 920, 4096, &w) ||
        !Number(s.substr(x + 1), 740, 4096, &h))
        return false;
    *out = platform::Size{static_cast<int32_t>(w), static_cast<int32_t>(h)};
    return true;
}

}  // namespace

std::string ServerUsage() {
    return std::string(kServerUsageHead) + table::kStyleUsage;
}

// On failure `out` may already hold some of the values, so it is only to be used when the answer
// is true.
bool ParseServerArgs(const std::vector<std::string>& args, ServerArgs* out, std::string* error) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--help" || a == "-h") {
            out->help = true;
            continue;
        }
        if (a == "--version") {
            out->version = true;
            continue;
        }
        if (a == "--hover") {
            out->hover = true;
            continue;
        }
        // Unknown names are refused before a value is asked for, so a mistyped last option is
        // reported as unknown and not as lacking its value.
        if (a != "--port" && a != "--seed" && a != "--noise" && a != "--log" && a != "--size" &&
            a != "--variant" && a != "--deal-ms" && !table::IsStyleOption(a)) {
            *error = "unknown option '" + a + "'";
            return false;
        }
        if (i + 1 >= args.size()) {
            *error = a + " needs a value";
            return false;
        }
        // The next argument is taken whatever it looks like: "--log --seed" makes "--seed" the
        // log's path.
        const std::string& v = args[++i];
        int64_t n = 0;
        bool ok = true;
        // TakeStyleOption is handed `error` itself, so its failure returns at once and skips the
        // general message below.
        if (table::IsStyleOption(a)) {
            if (!table::TakeStyleOption(a, v, &out->styleRequest, error))
                return false;
        } else if (a == "--log") {
            ok = !v.empty();
            out->logPath = v;
        } else if (a == "--size") {
            ok = PictureSize(v, &out->size);
        } else if (a == "--port") {
            ok = Number(v, 0, 65535, &n);
            out->port = static_cast<int>(n);
        } else if (a == "--seed") {
            ok = Number(v, 0, UINT32_MAX, &n);
            out->seed = static_cast<uint32_t>(n);
        } else if (a == "--variant") {
            ok = Number(v, 0, 2, &n);
            out->variant = static_cast<int32_t>(n);
        } else if (a == "--deal-ms") {
            ok = Number(v, 0, table::kMaxDealMs, &n);
            out->dealMs = static_cast<int32_t>(n);
        } else {
            // Only --noise can get here, since the check above let no other name through. A new
            // option needs its own branch before this one.
            ok = Number(v, 0, 5, &n);
            out->noise = static_cast<int32_t>(n);
        }
        if (!ok) {
            *error = "bad value for " + a + ": " + v;
            return false;
        }
    }
    // Help and version need no style, so a style that cannot be loaded does not keep them from
    // being answered.
    if (!out->help && !out->version) {
        out->style = table::LoadStyle(out->styleRequest, error);
        if (!out->style)
            return false;
    }
    return true;
}

}  // namespace vw::table_server
