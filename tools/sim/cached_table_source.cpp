#include "tools/sim/cached_table_source.h"

#include <utility>

namespace vw::sim {

namespace {

bool SamePage(const table::PageOptions& a, const table::PageOptions& b) {
    return a.gamePosition == b.gamePosition && a.zoomPercent == b.zoomPercent &&
           a.noise == b.noise && a.noiseSeed == b.noiseSeed && a.toolbarHeight == b.toolbarHeight &&
           a.displayScale == b.displayScale;
}

}  // namespace

CachedTableSource::CachedTableSource(table::PracticeTable& table)
    : table::TableContentSource(table), table_(table) {}

Bitmap CachedTableSource::Render(platform::Size size) {
    table::Page& page = table_.GetPage();
    const table::PageOptions& options = page.Options();
    Bitmap game = table_.PaintGameArea();
    const bool samePage =
        drawings_ > 0 && options.noise == 0 && size == size_ && SamePage(options, page_);
    if (samePage && game == game_) {
        return window_;
    }
    if (samePage && options.zoomPercent == 100 && options.displayScale == 1.0 &&
        options.gamePosition.x >= 0 && options.gamePosition.y >= 0) {
        // At 100 % and an unscaled display a game lying wholly on the page is drawn pixel for pixel
        // at its place, so only that part of the window changes.
        const Point at = page.GameToWindow({0, 0});
        window_.Blit(game, at.x, at.y);
    } else {
        // What PracticeTable::Render draws, without painting the game a second time.
        window_ = page.Render(game, size.width, size.height);
    }
    game_ = std::move(game);
    size_ = size;
    page_ = options;
    ++drawings_;
    return window_;
}

}  // namespace vw::sim
