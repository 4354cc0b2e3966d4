// The screens around the hand: welcome (1), bonus picks (2, 4, 5, 6), out of coins (3),
// play again (8), pop-up (9) and rank (10).
#include <string>

#include "table/canvas.h"
#include "table/font.h"
#include "table/hover.h"
#include "table/layout.h"
#include "table/painter.h"
#include "table/palette.h"
#include "table/sprites.h"

namespace vw::table {
namespace {

namespace L = layout;
using namespace palette;

// The two icon colours, chosen by whether the variant is even or odd.
constexpr Colour kDarkRed = MakeColour(150, 0, 0);
constexpr Colour kBlue = MakeColour(0, 60, 180);

// The action must be the one a click on r performs, because Lit uses it to decide whether this
// button is drawn as hovered.
void YellowButton(Canvas& c, const TableView& v, Action action, const Rect& r) {
    const Colour body = Lit(c, v, action, r, kButtonYellow);
    c.Frame(r, 2, kButtonFrame);
    c.Fill(r, body);
}

// Moves the start of the text left by half its width and up by half its height, seven pixels per
// unit of scale. Halves round down: a height of 7 moves it up by 3, a height of 14 by 7.
void CentredText(Canvas& c, Point centre, const std::string& text, Colour colour, int32_t scale) {
    DrawText(c, centre.x - TextWidth(text, scale) / 2, centre.y - 7 * scale / 2, text, colour,
             scale);
}

}  // namespace

void PaintWelcome(Canvas& c, const TableView& v) {
    Canvas anchor = c.For(Piece::Anchor);
    DrawEmblemCentred(anchor, 0, 0, EmblemFor(994));
    DrawText(c, -125, -120, "VELLOWAY POKER", kWhite, 3);
    DrawText(c, -89, -80, "JACKS OR BETTER", MakeColour(255, 220, 0), 2);
    Canvas start = c.For(Piece::StartButton);
    YellowButton(start, v, Action::Start, L::kStartButton);
    // Each row starts at column 160 and grows to the right: one pixel at r = 0, eight at r = 7 and
    // 8, one again at r = 15. This gives a triangle 16 rows high that points right.
    for (int32_t r = 0; r < 16; ++r)  // play triangle, inside template 995
        start.Fill({160, 156 + r, 160 + std::min(r, 15 - r), 156 + r}, kDarkRed);
    DrawText(start, 182, 157, "PLAY", kButtonFrame, 2);
}

void PaintOutOfCoins(Canvas& c, const TableView& v) {
    Canvas anchor = c.For(Piece::Anchor);
    DrawEmblemCentred(anchor, 0, 0, EmblemFor(217));
    DrawText(c, 40, 180, "OUT OF COINS", kWhite, 3);
    DrawText(c, 40, 230, "REFILL TO PLAY ON", kWhite, 2);
    // Both buttons take the same icon colour, so the two icons change together with the variant.
    const Colour icon = v.variant % 2 == 0 ? kDarkRed : kBlue;  // 218/207 or 219/208
    Canvas buy = c.For(Piece::BuyButton);
    YellowButton(buy, v, Action::BuyCoins, L::kBuyButton);
    buy.Fill({147, 297, 157, 307}, icon);
    // Leaves a ring: a 5 x 5 hole in the middle of an 11 x 11 square, three pixels thick all
    // round.
    buy.Fill({150, 300, 154, 304}, kButtonYellow);
    DrawText(buy, 166, 299, "BUY 1000", kButtonFrame, 1);
    Canvas free = c.For(Piece::FreeButton);
    YellowButton(free, v, Action::BonusCoins, L::kFreeButton);
    free.Fill({240, 352, 272, 367}, icon);
    // A stripe three columns wide in the middle of the 33-column block, so it must be drawn after
    // the block.
    free.Fill({255, 352, 257, 367}, MakeColour(255, 240, 160));
    DrawText(free, 285, 353, "FREE COINS", kButtonFrame, 2);
}

// Draws the four bonus screens: first the emblem and title of the screen, then the spots, and for
// the prize picks a button once no picks are left. What a spot shows depends on its revealed flag
// and, except for doors, on whether picks remain.
void PaintBonus(Canvas& c, const TableView& v) {
    const std::vector<Point> centres = L::SpotCentres(v.screen);
    const bool picking = v.picksLeft > 0;
    Canvas anchor = c.For(Piece::Anchor);
    switch (v.screen) {
        case Screen::PickBonus:
            DrawEmblemCentred(anchor, 0, 0, EmblemFor(220));
            DrawText(c, -40, 20, "PICK 3 PRIZES", kWhite, 2);
            if (picking) {
                Canvas marker = c.For(Piece::PickMarker);
                DrawEmblemCentred(marker, L::kPickMarker.x, L::kPickMarker.y, EmblemFor(226));
                DrawText(c, -150, 125, "PICKS " + std::to_string(v.picksLeft), kWhite, 1);
            }
            break;
        case Screen::FourWayChoice:
            DrawEmblemCentred(anchor, 0, 0, EmblemFor(209));
            DrawText(c, 30, -40, "CHOOSE A DOOR", kWhite, 2);
            break;
        case Screen::SpotPick:
            DrawEmblemCentred(anchor, 0, 0, EmblemFor(184));
            DrawText(c, 20, -120, "PICK A SPOT", kWhite, 2);
            break;
        // PaintGame sends four screens here, so this case is the wide spot pick.
        default:
            DrawEmblemCentred(anchor, 0, 0, EmblemFor(182));
            DrawText(c, 50, -90, "PICK TWO SPOTS", kWhite, 2);
            break;
    }
    // Stops at the shorter of the two lists, so a spot without a centre, or a centre without a
    // spot, is not drawn.
    for (size_t i = 0; i < centres.size() && i < v.spots.size(); ++i) {
        const Point p = centres[i];
        const Spot& s = v.spots[i];
        Canvas spot = c.For(Piece::Spot, static_cast<int32_t>(i));
        // Doors are filled rectangles with text instead of emblems. They are drawn whether or not
        // picks are left, and the continue below skips the emblem code.
        if (v.screen == Screen::FourWayChoice) {
            const Rect door = L::SpotRect(v.screen, p);
            spot.Frame(door, 2, MakeColour(60, 30, 0));
            spot.Fill(door, s.revealed ? MakeColour(255, 230, 120) : MakeColour(140, 70, 20));
            if (s.revealed) {
                CentredText(spot, p, std::to_string(s.prize), kBlack, 1);
            } else {
                // Doors are numbered from 1 although the index starts at 0.
                CentredText(spot, p, std::to_string(i + 1), MakeColour(255, 220, 0), 2);
            }
            continue;
        }
        if (s.revealed) {
            CentredText(spot, p, std::to_string(s.prize), kWhite, 1);
        } else if (picking) {
            // The default is the emblem of the wide spot pick; the other two screens replace it.
            int32_t id = 183;
            // Three emblems in turn: spots 0, 1 and 2 get 221, 224 and 225, and spot 3 starts
            // again with 221.
            if (v.screen == Screen::PickBonus)
                id = i % 3 == 0 ? 221 : i % 3 == 1 ? 224 : 225;
            // Even spots get 185 and odd ones 204.
            if (v.screen == Screen::SpotPick)
                id = i % 2 == 0 ? 185 : 204;
            DrawEmblemCentred(spot, p.x, p.y, EmblemFor(id));
        }
    }
    // The button and the total won take over once the last pick is used; until then the pick
    // marker above is shown instead.
    if (v.screen == Screen::PickBonus && !picking) {
        const Rect& b = L::kContinueButton;
        Canvas next = c.For(Piece::ContinueButton);
        const Colour body =
            Lit(next, v, Action::Continue, b,
                v.variant % 2 == 0 ? MakeColour(0, 130, 200) : MakeColour(200, 100, 0));
        next.Frame(b, 2, kWhite);
        next.Fill(b, body);
        DrawText(next, -23, 531, "NEXT", kWhite, 2);  // 222 / 223
        DrawText(c, -40, 480, "WON " + std::to_string(v.bonusWon), kWhite, 2);
    }
}

// Draws the end-of-session screen. The variant picks the bar and also the side of the orange mark:
// above the anchor's row for variant 1, below it for the others.
void PaintPlayAgain(Canvas& c, const TableView& v) {
    static constexpr int32_t kBars[] = {998, 997, 996};
    // The bar is the anchor; the orange mark beside it belongs to it.
    Canvas anchor = c.For(Piece::Anchor);
    // Variants 0, 1 and 2 give 998, 997 and 996. The index needs a variant of zero or more.
    DrawEdgeBar(anchor, 0, 0, kBars[v.variant % 3]);
    DrawText(c, 20, -80, "SESSION OVER", kWhite, 2);
    Canvas button = c.For(Piece::PlayAgainButton);
    button.Fill(L::kPlayAgainButton,
                Lit(button, v, Action::PlayAgain, L::kPlayAgainButton, kDarkBand));
    DrawText(button, 34, -6, "PLAY AGAIN", kWhite, 2);
    if (v.variant == 1) {
        // The mark is 9 x 13 in either place, and it is drawn on the anchor's canvas so that it
        // keeps its distance from the bar.
        anchor.Fill({20, -21, 28, -9}, kMarkOrange);
    } else {
        anchor.Fill({20, 14, 28, 26}, kMarkOrange);
    }
}

// Draws the panel first, since the emblem, text and close button lie on top of it. The variant
// then picks the sign on the button: a tick for 2, a yellow cross for 1 and a white one for 0.
void PaintPopup(Canvas& c, const TableView& v) {
    const Rect& p = L::kPopupPanel;
    c.Frame(p, 2, MakeColour(60, 60, 60));
    c.Fill(p, MakeColour(215, 215, 215));
    Canvas anchor = c.For(Piece::Anchor);
    DrawEmblemCentred(anchor, 0, 0, EmblemFor(v.variant == 1 ? 205 : 171));
    DrawText(c, -137, 28, "GOOD LUCK AT THE TABLE!", MakeColour(40, 40, 40), 2);
    const Rect& b = L::kCloseButton;
    Canvas close = c.For(Piece::CloseButton);
    close.Fill(b, Lit(close, v, Action::Close, b, MakeColour(0, 90, 170)));
    DrawText(close, 20, 83, "CLOSE", kWhite, 2);
    if (v.variant == 2) {
        // 206: a small tick, 8 x 6.
        static constexpr const char* kTick[] = {"X......X", "XX....XX", ".XX..XX.",
                                                "..XXXX..", "...XX...", "........"};
        // Row y of the pattern goes to pixel row 87 + y, and dots leave the button's colour as it
        // is. The last pattern row is blank, so five rows are visible.
        for (int32_t y = 0; y < 6; ++y)
            for (int32_t x = 0; x < 8; ++x)
                if (kTick[y][x] == 'X')
                    close.Put(-5 + x, 87 + y, kWhite);
        return;
    }
    // 172 (white) or 175 (yellow): a cross, 9 x 9.
    const Colour cross = v.variant == 1 ? MakeColour(255, 230, 0) : kWhite;
    // The first test covers one diagonal and the second the other, each up to three pixels wide.
    // Row 0 sets columns 0, 1, 7 and 8, and the two strokes meet at (4, 4).
    for (int32_t y = 0; y < 9; ++y)
        for (int32_t x = 0; x < 9; ++x)
            if (std::abs(x - y) <= 1 || std::abs(x + y - 8) <= 1)
                close.Put(-5 + x, 86 + y, cross);
}

// Draws the player's rank and the confirm button. An odd variant moves the picture to its other
// place and changes its colour.
void PaintRank(Canvas& c, const TableView& v) {
    DrawText(c, -300, -220, "YOUR RANK", kWhite, 2);
    const bool left = v.variant % 2 == 1;
    const Rect& pic = left ? L::kRankPictureLeft : L::kRankPicture;
    Canvas picture = c.For(Piece::RankPicture);
    picture.Fill(pic, left ? MakeColour(60, 20, 90) : kDarkBand);
    // Placed relative to the picture, so the text follows it to either position.
    DrawText(picture, pic.left + 4, pic.top + 5, "RANK " + std::to_string(v.playerRank), kGold, 1);
    // The button's left end is the anchor (173 or 174).
    Canvas button = c.For(Piece::Anchor);
    YellowButton(button, v, Action::ConfirmRank, L::kRankButton);
    const Colour icon = v.variant % 2 == 0 ? kDarkRed : kBlue;
    // A diamond centred on the anchor point: one pixel wide at r = -3 and 3, seven at r = 0.
    for (int32_t r = -3; r <= 3; ++r)
        button.Fill({-3 + std::abs(r), r, 3 - std::abs(r), r}, icon);
    DrawText(button, 30, -6, "OK", kButtonFrame, 2);
}

}  // namespace vw::table
