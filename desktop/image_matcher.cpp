#include "desktop/image_matcher.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <utility>

#include "image/pixel_ops.h"

namespace vw::desktop {

namespace {

Rect Shifted(const Rect& r, int32_t dx, int32_t dy) {
    return Rect{r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
}

// The overlap of two inclusive rectangles; right < left or bottom < top when there is none.
Rect Overlap(const Rect& a, const Rect& b) {
    return Rect{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                std::min(a.bottom, b.bottom)};
}

}  // namespace

ImageMatcher::ImageMatcher(platform::Desktop& desktop, TemplateSource& templates)
    : desktop_(desktop), templates_(templates) {}

void ImageMatcher::TakeWindowSnapshot(WindowId window) {
    TakeWindowSnapshot(window, Rect{0, 0, INT32_MAX / 2, INT32_MAX / 2});
}

Rect ImageMatcher::CapturedPart(const Rect& windowRect, const Rect& part) const {
    // The window's rectangle in window coordinates, right and bottom taken as inclusive; on a
    // scaled display the game pixels that fit wholly in it.
    Rect whole{0, 0, windowRect.right - windowRect.left, windowRect.bottom - windowRect.top};
    if (!scale_.IsOne())
        whole = Rect{0, 0, scale_.GameWidth(whole.right + 1) - 1,
                     scale_.GameHeight(whole.bottom + 1) - 1};
    return Overlap(whole, part);
}

void ImageMatcher::TakeWindowSnapshot(WindowId window, const Rect& part) {
    snapshotOrigin_ = Point{0, 0};
    snapshotWhole_ = false;
    // A new capture: what the frame held belongs to an earlier one.
    frameWhole_ = false;
    Rect r;
    if (window == kNoWindow || !desktop_.WindowRect(window, &r)) {
        windowSnapshot_.Reshape(0, 0);
        return;
    }
    const Rect captured = CapturedPart(r, part);
    if (captured.right < captured.left || captured.bottom < captured.top) {
        windowSnapshot_.Reshape(0, 0);
        return;
    }
    snapshotOrigin_ = Point{captured.left, captured.top};
    if (!scale_.IsOne()) {
        CaptureScaled(r, captured);
        return;
    }
    desktop_.CaptureScreenInto(Shifted(captured, r.left, r.top), &windowSnapshot_);
    snapshotWhole_ = captured == Rect{0, 0, r.right - r.left, r.bottom - r.top};
    wholeWindow_ = window;
    wholeWindowRect_ = r;
}

bool ImageMatcher::RescaleSnapshot(WindowId window, const Rect& part) {
    Rect r;
    if ((!snapshotWhole_ && !frameWhole_) || window != wholeWindow_ ||
        !desktop_.WindowRect(window, &r) || !(r == wholeWindowRect_))
        return false;
    if (scale_.IsOne()) {
        // At scale 1 the capture is the snapshot itself, when all of it is asked for.
        if (!(CapturedPart(r, part) == Rect{0, 0, r.right - r.left, r.bottom - r.top}))
            return false;
        if (!snapshotWhole_) {
            std::swap(windowSnapshot_, scaledFrame_);
            snapshotWhole_ = true;
            frameWhole_ = false;
        }
        snapshotOrigin_ = Point{0, 0};
        return true;
    }
    if (snapshotWhole_) {
        // The window's pixels become the frame (the two keep their storage, swapped), where
        // they stay for further scales until the next capture.
        std::swap(windowSnapshot_, scaledFrame_);
        snapshotWhole_ = false;
        frameWhole_ = true;
    }
    const Rect captured = CapturedPart(r, part);
    snapshotOrigin_ = Point{0, 0};
    if (captured.right < captured.left || captured.bottom < captured.top) {
        windowSnapshot_.Reshape(0, 0);
        return true;
    }
    snapshotOrigin_ = Point{captured.left, captured.top};
    ResampleFrame(Point{0, 0}, captured);
    return true;
}

Rect ImageMatcher::WindowPixelsUnder(const Rect& captured) const {
    return Rect{static_cast<int32_t>(std::floor(scale_.WindowX(captured.left))),
                static_cast<int32_t>(std::floor(scale_.WindowY(captured.top))),
                static_cast<int32_t>(std::ceil(scale_.WindowX(captured.right + 1))) - 1,
                static_cast<int32_t>(std::ceil(scale_.WindowY(captured.bottom + 1))) - 1};
}

void ImageMatcher::CaptureScaled(const Rect& windowRect, const Rect& captured) {
    // The window pixels that the game pixels cover, whole or in part.
    const Rect pixels = WindowPixelsUnder(captured);
    desktop_.CaptureScreenInto(Shifted(pixels, windowRect.left, windowRect.top), &scaledFrame_);
    frameWhole_ = false;
    ResampleFrame(Point{pixels.left, pixels.top}, captured);
}

void ImageMatcher::ResampleFrame(Point frameAt, const Rect& captured) {
    const Rect pixels = WindowPixelsUnder(captured);
    Point at;
    const image::PixelView view =
        image::PixelView::Of(scaledFrame_).Clip(Shifted(pixels, -frameAt.x, -frameAt.y), &at);
    resampler_.ResampleByStep(view, scale_.factor, scale_.factor,
                              scale_.WindowX(captured.left) - pixels.left,
                              scale_.WindowY(captured.top) - pixels.top, &windowSnapshot_);
    resampler_.UndoBilinear(&windowSnapshot_);
}

GameScale ImageMatcher::FitScale(WindowId window, double factor) {
    GameScale fitted;
    fitted.factor = factor;
    image::PixelView view;
    if (factor == 1.0 || !WholeWindowPixels(window, &view))
        return fitted;
    fitted.startX = image::FindGridStart(view, factor, true, &gridFit_);
    fitted.startY = image::FindGridStart(view, factor, false, &gridFit_);
    return fitted;
}

double ImageMatcher::FitGridStart(WindowId window, double factor, bool across) {
    image::PixelView view;
    if (factor == 1.0 || !WholeWindowPixels(window, &view))
        return 0;
    return image::FindGridStart(view, factor, across, &gridFit_);
}

bool ImageMatcher::WholeWindowPixels(WindowId window, image::PixelView* view) {
    Rect r;
    if (window == kNoWindow || !desktop_.WindowRect(window, &r))
        return false;
    if (window == wholeWindow_ && r == wholeWindowRect_) {
        if (snapshotWhole_) {
            *view = image::PixelView::Of(windowSnapshot_);
            return true;
        }
        if (frameWhole_) {
            *view = image::PixelView::Of(scaledFrame_);
            return true;
        }
    }
    desktop_.CaptureScreenInto(Rect{r.left, r.top, r.right, r.bottom}, &scaledFrame_);
    frameWhole_ = true;
    wholeWindow_ = window;
    wholeWindowRect_ = r;
    *view = image::PixelView::Of(scaledFrame_);
    return true;
}

bool ImageMatcher::IsRoot(WindowId window) {
    return window != kNoWindow && window == desktop_.RootWindow();
}

image::PixelView ImageMatcher::SnapshotView(const Rect& region, Point* origin) const {
    Point at;
    const image::PixelView view =
        image::PixelView::Of(windowSnapshot_)
            .Clip(Shifted(region, -snapshotOrigin_.x, -snapshotOrigin_.y), &at);
    if (origin != nullptr)
        *origin = Point{snapshotOrigin_.x + at.x, snapshotOrigin_.y + at.y};
    return view;
}

Bitmap ImageMatcher::CaptureRegion(WindowId window, const Rect& region) {
    Bitmap out;
    CaptureRegionInto(window, region, &out);
    return out;
}

void ImageMatcher::CaptureRegionInto(WindowId window, const Rect& region, Bitmap* out) {
    if (IsRoot(window)) {
        desktop_.CaptureScreenInto(region, out);
        return;
    }
    out->Reshape(region.InclusiveWidth(), region.InclusiveHeight());
    if (out->Empty())
        return;
    Point at;
    const image::PixelView view = SnapshotView(region, &at);
    // What lies outside the snapshot is black.
    if (view.Empty() || view.width != out->Width() || view.height != out->Height())
        out->Fill(0);
    const size_t column = static_cast<size_t>(at.x - region.left) * 3;
    const size_t bytes = static_cast<size_t>(view.width) * 3;
    for (int32_t y = 0; y < view.height; ++y)
        std::memcpy(out->Row(at.y - region.top + y) + column, view.Row(y), bytes);
}

Bitmap& ImageMatcher::ScratchRegion(WindowId window, const Rect& region) {
    CaptureRegionInto(window, region, &scratch_);
    return scratch_;
}

Bitmap ImageMatcher::LoadTemplate(int32_t id) {
    auto it = pictures_.find(id);
    if (it == pictures_.end()) {
        std::optional<Bitmap> loaded = templates_.Load(id);
        it = pictures_.emplace(id, loaded ? std::move(*loaded) : Bitmap()).first;
    }
    return it->second;
}

const image::CompiledTemplate* ImageMatcher::Compiled(int32_t id) {
    const auto key = std::make_pair(id, matchTolerance);
    auto it = compiled_.find(key);
    if (it == compiled_.end()) {
        const Bitmap picture = LoadTemplate(id);
        std::unique_ptr<image::CompiledTemplate> prepared;
        if (!picture.Empty())
            prepared = std::make_unique<image::CompiledTemplate>(picture, matchTolerance);
        it = compiled_.emplace(key, std::move(prepared)).first;
    }
    return it->second.get();
}

bool ImageMatcher::SearchIn(const image::PixelView& view, Point viewOrigin, int32_t id,
                            Point* found) {
    const image::CompiledTemplate* t = Compiled(id);
    if (t == nullptr)
        return false;
    const std::optional<Point> at = image::FindFirstFit(view, *t);
    if (!at)
        return false;
    if (found != nullptr) {
        *found =
            Point{viewOrigin.x + at->x + t->Width() / 2, viewOrigin.y + at->y + t->Height() / 2};
    }
    return true;
}

bool ImageMatcher::FindTemplate(WindowId window, int32_t id, const Rect& region, Point* found) {
    if (IsRoot(window)) {
        desktop_.CaptureScreenInto(region, &screenFrame_);
        return SearchIn(image::PixelView::Of(screenFrame_), Point{region.left, region.top}, id,
                        found);
    }
    Point origin;
    const image::PixelView view = SnapshotView(region, &origin);
    return SearchIn(view, origin, id, found);
}

int32_t ImageMatcher::MatchDistance(int32_t id, Point centre) {
    const Bitmap& t = pictures_.count(id) ? pictures_[id] : LoadTemplate(id);
    if (t.Empty())
        return 256;
    const Rect place{centre.x - t.Width() / 2, centre.y - t.Height() / 2,
                     centre.x - t.Width() / 2 + t.Width() - 1,
                     centre.y - t.Height() / 2 + t.Height() - 1};
    const image::PixelView view = SnapshotView(place, nullptr);
    if (view.width != t.Width() || view.height != t.Height())
        return 256;
    int32_t worst = 0;
    for (int32_t y = 0; y < t.Height(); ++y) {
        const uint8_t* a = view.Row(y);
        const uint8_t* b = t.Row(y);
        for (size_t i = 0; i < static_cast<size_t>(t.Width()) * 3; ++i)
            worst = std::max(worst, std::abs(static_cast<int32_t>(a[i]) - b[i]));
    }
    return worst;
}

bool ImageMatcher::FindTemplateInBitmap(const Bitmap& bitmap, int32_t id, Point* found) {
    return SearchIn(image::PixelView::Of(bitmap), Point{0, 0}, id, found);
}

int64_t ImageMatcher::CountColour(WindowId window, Colour colour, const Rect& region,
                                  int32_t tolerance) {
    if (IsRoot(window)) {
        desktop_.CaptureScreenInto(region, &screenFrame_);
        return CountColourIn(image::PixelView::Of(screenFrame_), colour, tolerance);
    }
    return CountColourIn(SnapshotView(region, nullptr), colour, tolerance);
}

}  // namespace vw::desktop
