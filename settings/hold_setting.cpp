/*
 * Turns the strategy and pay table settings into a hold choice; any strategy other than the best
 * hold leaves the choice as default-constructed, without asking the source.
 */
#include "settings/hold_setting.h"

namespace vw::settings {

engine::PayTable PayTableSetting(const Settings& settings) {
    return engine::ParsePayTable(settings.paytable).value_or(engine::DefaultPayTable());
}

engine::HoldChoice HoldChoiceFor(const Settings& settings, const engine::BestHoldSource& source) {
    engine::HoldChoice choice;
    if (settings.strategy == kStrategyBestHold) {
        choice.bestHold = source.Tables();
        choice.payTable = PayTableSetting(settings);
    }
    return choice;
}

}  // namespace vw::settings
