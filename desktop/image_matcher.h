// Capture and template matching for one game window: the window snapshot taken once per
// tick, regions cut from it, templates loaded by id, the template search and colour counts.
//
// The application's one GameScreen owns one ImageMatcher; `windowSnapshot` and
// `matchTolerance` are its members. The snapshot is one frame kept for the matcher's life and
// captured into again on every tick, so a tick allocates nothing once the frame is large
// enough. It may hold only part of the window (the game area while the game is tracked).
// Coordinates are window coordinates all the same: the matcher keeps where its frame lies in
// the window. Parts of a region outside what was captured never match and are never counted;
// a captured region shows them black.
//
// On a scaled display the capture is resampled onto the game's pixel grid (`SetScale`), and
// then every coordinate here, the snapshot's among them, is in game pixels: window pixels
// less the grid start, divided by the scale.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <utility>

#include "core/bitmap.h"
#include "core/geometry.h"
#include "desktop/game_scale.h"
#include "desktop/template_source.h"
#include "image/resample.h"
#include "image/template_search.h"
#include "platform/desktop.h"

namespace vw::desktop {

class ImageMatcher {
  public:
    ImageMatcher(platform::Desktop& desktop, TemplateSource& templates);

    // The display scale the next snapshots are taken at; 1 (nothing resampled) by default.
    void SetScale(const GameScale& scale) { scale_ = scale; }
    const GameScale& Scale() const { return scale_; }
    // The scale `factor` with the grid start that fits the window's picture best (a fresh
    // capture of the whole window); a factor of 1 comes back as it is.
    GameScale FitScale(WindowId window, double factor);
    // One axis of that fit (across: where the columns start, else the rows). Like FitScale it
    // reads the whole window: the snapshot when it is an unscaled capture of the whole window
    // (as an untracked step at scale 1 takes), else the frame when a fit or a rescale since
    // the last snapshot holds one, else a fresh capture (kept in the frame for the next).
    double FitGridStart(WindowId window, double factor, bool across);

    // Replaces the snapshot with a capture of the window's rectangle, the right and bottom
    // edges taken as inclusive corners (so the snapshot is one pixel wider and taller than
    // the window). A window that no longer exists leaves an empty snapshot.
    void TakeWindowSnapshot(WindowId window);
    // The same, but only the part of that rectangle inside `part` (window coordinates,
    // inclusive) is captured; everything else reads as outside the snapshot.
    void TakeWindowSnapshot(WindowId window, const Rect& part);
    // The same as TakeWindowSnapshot(window, part) at the scale set, but resampled from the
    // last capture instead of captured again: that must be an unscaled capture of the whole
    // window (the snapshot taken at scale 1, or the frame a fit or an earlier rescale of it
    // read) made since the last TakeWindowSnapshot. So one capture serves every scale tried.
    // At scale 1 it is the snapshot again, for the whole window only. False, with nothing
    // changed, when there is none.
    bool RescaleSnapshot(WindowId window, const Rect& part);
    // The captured pixels, and where their top-left pixel lies in the window.
    const Bitmap& Snapshot() const { return windowSnapshot_; }
    Point SnapshotOrigin() const { return snapshotOrigin_; }

    // A copy of an inclusive region: straight from the screen when `window` is the desktop's
    // root window, otherwise from the snapshot.
    Bitmap CaptureRegion(WindowId window, const Rect& region);
    // The same copy into a bitmap the caller keeps, whose storage is reused.
    void CaptureRegionInto(WindowId window, const Rect& region, Bitmap* out);
    // The same copy into a frame the matcher keeps for it, valid until the next call; the
    // caller may draw on it (the point collectors mark their matches there).
    Bitmap& ScratchRegion(WindowId window, const Rect& region);

    // The template with this id; empty when there is none.
    Bitmap LoadTemplate(int32_t id);

