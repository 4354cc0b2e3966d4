#include "desktop/image_matcher.h"

#include <optional>

#include "image/pixel_ops.h"

namespace vw::desktop {

ImageMatcher::ImageMatcher(platform::Desktop& desktop, TemplateSource& templates)
    : desktop_(desktop), templates_(templates) {}

void ImageMatcher::TakeWindowSnapshot(WindowId window) {
    // The old snapshot goes first, so that its memory can hold the new one.
    windowSnapshot_ = Bitmap();
    Rect r;
    if (window == kNoWindow || !desktop_.WindowRect(window, &r))
        return;
    windowSnapshot_ = desktop_.CaptureScreen(r);
}

Bitmap ImageMatcher::CaptureRegion(WindowId window, const Rect& region) {
    if (window != kNoWindow && window == desktop_.RootWindow())
        return desktop_.CaptureScreen(region);
    return windowSnapshot_.Crop(region);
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
    if (window != kNoWindow && window == desktop_.RootWindow()) {
        const Bitmap captured = desktop_.CaptureScreen(region);
        return SearchIn(image::PixelView::Of(captured), Point{region.left, region.top}, id, found);
    }
    Point origin;
    const image::PixelView view = image::PixelView::Of(windowSnapshot_).Clip(region, &origin);
    return SearchIn(view, origin, id, found);
}

bool ImageMatcher::FindTemplateInBitmap(const Bitmap& bitmap, int32_t id, Point* found) {
    return SearchIn(image::PixelView::Of(bitmap), Point{0, 0}, id, found);
}

int64_t ImageMatcher::CountColour(WindowId window, Colour colour, const Rect& region,
                                  int32_t tolerance) {
    if (window != kNoWindow && window == desktop_.RootWindow()) {
        const Bitmap captured = desktop_.CaptureScreen(region);
        return CountColourIn(image::PixelView::Of(captured), colour, tolerance);
    }
    return CountColourIn(image::PixelView::Of(windowSnapshot_).Clip(region, nullptr), colour,
                         tolerance);
}

}  // namespace vw::desktop
