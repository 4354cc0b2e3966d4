#include "calibration/game_geometry.h"

#include "screen/game_geometry.h"

namespace vw::calibration {
namespace {

using K = ShotKind;

// The shot kind that shows an element, and what else the shot must show, where the screen
// alone does not tell: the hand screen before or after the draw, the pick bonus with its
// picks used up, and the signs that show only now and then.
struct Shown {
    int32_t group;
    ShotKind kind;
    Need need;
};
constexpr Shown kShown[] = {
    {157, K::HandDealt, Need::Always},   {227, K::HandDealt, Need::Refill},
    {215, K::HandOver, Need::LowStakes}, {213, K::HandOver, Need::NoRefill},
    {211, K::HandOver, Need::Always},    {176, K::HandOver, Need::Always},
    {233, K::HandDealt, Need::Always},   {234, K::HandDealt, Need::Always},
    {228, K::HandDealt, Need::HeldCard}, {222, K::PickBonusDone, Need::Always},
};

// The one kind of shot that shows a screen other than the hand screen.
ShotKind KindOfScreen(engine::ScreenType screen) {
    for (const ShotKindInfo& info : ShotKinds())
        if (info.screen == screen)
            return info.kind;
    return K::Welcome;
}

std::vector<TemplatePlace> Build() {
    std::vector<TemplatePlace> places;
    for (const screen::geometry::ElementPlace& e : screen::geometry::ElementPlaces()) {
        TemplatePlace p{e.id,   e.width,      e.height, KindOfScreen(e.screen),
                        e.crop, Need::Always, e.group,  e.alternative};
        for (const Shown& s : kShown)
            if (s.group == e.group) {
                p.kind = s.kind;
                p.need = s.need;
            }
        places.push_back(p);
    }
    return places;
}

}  // namespace

Point OriginInGameArea(engine::ScreenType screen) {
    return screen::geometry::OriginInGameArea(screen);
}

const std::vector<TemplatePlace>& TemplatePlaces() {
    static const std::vector<TemplatePlace> places = Build();
    return places;
}

const TemplatePlace* FindPlace(int32_t id) {
    for (const TemplatePlace& p : TemplatePlaces())
        if (p.id == id)
            return &p;
    return nullptr;
}

}  // namespace vw::calibration