    // Searches the template in the region (first fit, within matchTolerance) and gives the
    // centre of the match in window coordinates.
    bool FindTemplate(WindowId window, int32_t id, const Rect& region, Point* found);
    // How far the snapshot is from template `id` centred at `centre`: the largest difference
    // of any channel of any pixel (256 when the template or the place is missing).
    int32_t MatchDistance(int32_t id, Point centre);
    // The same search in a given bitmap; the point is in the bitmap's coordinates.
    bool FindTemplateInBitmap(const Bitmap& bitmap, int32_t id, Point* found);

    // The pixels of the region within `tolerance` of the colour on every channel.
    int64_t CountColour(WindowId window, Colour colour, const Rect& region, int32_t tolerance);

    // The search tolerance: each caller sets it just before its searches and puts it back to
    // 0 when done (ToleranceScope does both).
    int32_t matchTolerance = 0;

  private:
    // The template prepared for the current tolerance; null when the id has no template.
    const image::CompiledTemplate* Compiled(int32_t id);
    bool SearchIn(const image::PixelView& view, Point viewOrigin, int32_t id, Point* found);
    bool IsRoot(WindowId window);
    // The part of the snapshot inside a region given in window coordinates; `origin` receives
    // the window position of the view's top-left pixel.
    image::PixelView SnapshotView(const Rect& region, Point* origin) const;

    // The part of the window a snapshot of `part` holds (inclusive, in the coordinates of the
    // scale set); right < left or bottom < top when nothing of it is in the window.
    Rect CapturedPart(const Rect& windowRect, const Rect& part) const;
    // The whole window's pixels, unscaled: the snapshot when it holds them, else a capture
    // into the frame. False when the window is gone.
    bool WholeWindowPixels(WindowId window, image::PixelView* view);
    // The window pixels under the game pixels of `captured` (game coordinates, inclusive).
    Rect WindowPixelsUnder(const Rect& captured) const;
    // Captures the window pixels under the game pixels of `captured` into the frame and
    // resamples them into the snapshot.
    void CaptureScaled(const Rect& windowRect, const Rect& captured);
    // Resamples the frame's pixels under `captured` (the frame's top-left pixel at `frameAt`
    // in the window) into the snapshot.
    void ResampleFrame(Point frameAt, const Rect& captured);

    platform::Desktop& desktop_;
    TemplateSource& templates_;
    GameScale scale_;
    // The window pixels of the last scaled capture, and the resampler that keeps its tables.
    Bitmap scaledFrame_;
    image::AreaResampler resampler_;
    image::GridFitBuffers gridFit_;
    Bitmap windowSnapshot_;
    Point snapshotOrigin_{0, 0};
    // Whether the snapshot, or else the frame, is an unscaled capture of the whole of this
    // window at this rectangle (RescaleSnapshot and FitGridStart read it then). Both are
    // cleared by every TakeWindowSnapshot, so no later tick reads an older capture.
    bool snapshotWhole_ = false;
    bool frameWhole_ = false;
    WindowId wholeWindow_ = kNoWindow;
    Rect wholeWindowRect_{};
    // The frame for regions captured straight from the screen (root window), and the one
    // ScratchRegion hands out.
    Bitmap screenFrame_;
    Bitmap scratch_;
    // Loaded pictures by id (an empty bitmap remembers a missing id) and prepared templates
    // by id and tolerance; templates do not change while the program runs.
    std::map<int32_t, Bitmap> pictures_;
    std::map<std::pair<int32_t, int32_t>, std::unique_ptr<image::CompiledTemplate>> compiled_;
};

// Sets the matcher's tolerance for the life of the scope and puts it back to 0 afterwards.
class ToleranceScope {
  public:
    ToleranceScope(ImageMatcher& m, int32_t tolerance) : m_(m) { m_.matchTolerance = tolerance; }
    ~ToleranceScope() { m_.matchTolerance = 0; }
    ToleranceScope(const ToleranceScope&) = delete;
    ToleranceScope& operator=(const ToleranceScope&) = delete;

  private:
    ImageMatcher& m_;
};

}  // namespace vw::desktop
