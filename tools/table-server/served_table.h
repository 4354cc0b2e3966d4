// The practice table behind the web page: one table, its pictures and the page's reports,
// shared by the server's request threads and its clock thread under one lock.
//
// Every change of what the game shows makes a new picture (a BMP file of the whole page) with
// a higher version number; the page asks for a picture newer than the one it shows and is
// answered as soon as there is one.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <ostream>
#include <string>

#include "core/bitmap.h"
#include "platform/desktop.h"
#include "platform/input.h"
#include "table/event_log.h"
#include "table/practice_table.h"
#include "table/sim_source.h"

namespace vw::table_server {

struct Frame {
    uint64_t version = 0;
    // The picture as a BMP file; shared, since several requests may send the same one.
    std::shared_ptr<const std::string> bmp;
};

class ServedTable {
  public:
    // `pageSize` is the size of the picture the page shows; `log` (not owned, may be null)
    // receives the table's event log.
    ServedTable(const table::TableOptions& options, const table::PageOptions& page,
                platform::Size pageSize, std::ostream* log);
    ServedTable(const ServedTable&) = delete;
    ServedTable& operator=(const ServedTable&) = delete;

    platform::Size PageSize() const { return size_; }

    // A mouse button pressed or released at a point of the picture, as the window of the
    // table would receive it.
    void Mouse(platform::MouseInput::Kind kind, Point picturePoint);
    // The pointer left the picture.
    void PointerLeft();
    // The page's zoom as the browser shows it; a change is written to the event log. The
    // picture itself is never scaled here: zooming is the browser's.
    void ReportZoom(int32_t percent);
    // The table's clock (milliseconds since the server started).
    void SetTime(TickCount now);

    Frame Current() const;
    // The first picture newer than `after`, waiting at most `limit` for one; nothing when
    // none came in time or the table is closing.
    std::optional<Frame> WaitNewer(uint64_t after, std::chrono::milliseconds limit);
    // Wakes every waiting request; later waits return at once.
    void Close();

  private:
    // Draws the game and makes a new picture when it differs from the one shown. Called
    // with the lock held.
    void Refresh();

    const platform::Size size_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    table::PracticeTable table_;
    table::TableContentSource input_;
    // Writes the zoom reports into the same log as the table.
    table::EventLog zoomLog_;
    int32_t zoomPercent_ = 100;
    Bitmap shownGame_;
    Frame frame_;
    bool closing_ = false;
};

}  // namespace vw::table_server
