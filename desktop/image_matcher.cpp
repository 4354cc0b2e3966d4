#include "desktop/image_matcher.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <optional>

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

void ImageMatcher::TakeWindowSnapshot(WindowId window, const Rect& part) {
    snapshotOrigin_ = Point{0, 0};
    Rect r;
    if (window == kNoWindow || !desktop_.WindowRect(window, &r)) {
        windowSnapshot_.Reshape(0, 0);
        return;
    }
    // The window's rectangle in window coordinates, right and bottom taken as inclusive.
    const Rect captured = Overlap(Rect{0, 0, r.right - r.left, r.bottom - r.top}, part);
    if (captured.right < captured.left || captured.bottom < captured.top) {
        windowSnapshot_.Reshape(0, 0);
        return;
    }
    snapshotOrigin_ = Point{captured.left, captured.top};
    desktop_.CaptureScreenInto(Shifted(captured, r.left, r.top), &windowSnapshot_);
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
