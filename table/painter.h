// Draws the game area (layout::kFrameWidth x kFrameHeight) for one view of the game.
#pragma once

#include "core/bitmap.h"
#include "table/style.h"
#include "table/table_view.h"

namespace vw::table {

// In the given look; the classic look when it is null or classic.
Bitmap PaintGame(const TableView& view, const TableStyle* style = nullptr);
// The game area in a real-artwork look (styled_painter.cpp).
Bitmap PaintStyledGame(const TableView& view, const art::ArtSet& art, const LayoutJitter& jitter);

// The parts, one per group of screens (painter_hand.cpp, painter_screens.cpp).
class Canvas;
void PaintHandScreen(Canvas& c, const TableView& v);
void PaintWelcome(Canvas& c, const TableView& v);
void PaintOutOfCoins(Canvas& c, const TableView& v);
void PaintBonus(Canvas& c, const TableView& v);
void PaintPlayAgain(Canvas& c, const TableView& v);
void PaintPopup(Canvas& c, const TableView& v);
void PaintRank(Canvas& c, const TableView& v);

}  // namespace vw::table
