// The shapes of a real-artwork look: gradient-filled rounded panels the size of each button,
// field and sign, round emblems with a soft ring, small icons and the screens' backgrounds.
#include <cmath>
#include <optional>

#include "table/art/cairo_pieces.h"
#include "table/layout.h"
#include "table/palette.h"
#include "table/screen.h"
#include "table/sprites.h"

namespace vw::table::art {
namespace {

namespace L = layout;
// Half a turn in radians; cairo's arcs and std::cos both take radians.
constexpr double kPi = 3.14159265358979323846;

// Moves each channel from a towards b by the share t: 0 gives a, 1 gives b. The bytes are promoted
// to int before y - x, so a falling channel works too: 200 towards 0 at 0.35 is 200 - 70 = 130.
// Keep t within 0 to 1, or the result may not fit the byte it is cast to.
Colour Mix(Colour a, Colour b, double t) {
    auto m = [&](uint8_t x, uint8_t y) {
        return static_cast<uint8_t>(std::lround(x + (y - x) * t));
    };
    return MakeColour(m(RedOf(a), RedOf(b)), m(GreenOf(a), GreenOf(b)), m(BlueOf(a), BlueOf(b)));
}
Colour Lighter(Colour c, double t) {
    return Mix(c, palette::kWhite, t);
}
Colour Darker(Colour c, double t) {
    return Mix(c, palette::kBlack, t);
}

// Cairo takes channels from 0 to 1, so each byte is divided by 255.0; an integer divisor would
// turn everything below 255 into 0.
void AddStop(cairo_pattern_t* p, double at, Colour c) {
    cairo_pattern_add_color_stop_rgb(p, at, RedOf(c) / 255.0, GreenOf(c) / 255.0,
                                     BlueOf(c) / 255.0);
}

// How one panel is drawn. Panel takes only the size from rect, never its position, so panels that
// share a rectangle differ just in colours and corner radius.
struct PanelLook {
    PanelId id;
    Rect rect;
    Colour body;
    Colour border;
    double radius;
};

// The first spot of the four-way screen stands for the door pictures, which need its size alone.
Rect DoorRect() {
    return L::SpotRect(Screen::FourWayChoice, {0, 0});
}

Sprite Panel(const PanelLook& look) {
    // The rectangle's right and bottom edges belong to it, hence the 1: left 10 and right 19 make
    // 10 pixels.
    const int32_t w = look.rect.right - look.rect.left + 1;
    const int32_t h = look.rect.bottom - look.rect.top + 1;
    Surface s = NewSurface(w, h);
    Context holder = NewContext(s);
    cairo_t* cr = holder.get();
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, h);
    AddStop(g, 0, Lighter(look.body, 0.45));
    AddStop(g, 0.5, look.body);
    AddStop(g, 1, Darker(look.body, 0.35));
    // The path runs half a pixel inside the surface, so the 1.2 wide border centred on it reaches
    // from -0.1 to 1.1 and loses almost nothing at the edge.
    RoundedRect(cr, 0.5, 0.5, w - 1, h - 1, look.radius);
    cairo_set_source(cr, g);
    // Keeps the path, which the border stroke below uses again.
    cairo_fill_preserve(cr);
    // The context holds its own reference to the pattern while it is the source, so this gives up
    // only the one taken at creation. Each pattern made here needs such a call, or it leaks.
    cairo_pattern_destroy(g);
    SetColour(cr, look.border);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    // A soft gloss over the upper half.
    RoundedRect(cr, 2, 1.5, w - 4, h / 2.0 - 1, look.radius * 0.8);
    SetColour(cr, palette::kWhite, 0.18);
    cairo_fill(cr);
    return ToSprite(s);
}

// A round emblem; on an opaque plate of its box's size when one is given.
Sprite Emblem(const table::Emblem& e, std::optional<Colour> plate = std::nullopt) {
    Surface s = NewSurface(e.width, e.height);
    Context holder = NewContext(s);
    cairo_t* cr = holder.get();
    if (plate) {
        SetColour(cr, *plate);
        // Painting ignores paths and covers the whole box, corners included. What is drawn later
        // on an opaque ground leaves it opaque, so DrawSprite copies every pixel of a plated
        // emblem instead of blending it.
        cairo_paint(cr);
    }
    const double cx = e.width / 2.0, cy = e.height / 2.0;
    // A unit circle under this scale becomes an ellipse that fits a box of any proportions; a 20
    // by 20 box gives a radius of 9.5. Restoring before the stroke matters: the path survives it,
    // but a line drawn under the scale would be stretched with it.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // The box has to be more than one pixel wide and high, because cairo rejects a scale of zero.
    cairo_scale(cr, e.width / 2.0 - 0.5, e.height / 2.0 - 0.5);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    // The inner circle sits up and to the left of the centre, which puts the highlight there. The
    // outer radius is the larger half of the box, so the shading spans the longer side.
    cairo_pattern_t* g =
        cairo_pattern_create_radial(cx * 0.7, cy * 0.6, 0, cx, cy, std::max(cx, cy));
    AddStop(g, 0, Lighter(e.fill, 0.5));
    AddStop(g, 1, Darker(e.fill, 0.3));
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    SetColour(cr, e.outer);
    // The ring is drawn at three quarters of its nominal width but never thinner than one pixel: 4
    // gives 3, while 1 gives 1 and not 0.75.
    cairo_set_line_width(cr, std::max(1.0, e.ring * 0.75));
    cairo_stroke(cr);
    // A four-pointed star of the inner colour.
    const double r = std::max(1.5, e.radius * 1.1);
    cairo_move_to(cr, cx, cy - r);
    // The top point is already set, so seven more follow in steps of 45 degrees. Even steps are
    // tips at distance r and odd ones the notches at 0.4 r; step 2 has angle 0 and lands on the
    // right-hand tip.
    for (int i = 1; i < 8; ++i) {
        const double a = -kPi / 2 + i * kPi / 4;
        const double d = i % 2 == 0 ? r : r * 0.4;
        cairo_line_to(cr, cx + d * std::cos(a), cy + d * std::sin(a));
    }
    cairo_close_path(cr);
    SetColour(cr, e.inner);
    cairo_fill(cr);
    return ToSprite(s);
}

// A corner radius of half the width rounds off the short ends, and the gradient runs across the
// bar, the same colour at both sides and lightest in the middle.
Sprite EdgeBar(int32_t w, int32_t h) {
    Surface s = NewSurface(w, h);
    Context holder = NewContext(s);
    cairo_t* cr = holder.get();
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, w, 0);
    AddStop(g, 0, palette::kBarOrange);
    AddStop(g, 0.5, Lighter(palette::kBarYellow, 0.4));
    AddStop(g, 1, palette::kBarOrange);
    RoundedRect(cr, 0.5, 0.5, w - 1, h - 1, w / 2.0);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    return ToSprite(s);
}

