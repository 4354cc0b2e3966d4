// The browser-like window around the game: a toolbar strip, then a mostly white page with
// text-like marks and coloured blocks, with the game area drawn somewhere inside it. The
// page can be zoomed (the game is then drawn scaled, as a browser would) and colour noise
// can be laid over the game, small enough to stay inside the reader's match tolerances.
#pragma once

#include <cstdint>
#include <optional>

#include "core/bitmap.h"
#include "core/geometry.h"

namespace vw::table {

struct PageOptions {
    // Top-left corner of the game area on the page, in page pixels at 100 %.
    Point gamePosition{120, 140};
    int32_t zoomPercent = 100;
    // Per-channel noise amplitude laid over the game area; 0 = none. The reader's tightest
    // colour check allows 5.
    int32_t noise = 0;
    uint32_t noiseSeed = 1;
    // Height of the toolbar strip at the top of the window, never zoomed.
    int32_t toolbarHeight = 56;
    // The display scale: window pixels per page pixel. At a scale other than 1 the whole
    // window (toolbar, page and game) is drawn at 1 / scale of the window's size and enlarged
    // smoothly, as a browser on a scaled display does; every size above is in unscaled pixels.
    double displayScale = 1.0;
};

class Page {
  public:
    explicit Page(const PageOptions& options = {}) : options_(options) {}

    const PageOptions& Options() const { return options_; }
    void SetGamePosition(Point p) { options_.gamePosition = p; }
    void SetNoise(int32_t amplitude) { options_.noise = amplitude; }
    void SetDisplayScale(double scale) { options_.displayScale = scale > 0 ? scale : 1.0; }
    int32_t Zoom() const { return options_.zoomPercent; }
    void SetZoom(int32_t percent);
    // The browser's zoom steps: one up, one down, back to 100 %.
    void ZoomIn();
    void ZoomOut();
    void ResetZoom() { options_.zoomPercent = 100; }

    // The whole window of the given size with `game` (the game area) placed on the page.
    // Each call draws fresh noise.
    Bitmap Render(const Bitmap& game, int32_t width, int32_t height);
    // A window pixel as the unscaled point under its top-left corner.
    Point Unscaled(Point window) const;
    // A window point as a point of the game area, or nothing when it is not on the game.
    std::optional<Point> WindowToGame(Point window) const;
    // Where a point of the game area is drawn in the window (its top-left pixel).
    Point GameToWindow(Point game) const;

  private:
    Bitmap RenderUnscaled(const Bitmap& game, int32_t width, int32_t height);

    PageOptions options_;
    uint32_t renders_ = 0;
};

}  // namespace vw::table
