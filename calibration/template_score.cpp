#include "calibration/template_score.h"

#include <algorithm>
#include <optional>

#include "image/pixel_view.h"
#include "image/template_search.h"

namespace vw::calibration {
namespace {

// The first placement within `tolerance`, as the reader's search finds it.
std::optional<Point> FirstFit(const image::PixelView& view, const Bitmap& picture,
                              int32_t tolerance) {
    return image::FindFirstFit(view, image::CompiledTemplate(picture, tolerance));
}

Point CentreOf(Point topLeft, Point viewOrigin, const Bitmap& picture) {
    return {viewOrigin.x + topLeft.x + picture.Width() / 2,
            viewOrigin.y + topLeft.y + picture.Height() / 2};
}

}  // namespace

TemplateFit BestFit(const Bitmap& haystack, const Bitmap& picture, const Rect& region,
                    int32_t ceiling) {
    TemplateFit fit;
    if (haystack.Empty() || picture.Empty())
        return fit;
    Point origin;
    const image::PixelView view = image::PixelView::Of(haystack).Clip(region, &origin);
    // The whole template must fit inside the region.
    if (view.width < picture.Width() || view.height < picture.Height())
        return fit;
    ceiling = std::clamp(ceiling, 0, 255);
    if (ceiling < 255 && !FirstFit(view, picture, ceiling)) {
        fit.difference = ceiling + 1;
        return fit;
    }
    // The smallest tolerance at which the search finds a placement is the best difference,
    // and the placement it finds then is the first best one.
    int32_t low = 0, high = ceiling;
    while (low < high) {
        const int32_t mid = (low + high) / 2;
        if (FirstFit(view, picture, mid))
            high = mid;
        else
            low = mid + 1;
    }
    fit.difference = high;
    fit.centre = CentreOf(*FirstFit(view, picture, high), origin, picture);
    return fit;
}

std::vector<Point> FitsWithin(const Bitmap& haystack, const Bitmap& picture, const Rect& region,
                              int32_t tolerance, size_t most) {
    std::vector<Point> centres;
    if (haystack.Empty() || picture.Empty())
        return centres;
    Point origin;
    const image::PixelView view = image::PixelView::Of(haystack).Clip(region, &origin);
    const image::CompiledTemplate compiled(picture, tolerance);
    const int32_t w = picture.Width(), h = picture.Height();
    // The next placement to look at; after a fit the search goes on with the rest of its row,
    // then with every row below.
    int32_t x = 0, y = 0;
    while (centres.size() < most && y + h <= view.height) {
        Point at;
        if (x > 0) {
            const image::PixelView row{view.Pixel(x, y), view.width - x, h, view.stride};
            const std::optional<Point> found =
                row.width >= w ? image::FindFirstFit(row, compiled) : std::nullopt;
            if (!found) {
                x = 0;
                ++y;
                continue;
            }
            at = {x + found->x, y};
        } else {
            const image::PixelView below{view.Pixel(0, y), view.width, view.height - y,
                                         view.stride};
            const std::optional<Point> found = image::FindFirstFit(below, compiled);
            if (!found)
                break;
            at = {found->x, y + found->y};
        }
        centres.push_back(CentreOf(at, origin, picture));
        x = at.x + 1;
        y = at.y;
        if (x + w > view.width) {
            x = 0;
            ++y;
        }
    }
    return centres;
}

}  // namespace vw::calibration