// Draws one icon on a surface of its own fixed size. Coordinates are measured from the edges, w -
// 1 or h / 2 for instance, so a shape follows when its size in the table changes.
Sprite Icon(IconId id) {
    struct Size {
        int32_t w, h;
    };
    // Indexed by the number of the IconId, so the rows must keep the order of that enum, and a new
    // icon needs a row here as well as a case below.
    static constexpr Size kSizes[] = {{16, 16}, {11, 11}, {11, 11}, {11, 11}, {11, 11}, {9, 7},
                                      {9, 9},   {9, 9},   {21, 31}, {11, 11}, {9, 13}};
    const Size size = kSizes[static_cast<size_t>(id)];
    Surface s = NewSurface(size.w, size.h);
    Context holder = NewContext(s);
    cairo_t* cr = holder.get();
    // Copies as doubles, so that halves stay exact: 11 / 2 is 5.5 here, where the integers would
    // give 5 and push the shape off centre.
    const double w = size.w, h = size.h;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    switch (id) {
        case IconId::Play:
            // Two lines are enough for the triangle, because cairo_fill closes an open path by
            // itself.
            cairo_move_to(cr, 2, 1), cairo_line_to(cr, w - 1, h / 2), cairo_line_to(cr, 2, h - 1);
            SetColour(cr, MakeColour(170, 20, 30));
            cairo_fill(cr);
            break;
        case IconId::Up:
        case IconId::Down: {
            // Both triangles share the path and differ in these two heights. In an icon 11 high,
            // Up has its tip at 1 and base at 9, Down its tip at 10 and base at 2.
            const double tip = id == IconId::Up ? 1 : h - 1, base = id == IconId::Up ? h - 2 : 2;
            cairo_move_to(cr, w / 2, tip), cairo_line_to(cr, w - 1, base),
                cairo_line_to(cr, 1, base);
            SetColour(cr, MakeColour(255, 170, 40));
            cairo_fill(cr);
            break;
        }
        case IconId::Plus:
        case IconId::Minus:
            cairo_set_line_width(cr, 2.2);
            // The round caps reach 1.1 beyond each end, half the line width, so starting 1.5 from
            // the edge keeps them inside the picture. Minus is this stroke alone.
            cairo_move_to(cr, 1.5, h / 2), cairo_line_to(cr, w - 1.5, h / 2);
            if (id == IconId::Plus)
                cairo_move_to(cr, w / 2, 1.5), cairo_line_to(cr, w / 2, h - 1.5);
            SetColour(cr, MakeColour(255, 170, 40));
            cairo_stroke(cr);
            break;
        case IconId::Tick:
            cairo_set_line_width(cr, 1.6);
            // Left middle, low point, then top right: a 9 by 7 icon gets (1, 3.5), (3.6, 6) and
            // (8, 1).
            cairo_move_to(cr, 1, h / 2), cairo_line_to(cr, w / 2.5, h - 1),
                cairo_line_to(cr, w - 1, 1);
            SetColour(cr, palette::kWhite);
            cairo_stroke(cr);
            break;
        case IconId::Cross:
        case IconId::CrossYellow:
            cairo_set_line_width(cr, 1.8);
            cairo_move_to(cr, 1.5, 1.5), cairo_line_to(cr, w - 1.5, h - 1.5);
            cairo_move_to(cr, w - 1.5, 1.5), cairo_line_to(cr, 1.5, h - 1.5);
            SetColour(cr, id == IconId::Cross ? palette::kWhite : MakeColour(255, 225, 60));
            cairo_stroke(cr);
            break;
        case IconId::ArrowDown:
            // A shaft 8 wide, then a head over the last 11 rows before the tip. At 21 by 31 the
            // shaft spans x 6.5 to 14.5 and the head narrows from y 19 to the tip at 30.
            cairo_move_to(cr, w / 2 - 4, 1), cairo_line_to(cr, w / 2 + 4, 1),
                cairo_line_to(cr, w / 2 + 4, h - 12), cairo_line_to(cr, w - 1, h - 12),
                cairo_line_to(cr, w / 2, h - 1), cairo_line_to(cr, 1, h - 12),
                cairo_line_to(cr, w / 2 - 4, h - 12);
            cairo_close_path(cr);
            SetColour(cr, MakeColour(190, 20, 20));
            cairo_fill(cr);
            break;
        case IconId::Coin: {
            cairo_arc(cr, w / 2, h / 2, w / 2 - 0.5, 0, 2 * kPi);
            // The bright centre lies a third of the way in from the top left, so the coin looks
            // lit from there.
            cairo_pattern_t* g = cairo_pattern_create_radial(w / 3, h / 3, 0, w / 2, h / 2, w / 2);
            AddStop(g, 0, MakeColour(255, 245, 170));
            AddStop(g, 1, MakeColour(200, 140, 20));
            cairo_set_source(cr, g);
            cairo_fill(cr);
            cairo_pattern_destroy(g);
            break;
        }
        case IconId::Mark: {
            RoundedRect(cr, 0.5, 0.5, w - 1, h - 1, 3);
            cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, h);
            AddStop(g, 0, MakeColour(255, 200, 90));
            AddStop(g, 1, MakeColour(220, 110, 0));
            cairo_set_source(cr, g);
            cairo_fill(cr);
            cairo_pattern_destroy(g);
            break;
        }
        case IconId::Count:
            break;
    }
    return ToSprite(s);
}

