#include "desktop/game_visibility.h"

#include <algorithm>
#include <cmath>

namespace vw::desktop {

GameCut CutOfGameArea(const Rect& gameArea, const GameScale& scale, const Rect& windowRect,
                      platform::Size screen) {
    // What the user sees of the window, in window pixels: the window clipped to the screen.
    const double visibleLeft = std::max<double>(0, -static_cast<double>(windowRect.left));
    const double visibleTop = std::max<double>(0, -static_cast<double>(windowRect.top));
    const double visibleRight =
        std::min<double>(windowRect.right, screen.width) - static_cast<double>(windowRect.left);
    const double visibleBottom =
        std::min<double>(windowRect.bottom, screen.height) - static_cast<double>(windowRect.top);
    // The game area in window pixels, right and bottom one past its last pixel.
    const double left = scale.WindowX(gameArea.left);
    const double top = scale.WindowY(gameArea.top);
    const double right = scale.WindowX(static_cast<double>(gameArea.right) + 1);
    const double bottom = scale.WindowY(static_cast<double>(gameArea.bottom) + 1);
    // A resampled area may reach a fraction of a pixel beyond its window: that is no cut.
    const auto pixels = [](double beyond) {
        return beyond < 1.0 ? 0 : static_cast<int32_t>(std::lround(beyond));
    };
    GameCut cut;
    cut.left = pixels(visibleLeft - left);
    cut.top = pixels(visibleTop - top);
    cut.right = pixels(right - visibleRight);
    cut.bottom = pixels(bottom - visibleBottom);
    return cut;
}

GameCut CutOfLocatedGame(platform::Desktop& desktop, WindowId window, engine::ScreenType screen,
                         Point origin, const GameScale& scale) {
    Rect windowRect;
    if (screen == engine::ScreenType::None || window == kNoWindow ||
        !desktop.WindowRect(window, &windowRect))
        return {};
    // What is visible is judged on the whole screen, every monitor, moved to start at (0, 0).
    const Rect all = desktop.VirtualScreen();
    const Rect shifted{windowRect.left - all.left, windowRect.top - all.top,
                       windowRect.right - all.left, windowRect.bottom - all.top};
    return CutOfGameArea(GameAreaAround(screen, origin), scale, shifted,
                         platform::Size{all.right - all.left, all.bottom - all.top});
}

}  // namespace vw::desktop
