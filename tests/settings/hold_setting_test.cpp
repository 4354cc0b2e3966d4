// The hold choice the settings ask for.
#include "settings/hold_setting.h"

#include <gtest/gtest.h>

namespace vw::settings {
namespace {

TEST(HoldSetting, TheBestHoldOnlyWhenChosenAndReadyWithTheSettingsPayTable) {
    engine::BestHoldSource notReady;
    engine::BestHoldSource ready;
    ready.SetTables(engine::BuildBestHoldTables());
    ASSERT_NE(ready.Tables(), nullptr);

    const engine::PayTable eightFive = *engine::ParsePayTable("250,50,25,8,5,4,3,2,1");
    const struct {
        int strategy;
        const engine::BestHoldSource* source;
        const char* paytable;
        bool best;
        engine::PayTable pays;
    } cases[] = {
        {kStrategyBestHold, &ready, "250,50,25,8,5,4,3,2,1", true, eightFive},
        {kStrategyBestHold, &ready, "not a pay table", true, engine::DefaultPayTable()},
        {kStrategyBestHold, &notReady, "250,50,25,8,5,4,3,2,1", false, engine::DefaultPayTable()},
        {kStrategyRuleTable, &ready, "250,50,25,8,5,4,3,2,1", false, engine::DefaultPayTable()},
    };
    for (const auto& c : cases) {
        Settings s;
        s.strategy = c.strategy;
        s.paytable = c.paytable;
        const engine::HoldChoice choice = HoldChoiceFor(s, *c.source);
        EXPECT_EQ(choice.bestHold != nullptr, c.best) << c.strategy << " " << c.paytable;
        if (c.best) {
            EXPECT_EQ(choice.bestHold, ready.Tables());
            EXPECT_EQ(choice.payTable, c.pays) << c.paytable;
        }
    }
}

}  // namespace
}  // namespace vw::settings
