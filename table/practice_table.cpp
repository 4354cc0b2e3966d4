#include "table/practice_table.h"

#include "table/layout.h"
#include "table/painter.h"
#include "table/targets.h"

namespace vw::table {
namespace {
constexpr uint16_t kVkControl = 0x11;
constexpr uint16_t kVk0 = 0x30;
constexpr uint16_t kVkNumpad0 = 0x60;
constexpr uint16_t kVkAdd = 0x6B;
constexpr uint16_t kVkSubtract = 0x6D;
constexpr uint16_t kVkOemPlus = 0xBB;
constexpr uint16_t kVkOemMinus = 0xBD;
}  // namespace

PracticeTable::PracticeTable(const TableOptions& table, const PageOptions& page, std::ostream* log)
    : log_(log), game_(table, &log_), page_(page) {}

Bitmap PracticeTable::Render(int32_t width, int32_t height) {
    return page_.Render(PaintGameArea(), width, height);
}

Bitmap PracticeTable::PaintGameArea() const {
    return PaintGame(game_.View(), game_.Options().style.get());
}

std::optional<Point> PracticeTable::ToOrigin(Point window) const {
    const std::optional<Point> g = page_.WindowToGame(window);
    if (!g)
        return std::nullopt;
    const Point o = layout::OriginInFrame(game_.View().screen);
    return Point{g->x - o.x, g->y - o.y};
}

void PracticeTable::LeftDown(Point window) {
    pressedAt_ = window;
}

void PracticeTable::LeftUp(Point window) {
    if (!pressedAt_)
        return;
    const Point down = *pressedAt_;
    pressedAt_.reset();
    const std::optional<Point> at = ToOrigin(window);
    const std::optional<Point> from = ToOrigin(down);
    const std::optional<Target> hit = at ? HitTest(game_.View(), *at) : std::nullopt;
    const std::optional<Target> start = from ? HitTest(game_.View(), *from) : std::nullopt;
    if (hit && start && hit->action == start->action && hit->index == start->index) {
        Perform(game_, *hit);
        return;
    }
    if (!hit && !start)
        log_.Miss(ScreenNumber(game_.View().screen), at.value_or(kNoPoint));
}

void PracticeTable::Key(uint16_t vk, bool up) {
    if (vk == kVkControl) {
        controlDown_ = !up;
        return;
    }
    if (up || !controlDown_)
        return;
    const int32_t before = page_.Zoom();
    if (vk == kVk0 || vk == kVkNumpad0)
        page_.ResetZoom();
    if (vk == kVkOemPlus || vk == kVkAdd)
        page_.ZoomIn();
    if (vk == kVkOemMinus || vk == kVkSubtract)
        page_.ZoomOut();
    if (page_.Zoom() != before)
        log_.Zoom(page_.Zoom());
}

void PracticeTable::SetTime(TickCount now) {
    game_.SetTime(now);
}

Point PracticeTable::OriginInWindow() const {
    const Point o = layout::OriginInFrame(game_.View().screen);
    return page_.GameToWindow(o);
}

}  // namespace vw::table
