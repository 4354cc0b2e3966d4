// The hold strategy the settings ask for, as the decision service takes it.
#pragma once

#include "engine/best_hold_source.h"
#include "engine/hold_choice.h"
#include "engine/pay_table.h"
#include "settings/settings.h"

namespace vw::settings {

// The pay table the settings hold; the default when the text is not a pay table.
engine::PayTable PayTableSetting(const Settings& settings);

// The best hold for the settings' pay table when the strategy is the best hold and the
// source's tables are ready; otherwise the rule table.
engine::HoldChoice HoldChoiceFor(const Settings& settings, const engine::BestHoldSource& source);

}  // namespace vw::settings
