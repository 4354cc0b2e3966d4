// The screens around the hand: welcome (1), bonus picks (2, 4, 5, 6), out of coins (3),
// play again (8), pop-up (9) and rank (10).
#include <string>

#include "table/canvas.h"
#include "table/font.h"
#include "table/layout.h"
#include "table/painter.h"
#include "table/palette.h"
#include "table/sprites.h"

namespace vw::table {
namespace {

namespace L = layout;
using namespace palette;

constexpr Colour kDarkRed = MakeColour(150, 0, 0);
constexpr Colour kBlue = MakeColour(0, 60, 180);

void YellowButton(Canvas& c, const Rect& r) {
    c.Frame(r, 2, kButtonFrame);
    c.Fill(r, kButtonYellow);
}

void CentredText(Canvas& c, Point centre, const std::string& text, Colour colour, int32_t scale) {
    DrawText(c, centre.x - TextWidth(text, scale) / 2, centre.y - 7 * scale / 2, text, colour,
             scale);
}

}  // namespace

void PaintWelcome(Canvas& c, const TableView&) {
    DrawEmblemCentred(c, 0, 0, EmblemFor(994));
    DrawText(c, -125, -120, "VELLOWAY POKER", kWhite, 3);
    DrawText(c, -89, -80, "JACKS OR BETTER", MakeColour(255, 220, 0), 2);
    YellowButton(c, L::kStartButton);
    for (int32_t r = 0; r < 16; ++r)  // play triangle, inside template 995
        c.Fill({160, 156 + r, 160 + std::min(r, 15 - r), 156 + r}, kDarkRed);
    DrawText(c, 182, 157, "PLAY", kButtonFrame, 2);
}

void PaintOutOfCoins(Canvas& c, const TableView& v) {
    DrawEmblemCentred(c, 0, 0, EmblemFor(217));
    DrawText(c, 40, 180, "OUT OF COINS", kWhite, 3);
    DrawText(c, 40, 230, "REFILL TO PLAY ON", kWhite, 2);
    const Colour icon = v.variant % 2 == 0 ? kDarkRed : kBlue;  // 218/207 or 219/208
    YellowButton(c, L::kBuyButton);
    c.Fill({147, 297, 157, 307}, icon);
    c.Fill({150, 300, 154, 304}, kButtonYellow);
    DrawText(c, 166, 299, "BUY 1000", kButtonFrame, 1);
    YellowButton(c, L::kFreeButton);
    c.Fill({240, 352, 272, 367}, icon);
    c.Fill({255, 352, 257, 367}, MakeColour(255, 240, 160));
    DrawText(c, 285, 353, "FREE COINS", kButtonFrame, 2);
}

void PaintBonus(Canvas& c, const TableView& v) {
    const std::vector<Point> centres = L::SpotCentres(v.screen);
    const bool picking = v.picksLeft > 0;
    switch (v.screen) {
        case Screen::PickBonus:
            DrawEmblemCentred(c, 0, 0, EmblemFor(220));
            DrawText(c, -40, 20, "PICK 3 PRIZES", kWhite, 2);
            if (picking) {
                DrawEmblemCentred(c, L::kPickMarker.x, L::kPickMarker.y, EmblemFor(226));
                DrawText(c, -150, 125, "PICKS " + std::to_string(v.picksLeft), kWhite, 1);
            }
            break;
        case Screen::FourWayChoice:
            DrawEmblemCentred(c, 0, 0, EmblemFor(209));
            DrawText(c, 30, -40, "CHOOSE A DOOR", kWhite, 2);
            break;
        case Screen::SpotPick:
            DrawEmblemCentred(c, 0, 0, EmblemFor(184));
            DrawText(c, 20, -120, "PICK A SPOT", kWhite, 2);
            break;
        default:
            DrawEmblemCentred(c, 0, 0, EmblemFor(182));
            DrawText(c, 50, -90, "PICK TWO SPOTS", kWhite, 2);
            break;
    }
    for (size_t i = 0; i < centres.size() && i < v.spots.size(); ++i) {
        const Point p = centres[i];
        const Spot& s = v.spots[i];
        if (v.screen == Screen::FourWayChoice) {
            const Rect door = L::SpotRect(v.screen, p);
            c.Frame(door, 2, MakeColour(60, 30, 0));
            c.Fill(door, s.revealed ? MakeColour(255, 230, 120) : MakeColour(140, 70, 20));
            if (s.revealed) {
                CentredText(c, p, std::to_string(s.prize), kBlack, 1);
            } else {
                CentredText(c, p, std::to_string(i + 1), MakeColour(255, 220, 0), 2);
            }
            continue;
        }
        if (s.revealed) {
            CentredText(c, p, std::to_string(s.prize), kWhite, 1);
        } else if (picking) {
            int32_t id = 183;
            if (v.screen == Screen::PickBonus)
                id = i % 3 == 0 ? 221 : i % 3 == 1 ? 224 : 225;
            if (v.screen == Screen::SpotPick)
                id = i % 2 == 0 ? 185 : 204;
            DrawEmblemCentred(c, p.x, p.y, EmblemFor(id));
        }
    }
    if (v.screen == Screen::PickBonus && !picking) {
        const Rect& b = L::kContinueButton;
        c.Frame(b, 2, kWhite);
        c.Fill(b, v.variant % 2 == 0 ? MakeColour(0, 130, 200) : MakeColour(200, 100, 0));
        DrawText(c, -23, 531, "NEXT", kWhite, 2);  // 222 / 223
        DrawText(c, -40, 480, "WON " + std::to_string(v.bonusWon), kWhite, 2);
    }
}

void PaintPlayAgain(Canvas& c, const TableView& v) {
    static constexpr int32_t kBars[] = {998, 997, 996};
    DrawEdgeBar(c, 0, 0, kBars[v.variant % 3]);
    DrawText(c, 20, -80, "SESSION OVER", kWhite, 2);
    c.Fill(L::kPlayAgainButton, kDarkBand);
    DrawText(c, 34, -6, "PLAY AGAIN", kWhite, 2);
    if (v.variant == 1) {
        c.Fill({20, -21, 28, -9}, kMarkOrange);
    } else {
        c.Fill({20, 14, 28, 26}, kMarkOrange);
    }
}

void PaintPopup(Canvas& c, const TableView& v) {
    const Rect& p = L::kPopupPanel;
    c.Frame(p, 2, MakeColour(60, 60, 60));
    c.Fill(p, MakeColour(215, 215, 215));
    DrawEmblemCentred(c, 0, 0, EmblemFor(v.variant == 1 ? 205 : 171));
    DrawText(c, -137, 28, "GOOD LUCK AT THE TABLE!", MakeColour(40, 40, 40), 2);
    const Rect& b = L::kCloseButton;
    c.Fill(b, MakeColour(0, 90, 170));
    DrawText(c, 20, 83, "CLOSE", kWhite, 2);
    if (v.variant == 2) {
        // 206: a small tick, 8 x 6.
        static constexpr const char* kTick[] = {"X......X", "XX....XX", ".XX..XX.",
                                                "..XXXX..", "...XX...", "........"};
        for (int32_t y = 0; y < 6; ++y)
            for (int32_t x = 0; x < 8; ++x)
                if (kTick[y][x] == 'X')
                    c.Put(-5 + x, 87 + y, kWhite);
        return;
    }
    // 172 (white) or 175 (yellow): a cross, 9 x 9.
    const Colour cross = v.variant == 1 ? MakeColour(255, 230, 0) : kWhite;
    for (int32_t y = 0; y < 9; ++y)
        for (int32_t x = 0; x < 9; ++x)
            if (std::abs(x - y) <= 1 || std::abs(x + y - 8) <= 1)
                c.Put(-5 + x, 86 + y, cross);
}

void PaintRank(Canvas& c, const TableView& v) {
    DrawText(c, -300, -220, "YOUR RANK", kWhite, 2);
    const bool left = v.variant % 2 == 1;
    const Rect& pic = left ? L::kRankPictureLeft : L::kRankPicture;
    c.Fill(pic, left ? MakeColour(60, 20, 90) : kDarkBand);
    DrawText(c, pic.left + 4, pic.top + 5, "RANK " + std::to_string(v.playerRank), kGold, 1);
    // The button's left end is the anchor (173 or 174).
    YellowButton(c, L::kRankButton);
    const Colour icon = v.variant % 2 == 0 ? kDarkRed : kBlue;
    for (int32_t r = -3; r <= 3; ++r)
        c.Fill({-3 + std::abs(r), r, 3 - std::abs(r), r}, icon);
    DrawText(c, 30, -6, "OK", kButtonFrame, 2);
}

}  // namespace vw::table
