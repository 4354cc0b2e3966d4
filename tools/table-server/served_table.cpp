/*
 * Runs the table behind one mutex and turns its state into numbered pictures. Input and clock
 * calls change the table and then refresh it under the same lock; a refresh that finds a new game
 * picture stores it and wakes the requests waiting for one.
 */
#include "served_table.h"

#include <utility>

#include "image/bmp_writer.h"

namespace vw::table_server {
namespace {

// The picture as a BMP file in memory (empty when it cannot be encoded).
std::shared_ptr<const std::string> EncodeBmp(const Bitmap& picture) {
    return std::make_shared<const std::string>(image::WriteBmp(picture));
}

}  // namespace

ServedTable::ServedTable(const table::TableOptions& options, const table::PageOptions& page,
                         platform::Size pageSize, std::ostream* log)
    : size_(pageSize), table_(options, page, log), input_(table_), zoomLog_(log) {
    std::lock_guard lock(mutex_);
    // Makes version 1, so a page that asks with after=0 is answered at once.
    Refresh();
}

void ServedTable::Refresh() {
    Bitmap game = table_.PaintGameArea();
    // Comparing the game area alone spares rendering and encoding the whole page on clock ticks
    // that change nothing.
    if (frame_.bmp && game == shownGame_)
        return;
    const Bitmap picture = table_.GetPage().Render(game, size_.width, size_.height);
    shownGame_ = std::move(game);
    frame_.bmp = EncodeBmp(picture);
    ++frame_.version;
    changed_.notify_all();
}

void ServedTable::Mouse(platform::MouseInput::Kind kind, Point picturePoint) {
    std::lock_guard lock(mutex_);
    input_.OnMouseButton(kind, picturePoint);
    Refresh();
}

void ServedTable::PointerLeft() {
    std::lock_guard lock(mutex_);
    table_.PointerLeft();
    Refresh();
}

void ServedTable::ReportZoom(int32_t percent) {
    std::lock_guard lock(mutex_);
    if (percent == zoomPercent_)
        return;
    zoomPercent_ = percent;
    zoomLog_.Zoom(percent);
}

void ServedTable::SetTime(TickCount now) {
    std::lock_guard lock(mutex_);
    input_.OnTime(now);
    zoomLog_.SetTime(now);
    Refresh();
}

Frame ServedTable::Current() const {
    std::lock_guard lock(mutex_);
    return frame_;
}

std::optional<Frame> ServedTable::WaitNewer(uint64_t after, std::chrono::milliseconds limit) {
    std::unique_lock lock(mutex_);
    // The condition is tested before waiting and again on each wake-up, so a newer picture made
    // earlier is not missed. Closing wins even when one is ready.
    if (!changed_.wait_for(lock, limit, [&] { return closing_ || frame_.version > after; }) ||
        closing_)
        return std::nullopt;
    return frame_;
}

void ServedTable::Close() {
    std::lock_guard lock(mutex_);
    closing_ = true;
    changed_.notify_all();
}

}  // namespace vw::table_server
