/*
 * Reads the table program's arguments in one pass, storing plain values in TableArgs and gathering
 * look options into a style request. The look is loaded after the pass, once the whole request is
 * known, and not at all when help or version was asked for. The first unusable argument ends the
 * parse with a message, and fields set before it keep their new values.
 */
#include "table_args.h"

#include <charconv>

#include "table/options.h"
#include "table/style_options.h"

namespace vw::table {
namespace {

// The whole string must be one number: "12x", "+5", an empty string and a value too big for
// int64_t all fail, and *out is then left as it was.
bool Number(const std::string& s, int64_t lo, int64_t hi, int64_t* out) {
    int64_t v = 0;
    const auto [end, err] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (err != std::errc() || end != s.data() + s.size() || v < lo || v > hi)
        return false;
    *out = v;
    return true;
}

}  // namespace

std::string TableUsage() {
    return std::string(kTableUsageHead) + table::kStyleUsage;
}

bool ParseTableArgs(const std::vector<std::string>& args, TableArgs* out, std::string* error) {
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
        if (a != "--seed" && a != "--zoom" && a != "--log" && a != "--noise" && a != "--deal-ms" &&
            !table::IsStyleOption(a)) {
            *error = "unknown option '" + a + "'";
            return false;
        }
        if (i + 1 >= args.size()) {
            *error = a + " needs a value";
            return false;
        }
        // Moves i past the value, so whatever follows the option is its value, even "--hover"
        // after "--log".
        const std::string& v = args[++i];
        int64_t n = 0;
        // A number that fails its check matches no branch and reaches the final else: "--zoom 9"
        // is reported there.
        if (table::IsStyleOption(a)) {
            if (!table::TakeStyleOption(a, v, &out->styleRequest, error))
                return false;
        } else if (a == "--log") {
            out->logPath = v;
        } else if (a == "--seed" && Number(v, 0, UINT32_MAX, &n)) {
            out->seed = static_cast<uint32_t>(n);
        } else if (a == "--zoom" && Number(v, 10, 500, &n)) {
            out->zoomPercent = static_cast<int32_t>(n);
        } else if (a == "--noise" && Number(v, 0, 5, &n)) {
            out->noise = static_cast<int32_t>(n);
        } else if (a == "--deal-ms" && Number(v, 0, kMaxDealMs, &n)) {
            out->dealMs = static_cast<int32_t>(n);
        } else {
            *error = "bad value for " + a + ": " + v;
            return false;
        }
    }
    if (!out->help && !out->version) {
        out->style = table::LoadStyle(out->styleRequest, error);
        if (!out->style)
            return false;
    }
    return true;
}

}  // namespace vw::table