// Makes the full frame picture of one screen from its layout colour: lighter near the upper
// middle, the plain colour at 0.6 of the way out and dark beyond. Past the outer circle cairo goes
// on with the last stop, so the corners are covered too.
Bitmap Background(Screen screen) {
    const Colour base = L::Background(screen);
    const int32_t w = L::kFrameWidth, h = L::kFrameHeight;
    Surface s = NewSurface(w, h);
    Context holder = NewContext(s);
    cairo_t* cr = holder.get();
    cairo_pattern_t* g =
        cairo_pattern_create_radial(w / 2.0, h * 0.35, 40, w / 2.0, h / 2.0, w * 0.7);
    AddStop(g, 0, Lighter(base, 0.28));
    AddStop(g, 0.6, base);
    AddStop(g, 1, Darker(base, 0.55));
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    RoundedRect(cr, 1.5, 1.5, w - 3, h - 3, 14);
    SetColour(cr, MakeColour(200, 170, 90));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    return ToBitmap(s, palette::kFrame);
}

}  // namespace

// Fills the panels, emblems, icons and backgrounds of a set that the caller owns; `art` must not
// be null. Everything is drawn once here, so that showing a piece later needs no cairo calls, only
// the blending of finished pixels.
void RenderShapes(ArtSet* art) {
    using P = PanelId;
    const Rect door = DoorRect();
    // One row a panel. The three Deal looks and Draw share the deal button's rectangle, so they
    // come out the same size and can replace each other in place.
    const PanelLook kLooks[] = {
        {P::Start, L::kStartButton, palette::kButtonYellow, palette::kButtonFrame, 10},
        {P::Raise, L::kRaiseButton, MakeColour(70, 70, 80), MakeColour(20, 20, 20), 5},
        {P::Lower, L::kLowerButton, MakeColour(70, 70, 80), MakeColour(20, 20, 20), 5},
        {P::Deal0, L::kDealButton, MakeColour(0, 70, 180), MakeColour(10, 10, 50), 12},
        {P::Deal1, L::kDealButton, MakeColour(180, 10, 10), MakeColour(50, 10, 10), 12},
        {P::Deal2, L::kDealButton, MakeColour(120, 10, 150), MakeColour(40, 10, 50), 12},
        {P::Draw, L::kDealButton, MakeColour(10, 160, 30), MakeColour(0, 60, 0), 12},
        {P::HoldPlate, L::kHoldPlate, MakeColour(30, 30, 36), MakeColour(150, 120, 40), 8},
        {P::LowStakes, L::kLowStakesSign, MakeColour(255, 236, 190), MakeColour(190, 0, 0), 10},
        {P::Refill, L::kRefillButton, palette::kButtonYellow, palette::kButtonFrame, 8},
        {P::Buy, L::kBuyButton, palette::kButtonYellow, palette::kButtonFrame, 8},
        {P::Free, L::kFreeButton, palette::kButtonYellow, palette::kButtonFrame, 10},
        {P::DoorClosed, door, MakeColour(140, 70, 20), MakeColour(60, 30, 0), 8},
        {P::DoorOpen, door, MakeColour(250, 225, 130), MakeColour(60, 30, 0), 8},
        {P::Continue0, L::kContinueButton, MakeColour(0, 130, 200), palette::kWhite, 10},
        {P::Continue1, L::kContinueButton, MakeColour(200, 100, 0), palette::kWhite, 10},
        // The body in the game's dark band, which the reader checks beside the screen's anchor.
        {P::PlayAgain, L::kPlayAgainButton, palette::kDarkBand, MakeColour(10, 10, 10), 10},
        {P::Popup, L::kPopupPanel, MakeColour(220, 222, 228), MakeColour(70, 70, 80), 16},
        {P::Close, L::kCloseButton, MakeColour(0, 90, 170), MakeColour(0, 30, 70), 10},
        {P::RankBand, L::kRankPicture, MakeColour(40, 40, 44), MakeColour(10, 10, 10), 5},
        {P::RankBandLeft, L::kRankPictureLeft, MakeColour(60, 20, 90), MakeColour(20, 0, 40), 5},
        {P::RankOk, L::kRankButton, palette::kButtonYellow, palette::kButtonFrame, 8},
        {P::CoinField, L::kCoinField, MakeColour(20, 20, 26), MakeColour(150, 120, 40), 8},
        {P::BetField, L::kBetField, MakeColour(20, 20, 26), MakeColour(150, 120, 40), 6},
    };
    // The slot comes from the id in the row, not from the row's position, so rows may be reordered
    // freely.
    for (const PanelLook& look : kLooks)
        art->panels[static_cast<size_t>(look.id)] = Panel(look);
    for (int32_t id :
         {994, 220, 217, 209, 184, 182, 157, 210, 171, 205, 226, 221, 224, 225, 185, 204, 183})
        art->emblems[id] = Emblem(EmblemFor(id));
    // The hold mark stands on the card: on a white plate it shows the same pixels on every
    // card, court pictures and pips included, as the reader's one picture of it needs.
    art->emblems[228] = Emblem(EmblemFor(228), palette::kWhite);
    // These bars have no EmblemFor description here; they are drawn from a bare size and stored
    // under their ids beside the emblems.
    art->emblems[998] = EdgeBar(7, 23);
    art->emblems[997] = EdgeBar(6, 25);
    art->emblems[996] = EdgeBar(7, 25);
    // The slot number is used as the IconId, so the icon array must not be longer than the size
    // table in Icon.
    for (size_t i = 0; i < art->icons.size(); ++i)
        art->icons[i] = Icon(static_cast<IconId>(i));
    // Slots go by the screen's own number, 1 to 10; slot 0 is not written here.
    for (int32_t n = 1; n <= 10; ++n)
        art->backgrounds[static_cast<size_t>(n)] = Background(static_cast<Screen>(n));
}

}  // namespace vw::table::art
