/*
 * Separates the pay-table options from the rest of a command line in one left-to-right pass. A
 * recognised option consumes the argument after it, other arguments are handed on in order for the
 * caller to judge, and the first unusable value ends the pass with no result.
 */
#include "tools/analyze/pay_options.h"

#include <charconv>

namespace vw::tools {

std::optional<PayOptions> TakePayOptions(const std::vector<std::string>& args, bool allowRoyal,
                                         std::string& error) {
    PayOptions options;
    std::optional<int32_t> royal;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool isRoyal = allowRoyal && a == "--royal";
        if (a != "--paytable" && !isRoyal) {
            options.rest.push_back(a);
            continue;
        }
        if (i + 1 == args.size()) {
            error = a + " needs a value";
            return std::nullopt;
        }
        const std::string& value = args[++i];
        if (isRoyal) {
            int32_t n = 0;
            auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
            // from_chars stops at the first character it cannot use, so "800x" parses as 800 and
            // only the end test refuses it.
            if (value.empty() || value[0] == '-' || ec != std::errc{} ||
                end != value.data() + value.size()) {
                error = "--royal takes a pay per coin (0 or more), not '" + value + "'";
                return std::nullopt;
            }
            royal = n;
        } else if (auto table = engine::ParsePayTable(value)) {
            options.pays = *table;
        } else {
            error = "--paytable takes nine pays per coin, royal first (e.g. " +
                    engine::FormatPayTable(engine::DefaultPayTable()) + "), not '" + value + "'";
            return std::nullopt;
        }
    }
    // Waiting until the loop is over lets --royal win in either order: --royal 800 followed by a
    // --paytable that starts with 250 still leaves 800 in entry 0.
    if (royal) {
        options.pays.pays[0] = *royal;
    }
    return options;
}

}  // namespace vw::tools
