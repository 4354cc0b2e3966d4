// The practice table as a window of the simulated desktop: it draws the page at the
// window's size and receives the pointer's moves, the clicks and the keys that reach its window.
#pragma once

#include "platform/sim/content_source.h"
#include "table/practice_table.h"

namespace vw::table {

class TableContentSource : public platform::sim::ContentSource {
  public:
    // The table is not owned and must outlive the source.
    explicit TableContentSource(PracticeTable& table) : table_(table) {}

    Bitmap Render(platform::Size size) override;
    void OnMouseButton(platform::MouseInput::Kind kind, Point windowPoint) override;
    void OnKey(const platform::KeyInput& key) override;
    void OnTime(TickCount now) override;

  private:
    PracticeTable& table_;
};

}  // namespace vw::table
