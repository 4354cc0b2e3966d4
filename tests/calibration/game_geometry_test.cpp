// Calibration cuts where the reader reads: every template's size, crop and screen equal the
// practice table's catalogue (from which the built-in set is cut), and every screen's origin
// lies where the table draws it, so the two can never drift apart.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "calibration/game_geometry.h"
#include "screen/reading_layout.h"
#include "table/layout.h"
#include "table/template_catalogue.h"

namespace vw::calibration {
namespace {

TEST(GameGeometry, OriginsAreTheTablesOwn) {
    for (int32_t n = 1; n <= 10; ++n) {
        const auto screen = static_cast<engine::ScreenType>(n);
        EXPECT_EQ(OriginInGameArea(screen), table::layout::OriginInFrame(screen)) << n;
    }
    EXPECT_EQ(kGameAreaWidth, table::layout::kFrameWidth);
    EXPECT_EQ(kGameAreaHeight, table::layout::kFrameHeight);
}

TEST(GameGeometry, EveryTemplateIsCutWhereTheCatalogueCutsIt) {
    const auto& catalogue = table::TemplateCatalogue();
    const auto& places = TemplatePlaces();
    ASSERT_EQ(places.size(), catalogue.size());
    for (size_t i = 0; i < places.size(); ++i) {
        const TemplatePlace& p = places[i];
        const table::TemplatePlace& c = catalogue[i];
        SCOPED_TRACE(p.id);
        EXPECT_EQ(p.id, c.id);
        EXPECT_EQ(p.width, c.width);
        EXPECT_EQ(p.height, c.height);
        EXPECT_EQ(p.crop, c.crop);
        EXPECT_EQ(p.crop.InclusiveWidth(), p.width);
        EXPECT_EQ(p.crop.InclusiveHeight(), p.height);
        EXPECT_EQ(FindPlace(p.id), &p);

        // The shot kind shows the catalogue's scene: its screen, and on the hand and pick
        // screens whether the hand is over or the picks are used up.
        const table::TableView& scene = c.scene;
        EXPECT_EQ(InfoOf(p.kind).screen, scene.screen);
        if (scene.screen == table::Screen::Hand) {
            EXPECT_EQ(p.kind == ShotKind::HandOver, scene.phase == table::HandPhase::Finished);
        }
        if (scene.screen == table::Screen::PickBonus) {
            EXPECT_EQ(p.kind == ShotKind::PickBonusDone, scene.picksLeft == 0);
        }

        // What the scene shows beyond its kind is what the template needs.
        switch (p.need) {
            case Need::Refill:
                EXPECT_TRUE(scene.refillShown);
                break;
            case Need::LowStakes:
                EXPECT_TRUE(scene.lowStakesShown);
                break;
            case Need::NoRefill:
                EXPECT_FALSE(scene.refillShown);
                break;
            case Need::HeldCard:
                EXPECT_TRUE(scene.held[0]);
                break;
            case Need::Always:
                EXPECT_FALSE(scene.refillShown || scene.lowStakesShown);
                break;
        }
    }
    EXPECT_EQ(FindPlace(12345), nullptr);
}

TEST(GameGeometry, AlternativesOfAnElementShareKindNeedAndGroupInOrder) {
    std::map<int32_t, std::vector<const TemplatePlace*>> groups;
    for (const TemplatePlace& p : TemplatePlaces())
        groups[p.group].push_back(&p);
    std::set<int32_t> multi;
    for (const auto& [group, members] : groups) {
        EXPECT_EQ(members.front()->id, group);
        for (size_t i = 0; i < members.size(); ++i) {
            EXPECT_EQ(members[i]->alternative, static_cast<int32_t>(i)) << members[i]->id;
            EXPECT_EQ(members[i]->kind, members.front()->kind) << members[i]->id;
            EXPECT_EQ(members[i]->need, members.front()->need) << members[i]->id;
        }
        if (members.size() > 1)
            multi.insert(group);
    }
    // The elements the reader knows in more than one look.
    EXPECT_EQ(multi,
              (std::set<int32_t>{998, 157, 171, 173, 172, 222, 218, 215, 213, 211, 207, 176}));
}

TEST(GameGeometry, TheHoldMarkLiesInEveryCardsHoldMarkBox) {
    const TemplatePlace* mark = FindPlace(screen::layout::kHeldMarkTemplate);
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->need, Need::HeldCard);
    const Rect box0 = screen::layout::CardBoxesOf(0).held;
    for (int32_t i = 0; i < screen::layout::kCardCount; ++i) {
        const Rect box = screen::layout::CardBoxesOf(i).held;
        const int32_t dx = box.left - box0.left;
        EXPECT_GE(mark->crop.left + dx, box.left) << i;
        EXPECT_LE(mark->crop.right + dx, box.right) << i;
        EXPECT_GE(mark->crop.top, box.top);
        EXPECT_LE(mark->crop.bottom, box.bottom);
        // Where the table draws card i's mark.
        EXPECT_EQ(mark->crop.left + dx, table::layout::CardColumn(i) - 26) << i;
    }
}

}  // namespace
}  // namespace vw::calibration
