/*
 * Measures a template picture against a haystack, giving either its single best placement or a
 * capped list of placements within a tolerance. Both searches clip the haystack to the region
 * first, so positions come back relative to the clipped view, and CentreOf adds the view's origin
 * to return to haystack pixels. An empty picture ends either search early with no placement.
 */
#include "calibration/template_score.h"

#include <algorithm>
#include <optional>

#include "image/best_fit.h"
#include "image/pixel_view.h"
#include "image/template_search.h"

namespace vw::calibration {
namespace {

// Halves round down: a picture 21 wide at view x 5, in a view starting at 100, has its centre at x
// 115.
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
    // The whole template must fit inside the region.
    const image::BestFit best =
        image::FindBestFit(image::PixelView::Of(haystack).Clip(region, &origin), picture, ceiling);
    fit.difference = best.difference;
    // Above the ceiling no placement is known to be the best, so the centre keeps its default.
    if (best.difference <= std::clamp(ceiling, 0, 255))
        fit.centre = CentreOf(best.topLeft, origin, picture);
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
            // This view is only h rows tall, so it covers the rest of row y and nothing below it.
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
        // Moving on by one pixel lets overlapping fits be found too; once the template no longer
        // fits in the row, the search goes to the next one.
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
