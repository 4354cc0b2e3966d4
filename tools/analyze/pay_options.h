// The pay-table options the tools share: --paytable P (nine pays per coin, royal first) and
// --royal N (the royal flush's pay alone, after --paytable).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/pay_table.h"

namespace vw::tools {

struct PayOptions {
    engine::PayTable pays = engine::DefaultPayTable();
    std::vector<std::string> rest;  // the arguments that are not pay-table options, in order
};

// Takes the pay-table options out of `args`; nothing, with `error` set, when one lacks its
// value or the value is not usable. `allowRoyal` says whether --royal is one of them.
std::optional<PayOptions> TakePayOptions(const std::vector<std::string>& args, bool allowRoyal,
                                         std::string& error);

}  // namespace vw::tools
