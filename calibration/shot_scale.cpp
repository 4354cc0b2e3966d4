/*
 * Brings each shot from display pixels to game pixels, replacing its picture in place and moving
 * the mark by the grid start of the shot it belongs to.
 */
#include "calibration/shot_scale.h"

#include <cmath>

#include "image/resample.h"

namespace vw::calibration {

namespace {

// At scale 1.5 with the grid starting at 10, pixel 310 becomes (310 - 10) / 1.5 = 200.
Point ToGame(Point p, double scale, double startX, double startY) {
    return Point{static_cast<int32_t>(std::lround((p.x - startX) / scale)),
                 static_cast<int32_t>(std::lround((p.y - startY) / scale))};
}

}  // namespace

void ShotsToGamePixels(double scale, std::vector<Shot>* shots, OriginMark* mark) {
    if (scale == 1.0)
        return;
    image::AreaResampler resampler;
    for (Shot& shot : *shots) {
        const image::PixelView view = image::PixelView::Of(shot.picture);
        const double startX = image::FindGridStart(view, scale, true);
        const double startY = image::FindGridStart(view, scale, false);
        Bitmap game;
        resampler.ResampleByStep(view, scale, scale, startX, startY, &game);
        resampler.UndoBilinear(&game);
        // The view reads the old picture, so that is replaced only after both grid starts and the
        // resampling are done.
        shot.picture = std::move(game);
        if (mark != nullptr && shot.label.file == mark->file) {
            mark->corner = ToGame(mark->corner, scale, startX, startY);
            if (mark->farCorner)
                mark->farCorner = ToGame(*mark->farCorner, scale, startX, startY);
        }
    }
}

}  // namespace vw::calibration
