#include "tools/sim/cached_table_source.h"

#include <utility>

#include "table/painter.h"

namespace vw::sim {

namespace {

bool SamePage(const table::PageOptions& a, const table::PageOptions& b) {
    return a.gamePosition == b.gamePosition && a.zoomPercent == b.zoomPercent &&
           a.noise == b.noise && a.noiseSeed == b.noiseSeed && a.toolbarHeight == b.toolbarHeight;
}

}  // namespace

CachedTableSource::CachedTableSource(table::PracticeTable& table)
    : table::TableContentSource(table), table_(table) {}

Bitmap CachedTableSource::Render(platform::Size size) {
    const table::PageOptions& page = table_.GetPage().Options();
    Bitmap game = table::PaintGame(table_.GetGame().View());
    const bool same =
        drawings_ > 0 && page.noise == 0 && size == size_ && SamePage(page, page_) && game == game_;
    if (!same) {
        window_ = table_.Render(size.width, size.height);
        game_ = std::move(game);
        size_ = size;
        page_ = page;
        ++drawings_;
    }
    return window_;
}

}  // namespace vw::sim
