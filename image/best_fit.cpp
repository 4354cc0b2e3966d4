#include "image/best_fit.h"

#include <algorithm>
#include <optional>

#include "image/template_search.h"

namespace vw::image {

namespace {

std::optional<Point> FitWithin(const PixelView& haystack, const Bitmap& picture,
                               int32_t tolerance) {
    return FindFirstFit(haystack, CompiledTemplate(picture, tolerance));
}

}  // namespace

BestFit FindBestFit(const PixelView& haystack, const Bitmap& picture, int32_t ceiling) {
    BestFit fit;
    if (haystack.Empty() || picture.Empty() || haystack.width < picture.Width() ||
        haystack.height < picture.Height())
        return fit;
    ceiling = std::clamp(ceiling, 0, 255);
    if (ceiling < 255 && !FitWithin(haystack, picture, ceiling)) {
        fit.difference = ceiling + 1;
        return fit;
    }
    // The smallest tolerance at which the first-fit search finds a placement is the best
    // difference, and the placement it finds then is the first best one.
    int32_t low = 0;
    int32_t high = ceiling;
    while (low < high) {
        const int32_t mid = (low + high) / 2;
        if (FitWithin(haystack, picture, mid))
            high = mid;
        else
            low = mid + 1;
    }
    fit.difference = high;
    fit.topLeft = *FitWithin(haystack, picture, high);
    return fit;
}

}  // namespace vw::image
