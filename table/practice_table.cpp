/*
 * Turns window-level mouse, key and time input into moves of the game and zoom changes of the
 * page, and renders the result. A click is a press kept by LeftDown and judged by LeftUp, which
 * passes a hit to Perform and then starts the turning of new cards. Hover and turning exist only
 * in the copy made by ShownView; the game's own view already holds the dealt cards. SetTime drives
 * the turning, so without new times cards stay face down.
 */
#include "table/practice_table.h"

#include "table/layout.h"
#include "table/painter.h"
#include "table/targets.h"

namespace vw::table {
namespace {
// Win32 virtual-key codes; Key expects its argument in this numbering.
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
    return PaintGame(ShownView(), game_.Options().style.get());
}

const LayoutJitter& PracticeTable::Jitter() const {
    // Static because the method returns a reference, which a local object would leave dangling.
    static const LayoutJitter kNone;
    const TableStyle* style = game_.Options().style.get();
    return style != nullptr ? style->Jitter() : kNone;
}

// With a gap of 300 ms and five cards this holds until 1500 ms after the start.
bool PracticeTable::Turning() const {
    const TickCount gap = static_cast<TickCount>(game_.Options().dealMs);
    return !turningCards_.empty() &&
           now_ - turnStart_ < gap * static_cast<TickCount>(turningCards_.size());
}

TableView PracticeTable::ShownView() const {
    TableView v = game_.View();
    if (game_.Options().hover && pointer_) {
        if (const std::optional<Point> at = ToOrigin(*pointer_))
            if (const std::optional<Target> hit = HitTest(v, *at, Jitter()))
                v.hover = hit->action;
    }
    // The k-th card to turn shows its face k + 1 gaps after the deal or the draw.
    const TickCount gap = static_cast<TickCount>(game_.Options().dealMs);
    // k counts turns, not positions: if cards 1 and 3 were drawn at a gap of 300, card 1 shows at
    // 300 ms and card 3 at 600.
    for (size_t k = 0; k < turningCards_.size(); ++k)
        if (now_ - turnStart_ < gap * static_cast<TickCount>(k + 1))
            v.turning[static_cast<size_t>(turningCards_[k])] = true;
    return v;
}

// Compares the view from before a move with the present one to find a deal or a draw. A deal turns
// all five cards, a draw those not held before it.
void PracticeTable::StartTurning(const TableView& before) {
    turningCards_.clear();
    const TableView& after = game_.View();
    if (game_.Options().dealMs <= 0 || after.screen != Screen::Hand)
        return;
    const bool dealt = before.phase != HandPhase::Holding && after.phase == HandPhase::Holding;
    const bool drawn = before.phase == HandPhase::Holding && after.phase == HandPhase::Finished;
    if (!dealt && !drawn)
        return;
    for (int32_t i = 0; i < 5; ++i)
        if (dealt || !before.held[static_cast<size_t>(i)])
            turningCards_.push_back(i);
    turnStart_ = now_;
}

void PracticeTable::PointerAt(Point window) {
    pointer_ = window;
}

void PracticeTable::PointerLeft() {
    pointer_.reset();
}

// Gives the point relative to the current screen's origin, the coordinates HitTest is called with.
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
    // Cleared before any return, so one press serves at most one release.
    pressedAt_.reset();
    const std::optional<Point> at = ToOrigin(window);
    const std::optional<Point> from = ToOrigin(down);
    // While cards turn the game takes no click: a click then is one that was wasted.
    if (Turning()) {
        log_.Miss(ScreenNumber(game_.View().screen), at.value_or(kNoPoint));
        return;
    }
    const std::optional<Target> hit = at ? HitTest(game_.View(), *at, Jitter()) : std::nullopt;
    const std::optional<Target> start =
        from ? HitTest(game_.View(), *from, Jitter()) : std::nullopt;
    // The index matters as well: pressing one card and releasing on another gives the same action
    // but is no click.
    if (hit && start && hit->action == start->action && hit->index == start->index) {
        // Must be a copy, since Perform changes the game's view.
        const TableView before = game_.View();
        if (Perform(game_, *hit))
            StartTurning(before);
        return;
    }
    // A press or release that touched some target is not logged as a miss.
    if (!hit && !start)
        log_.Miss(ScreenNumber(game_.View().screen), at.value_or(kNoPoint));
}

void PracticeTable::Key(uint16_t vk, bool up) {
    if (vk == kVkControl) {
        // Followed on press and release alike, while the zoom keys act on the press alone.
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
    // Ctrl and plus at the largest step changes nothing and so logs nothing.
    if (page_.Zoom() != before)
        log_.Zoom(page_.Zoom());
}

void PracticeTable::SetTime(TickCount now) {
    now_ = now;
    game_.SetTime(now);
}

Point PracticeTable::OriginInWindow() const {
    const Screen screen = game_.View().screen;
    const Point o = layout::OriginInFrame(screen);
    // The anchor's jitter is in game pixels, so it is added before the conversion to the window.
    const Point d = Jitter().Of(screen, Piece::Anchor);
    return page_.GameToWindow({o.x + d.x, o.y + d.y});
}

}  // namespace vw::table
