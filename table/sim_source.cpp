/*
 * Hands the desktop's calls straight on to the practice table and keeps no state of its own, so
 * moves, clicks, keys, time and drawing act on the one table in the order they arrive.
 */
#include "table/sim_source.h"

namespace vw::table {

Bitmap TableContentSource::Render(platform::Size size) {
    return table_.Render(size.width, size.height);
}

void TableContentSource::OnMouseButton(platform::MouseInput::Kind kind, Point windowPoint) {
    using Kind = platform::MouseInput::Kind;
    if (kind == Kind::Move)
        table_.PointerAt(windowPoint);
    if (kind == Kind::LeftDown)
        table_.LeftDown(windowPoint);
    if (kind == Kind::LeftUp)
        table_.LeftUp(windowPoint);
}

void TableContentSource::OnKey(const platform::KeyInput& key) {
    table_.Key(key.virtualKey, key.up);
}

void TableContentSource::OnTime(TickCount now) {
    table_.SetTime(now);
}

}  // namespace vw::table
