/*
 * Draws the window background that the buttons and displays sit on. MakeSkin lays down a gradient
 * and an outer bevel, then four helpers paint the display frame, statistics panel, button sockets
 * and bottom strip over it. They all write into the same bitmap and later steps cover earlier
 * ones, so the order of calls is part of the design. Most positions are fixed pixel coordinates,
 * so a change of skin size means revisiting them.
 */
#include "tools/make-artwork/artwork.h"
#include "tools/make-artwork/canvas.h"
#include "ui/skin_ids.h"

namespace vw::artwork {
namespace {

constexpr Colour kBackTop = MakeColour(0x2a, 0x31, 0x3e);
constexpr Colour kBackBottom = MakeColour(0x15, 0x19, 0x21);
constexpr Colour kFrameLight = MakeColour(0x6a, 0x76, 0x88);
constexpr Colour kFrameDark = MakeColour(0x08, 0x0a, 0x0e);
constexpr Colour kGold = MakeColour(0xb8, 0x95, 0x44);
constexpr Colour kScreenTop = MakeColour(0x10, 0x2a, 0x3a);
constexpr Colour kScreenBottom = MakeColour(0x07, 0x14, 0x1d);
constexpr Colour kGrid = MakeColour(0x13, 0x2e, 0x3f);
constexpr Colour kPanel = MakeColour(0x0e, 0x11, 0x16);
constexpr Colour kPanelEdge = MakeColour(0x3c, 0x46, 0x55);
constexpr Colour kSocket = MakeColour(0x0b, 0x0d, 0x11);
constexpr Colour kStripTop = MakeColour(0xdd, 0xe1, 0xe7);
constexpr Colour kStripBottom = MakeColour(0xb4, 0xbb, 0xc5);

// The hint display's area (inclusive), as placed on the skin.
constexpr Rect kDisplay{ui::kHintDisplayLeft, ui::kHintDisplayTop,
                        ui::kHintDisplayLeft + ui::kHintDisplayWidth - 1,
                        ui::kHintDisplayTop + ui::kHintDisplayHeight - 1};

void DrawDisplayFrame(Bitmap& skin) {
    // A negative inset grows the rectangle: the three extra pixels on each side hold two bevel
    // rings and then the gold outline, which touches the display's edge.
    const Rect frame = Inset(kDisplay, -3);
    Bevel(skin, frame, kFrameLight, kFrameDark, 2);
    Outline(skin, Inset(frame, 2), kGold);
    VerticalGradient(skin, kDisplay, kScreenTop, kScreenBottom);
    // A faint grid, like the face of an instrument.
    for (int32_t x = kDisplay.left + 13; x < kDisplay.right; x += 16) {
        // Every second pixel is set, which gives dotted lines; starting at + 1 and stopping before
        // the bottom keeps them off the display's outermost rows.
        for (int32_t y = kDisplay.top + 1; y < kDisplay.bottom; y += 2) {
            skin.Put(x, y, kGrid);
        }
    }
    for (int32_t y = kDisplay.top + 12; y < kDisplay.bottom; y += 16) {
        for (int32_t x = kDisplay.left + 1; x < kDisplay.right; x += 2) {
            skin.Put(x, y, kGrid);
        }
    }
}

void DrawStatisticsPanel(Bitmap& skin) {
    const Rect panel{5, 191, 222, 228};
    skin.FillRect(panel, kPanel);
    Outline(skin, panel, kPanelEdge);
    // A thin divider between the two columns of counters.
    skin.FillRect(Rect{111, 194, 111, 225}, kPanelEdge);
}

void DrawButtonSockets(Bitmap& skin) {
    const Rect sockets{4, 232, 222, 304};
    skin.FillRect(sockets, kSocket);
    // The dark colour is passed as the light one, so the area looks sunken.
    Bevel(skin, sockets, kFrameDark, kFrameLight, 1);
    // Each button sits in a recess one pixel wider than itself.
    for (const auto& [x, y] : {std::pair{7, 234}, {7, 269}, {115, 234}, {115, 269}}) {
        // Edges are inclusive, so x + kButtonWidth is the column just past the button: for x = 7
        // and a width of 105 the button covers 7 to 111 and the outline runs from 6 to 112.
        Outline(skin, Rect{x - 1, y - 1, x + ui::kButtonWidth, y + ui::kButtonHeight}, kFrameDark);
    }
}

void DrawBottomStrip(Bitmap& skin) {
    const Rect strip{0, 305, ui::kSkinWidth - 1, ui::kSkinHeight - 1};
    VerticalGradient(skin, strip, kStripTop, kStripBottom);
    // Drawn after the gradient, whose first row it replaces with a dark line separating the strip
    // from the body.
    skin.FillRect(Rect{0, 305, ui::kSkinWidth - 1, 305}, kFrameDark);
    // The inset of the news strip (71 x 14 at (152, 311)).
    Bevel(skin, Rect{150, 309, 224, 326}, MakeColour(0x7a, 0x80, 0x8a), kStripTop, 1);
    // Fills the inside of the bevel, 73 x 16 pixels, which leaves a one-pixel red margin around
    // the news strip.
    skin.FillRect(Rect{151, 310, 223, 325}, MakeColour(0x60, 0x10, 0x10));
}

}  // namespace

Bitmap MakeSkin() {
    Bitmap skin(ui::kSkinWidth, ui::kSkinHeight);
    // The gradient spans the full height although the bottom strip later hides it from row 305 on,
    // so the visible part stops a little short of kBackBottom.
    VerticalGradient(skin, Rect{0, 0, ui::kSkinWidth - 1, ui::kSkinHeight - 1}, kBackTop,
                     kBackBottom);
    // Ends at row 304, just above the strip. The sockets reach the same row and cover most of this
    // bevel's bottom edge, so they must be drawn later.
    Bevel(skin, Rect{0, 0, ui::kSkinWidth - 1, 304}, kFrameLight, kFrameDark, 1);
    DrawDisplayFrame(skin);
    DrawStatisticsPanel(skin);
    DrawButtonSockets(skin);
    DrawBottomStrip(skin);
    return skin;
}

}  // namespace vw::artwork
