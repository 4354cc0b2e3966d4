/*
 * Paints one view of the game into a new frame-sized bitmap. A style with artwork hands the whole
 * job to PaintStyledGame; otherwise the background and border come first and the screen's own
 * painter draws over them. The jitter is taken from the style in both cases, so a style without
 * artwork can still shift the classic look.
 */
#include "table/painter.h"

#include "table/canvas.h"
#include "table/layout.h"
#include "table/palette.h"

namespace vw::table {

Bitmap PaintGame(const TableView& v, const TableStyle* style) {
    const LayoutJitter jitter = style != nullptr ? style->Jitter() : LayoutJitter();
    if (style != nullptr && style->Art() != nullptr)
        return PaintStyledGame(v, *style->Art(), jitter);
    Bitmap frame(layout::kFrameWidth, layout::kFrameHeight, layout::Background(v.screen));
    Canvas whole(frame, {0, 0});
    whole.Frame({2, 2, layout::kFrameWidth - 3, layout::kFrameHeight - 3}, 2, palette::kFrame);
    // The border uses frame coordinates, but the screen painters count from the screen's origin,
    // which is why their coordinates can be negative.
    Canvas c(frame, layout::OriginInFrame(v.screen), v.screen, jitter);
    switch (v.screen) {
        case Screen::Welcome:
            PaintWelcome(c, v);
            break;
        case Screen::Hand:
            PaintHandScreen(c, v);
            break;
        case Screen::OutOfCoins:
            PaintOutOfCoins(c, v);
            break;
        case Screen::PickBonus:
        case Screen::FourWayChoice:
        case Screen::SpotPick:
        case Screen::SpotPickWide:
            PaintBonus(c, v);
            break;
        case Screen::PlayAgain:
            PaintPlayAgain(c, v);
            break;
        case Screen::Popup:
            PaintPopup(c, v);
            break;
        case Screen::Rank:
            PaintRank(c, v);
            break;
        case Screen::None:  // never drawn
            break;
    }
    return frame;
}

}  // namespace vw::table
