// The practice table's browser window as a real browser keeps it: the window's picture
// changes only when the game picture, the page or the window size changed; otherwise the last
// drawing is handed out again, and when only the game changed at 100 % zoom only the game's
// part is drawn anew. A run captures the window several times a second while the game
// changes only on a click, so most captures cost a copy.
#pragma once

#include <cstdint>

#include "core/bitmap.h"
#include "table/page.h"
#include "table/practice_table.h"
#include "table/sim_source.h"

namespace vw::sim {

class CachedTableSource : public table::TableContentSource {
  public:
    // The table is not owned and must outlive the source.
    explicit CachedTableSource(table::PracticeTable& table);

    // The same pixels as the table's own drawing at that size. With page noise every
    // drawing is fresh, as the noise is.
    Bitmap Render(platform::Size size) override;

    // How often the window's picture was drawn or updated.
    uint64_t Drawings() const { return drawings_; }

  private:
    table::PracticeTable& table_;
    Bitmap game_;
    Bitmap window_;
    platform::Size size_{};
    table::PageOptions page_{};
    uint64_t drawings_ = 0;
};

}  // namespace vw::sim
