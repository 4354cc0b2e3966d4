// The game area in a real-artwork look: every element where the classic look draws it (the
// layout's rectangles and emblem centres), made of the look's pre-rendered pictures and
// text in its font.
#include <string>

#include "table/art/art_set.h"
#include "table/hover.h"
#include "table/layout.h"
#include "table/layout_jitter.h"
#include "table/painter.h"
#include "table/palette.h"
#include "table/sprites.h"

namespace vw::table {
namespace {

namespace L = layout;
using art::IconId;
using art::PanelId;
using palette::kWhite;

constexpr Colour kYellowText = MakeColour(255, 226, 90);
constexpr Colour kBrownText = MakeColour(80, 40, 0);

// Draws in game coordinates relative to the screen's origin, as the classic painter does.
class ArtCanvas {
  public:
    // Frame and art are kept by reference and must outlive the canvas; canvases derived for a
    // piece write to the same frame.
    ArtCanvas(Bitmap& frame, Point origin, const art::ArtSet& art, Screen screen = Screen::None,
              LayoutJitter jitter = {})
        : frame_(frame), o_(origin), art_(art), screen_(screen), jitter_(jitter) {}

    // A canvas for one piece of the screen: its origin moved as the jitter moves the piece.
    ArtCanvas For(Piece piece, int32_t index = 0) const {
        // The index tells apart pieces of one kind, such as the five cards. With the origin at
        // (400, 300) and a move of (2, -1), the piece's canvas starts at (402, 299). It is built
        // with the default screen and jitter, so pieces are derived from the screen's canvas, not
        // from one another.
        const Point d = jitter_.Of(screen_, piece, index);
        return ArtCanvas(frame_, {o_.x + d.x, o_.y + d.y}, art_);
    }
    // The button of `action` in `r` lit while the pointer is over it: a glow around it and
    // a lighter wash over it, drawn after the button's picture.
    void Hover(const TableView& v, Action action, const Rect& r) {
        if (v.hover != action)
            return;
        const auto frame = [&](const Rect& band) {
            frame_.FillRect(
                {o_.x + band.left, o_.y + band.top, o_.x + band.right, o_.y + band.bottom},
                kHoverGlow);
        };
        const int32_t w = kHoverGlowWidth;
        // Four bands that do not overlap: top and bottom include the corners, the sides span just
        // the button's height. Rectangles are inclusive, so with w = 2 and r.top = 20 the top band
        // covers rows 18 and 19.
        frame({r.left - w, r.top - w, r.right + w, r.top - 1});
        frame({r.left - w, r.bottom + 1, r.right + w, r.bottom + w});
        frame({r.left - w, r.top, r.left - 1, r.bottom});
        frame({r.right + 1, r.top, r.right + w, r.bottom});
        // Lightens the pixels already in the frame, which is why the panel must be drawn first;
        // labels and icons drawn afterwards keep their full colours. A button moved by the jitter
        // may reach past the frame, so a pixel is tested before it is read.
        for (int32_t y = r.top; y <= r.bottom; ++y)
            for (int32_t x = r.left; x <= r.right; ++x)
                if (frame_.Contains(o_.x + x, o_.y + y))
                    frame_.Put(o_.x + x, o_.y + y, Lighter(frame_.Get(o_.x + x, o_.y + y)));
    }

    const art::ArtSet& Art() const { return art_; }
    void Sprite(const art::Sprite& s, int32_t x, int32_t y) {
        art::DrawSprite(frame_, o_.x + x, o_.y + y, s);
    }
    // The rectangle places the picture by its top-left corner; its right and bottom are not used
    // here.
    void Panel(PanelId id, const Rect& r) { Sprite(art_.Panel(id), r.left, r.top); }
    void Icon(IconId id, int32_t x, int32_t y) { Sprite(art_.Icon(id), x, y); }
    void Emblem(int32_t id, int32_t cx, int32_t cy) {
        // An id the look has no picture for draws nothing. The halves are integers, as in
        // DrawEmblemCentred, so a width of 23 at cx = 0 starts at -11.
        const auto it = art_.emblems.find(id);
        if (it != art_.emblems.end())
            Sprite(it->second, cx - it->second.width / 2, cy - it->second.height / 2);
    }
    void Text(int32_t x, int32_t y, const std::string& text, Colour c, int32_t scale) {
        art::DrawText(frame_, o_.x + x, o_.y + y, art_.Face(scale), text, c);
    }
    // Centred on a point, the capitals' middle on it.
    void CentredText(Point p, const std::string& text, Colour c, int32_t scale) {
        // Half the capitals' height is taken off: a capHeight of 14 puts the text's y 7 above the
        // point.
        const art::TextFace& f = art_.Face(scale);
        Text(p.x - art::TextWidth(f, text) / 2, p.y - f.capHeight / 2, text, c, scale);
    }
    // Centred in a rectangle, a size smaller where it would not fit across.
    void TextIn(const Rect& r, const std::string& text, Colour c, int32_t scale) {
        // Six pixels are kept free across. A rectangle from 18 to 78 leaves 54, and text wider
        // than that drops one size at a time; scale 1 is drawn even if it is still too wide.
        while (scale > 1 && art::TextWidth(art_.Face(scale), text) > r.right - r.left - 6)
            --scale;
        CentredText({(r.left + r.right + 1) / 2, (r.top + r.bottom + 1) / 2}, text, c, scale);
    }

  private:
    Bitmap& frame_;
    Point o_;
    const art::ArtSet& art_;
    Screen screen_;
    LayoutJitter jitter_;
};

// Keeps the sides of r; top and bottom are in the same coordinates as r, not offsets from it.
Rect Below(const Rect& r, int32_t top, int32_t bottom) {
    return {r.left, top, r.right, bottom};
}

// Gets the screen's canvas rather than the card's own, since the card and its hold mark are moved
// separately by the jitter.
void Card(ArtCanvas& table, const TableView& v, int32_t i) {
    ArtCanvas c = table.For(Piece::Card, i);
    const Rect r = L::CardRect(i);
    const table::Card& card = v.cards[static_cast<size_t>(i)];
    // An idle table, a card of rank 0 and a card still turning show the back. The early return
    // also keeps the hold mark off them, so a held card gets its mark once it faces up.
    if (v.phase == HandPhase::Idle || card.rank == 0 || v.turning[static_cast<size_t>(i)]) {
        c.Sprite(c.Art().cardBack, r.left, r.top);
        return;
    }
    c.Sprite(c.Art().Card(card), r.left, r.top);
    if (v.held[static_cast<size_t>(i)]) {
        ArtCanvas m = table.For(Piece::HoldMark, i);
        const int32_t cx = L::CardColumn(i);
        // For a 16 by 14 emblem, the size the classic look gives 228, the + 8 and + 7 undo the
        // centring and put its top-left corner at (cx - 26, 205).
        m.Emblem(228, cx - 26 + 8, 205 + 7);
        m.Text(cx - 10, 276, "HELD", kYellowText, 2);
    }
}

// Text drawn straight on c stays put, while a piece's panel, label and icon share one canvas so
// that the jitter moves them together.
void Hand(ArtCanvas& c, const TableView& v) {
    c.For(Piece::Anchor).Emblem(v.variant == 1 ? 210 : 157, 0, 0);
    c.Text(30, -8, "JACKS OR BETTER", kWhite, 2);
    ArtCanvas coins = c.For(Piece::CoinField);
    coins.Text(-292, -12, "COINS", kWhite, 1);
    coins.Panel(PanelId::CoinField, L::kCoinField);
    coins.Text(-284, 18, std::to_string(v.coins), palette::kCoinYellow, 2);
    ArtCanvas bet = c.For(Piece::BetField);
    bet.Text(-143, 446, "BET", kWhite, 1);
    bet.Panel(PanelId::BetField, L::kBetField);
    bet.Text(-134, 463, std::to_string(v.bet), kWhite, 2);
    for (int32_t i = 0; i < 5; ++i)
        Card(c, v, i);
    if (v.phase == HandPhase::Finished) {
        const std::string result = ResultBanner(v.lastRank, v.lastWin);
        c.Text(-370, 300, result, kYellowText, 2);
    }
    ArtCanvas raise = c.For(Piece::RaiseButton);
    raise.Panel(PanelId::Raise, L::kRaiseButton);
    raise.Hover(v, Action::RaiseBet, L::kRaiseButton);
    raise.Icon(v.variant == 1 ? IconId::Plus : IconId::Up, -47, 451);
    ArtCanvas lower = c.For(Piece::LowerButton);
    lower.Panel(PanelId::Lower, L::kLowerButton);
    lower.Hover(v, Action::LowerBet, L::kLowerButton);
    lower.Icon(v.variant == 1 ? IconId::Minus : IconId::Down, -49, 482);
    ArtCanvas deal = c.For(Piece::DealButton);
    if (v.phase == HandPhase::Holding) {
        deal.Panel(PanelId::Draw, L::kDealButton);
        deal.Hover(v, Action::DealOrDraw, L::kDealButton);
        deal.TextIn(L::kDealButton, "DRAW", kYellowText, 2);
        ArtCanvas plate = c.For(Piece::HoldPlate);
        plate.Panel(PanelId::HoldPlate, L::kHoldPlate);
        plate.Text(325, 468, "HOLD", palette::kGold, 2);
        plate.Text(328, 490, "CARDS", palette::kGold, 1);
    } else {
        static constexpr PanelId kLooks[] = {PanelId::Deal0, PanelId::Deal1, PanelId::Deal2};
        // Wraps the variant to an index: 5 gives look 2, labelled AGAIN, and 1 gives the look with
        // yellow text. The variant must not be negative here.
        const int32_t look = v.variant % 3;
        deal.Panel(kLooks[look], L::kDealButton);
        deal.Hover(v, Action::DealOrDraw, L::kDealButton);
        deal.TextIn(L::kDealButton, look == 2 ? "AGAIN" : "DEAL", look == 1 ? kYellowText : kWhite,
                    2);
    }
    if (v.lowStakesShown) {
        ArtCanvas sign = c.For(Piece::LowStakesSign);
        const Rect& s = L::kLowStakesSign;
        const Colour red = MakeColour(190, 0, 0);
        sign.Panel(PanelId::LowStakes, s);
        sign.Icon(IconId::ArrowDown, 280, 322);
        sign.Text(312, 325, "LOW", red, 2);
        sign.Text(312, 345, "STAKES", red, 1);
        sign.Text(312, 356, "BET 10", red, 1);
    }
    if (v.refillShown) {
        ArtCanvas refill = c.For(Piece::RefillButton);
        const Rect& r = L::kRefillButton;
        refill.Panel(PanelId::Refill, r);
        refill.Hover(v, Action::FreeCoins, r);
        refill.TextIn(Below(r, r.top + 3, r.top + 17), "FREE", kBrownText, 1);
        refill.TextIn(Below(r, r.top + 17, r.top + 31), "COINS", kBrownText, 1);
        refill.TextIn(Below(r, r.top + 31, r.top + 45), "+500", MakeColour(170, 0, 0), 1);
    }
}

void Welcome(ArtCanvas& c, const TableView& v) {
    c.For(Piece::Anchor).Emblem(994, 0, 0);
    c.Text(-125, -120, "VELLOWAY POKER", kWhite, 3);
    c.Text(-89, -80, "JACKS OR BETTER", kYellowText, 2);
    ArtCanvas start = c.For(Piece::StartButton);
    start.Panel(PanelId::Start, L::kStartButton);
    start.Hover(v, Action::Start, L::kStartButton);
    start.Icon(IconId::Play, 158, 156);
    start.TextIn({176, 150, 275, 177}, "PLAY", kBrownText, 2);
}

void OutOfCoins(ArtCanvas& c, const TableView& v) {
    c.For(Piece::Anchor).Emblem(217, 0, 0);
    c.Text(40, 180, "OUT OF COINS", kWhite, 3);
    c.Text(40, 230, "REFILL TO PLAY ON", kWhite, 2);
    ArtCanvas buy = c.For(Piece::BuyButton);
    buy.Panel(PanelId::Buy, L::kBuyButton);
    buy.Hover(v, Action::BuyCoins, L::kBuyButton);
    buy.Icon(IconId::Coin, 146, 297);
    buy.TextIn({160, 290, 253, 314}, "BUY 1000", kBrownText, 1);
    ArtCanvas free = c.For(Piece::FreeButton);
    free.Panel(PanelId::Free, L::kFreeButton);
    free.Hover(v, Action::BonusCoins, L::kFreeButton);
    free.Icon(IconId::Coin, 240, 354);
    free.Icon(IconId::Coin, 252, 354);
    free.TextIn({266, 345, 398, 374}, "FREE COINS", kBrownText, 2);
}

// Four screens share this painter: the switch gives the anchor and heading, then the loop draws
// the spots with the artwork that fits the screen.
void Bonus(ArtCanvas& c, const TableView& v) {
    const std::vector<Point> centres = L::SpotCentres(v.screen);
    const bool picking = v.picksLeft > 0;
    ArtCanvas anchor = c.For(Piece::Anchor);
    switch (v.screen) {
        case Screen::PickBonus:
            anchor.Emblem(220, 0, 0);
            c.Text(-40, 20, "PICK 3 PRIZES", kWhite, 2);
            if (picking) {
                c.For(Piece::PickMarker).Emblem(226, L::kPickMarker.x, L::kPickMarker.y);
                c.Text(-150, 125, "PICKS " + std::to_string(v.picksLeft), kWhite, 1);
            }
            break;
        case Screen::FourWayChoice:
            anchor.Emblem(209, 0, 0);
            c.Text(30, -40, "CHOOSE A DOOR", kWhite, 2);
            break;
        case Screen::SpotPick:
            anchor.Emblem(184, 0, 0);
            c.Text(20, -120, "PICK A SPOT", kWhite, 2);
            break;
        default:
            anchor.Emblem(182, 0, 0);
            c.Text(50, -90, "PICK TWO SPOTS", kWhite, 2);
            break;
    }
    // Stops at the shorter list, so a spot without a centre, or a centre without a spot, is
    // skipped.
    for (size_t i = 0; i < centres.size() && i < v.spots.size(); ++i) {
        const Point p = centres[i];
        const Spot& s = v.spots[i];
        ArtCanvas spot = c.For(Piece::Spot, static_cast<int32_t>(i));
        // Doors stay visible after the last pick, unlike the emblems below; closed ones are
        // numbered from 1.
        if (v.screen == Screen::FourWayChoice) {
            const Rect door = L::SpotRect(v.screen, p);
            spot.Panel(s.revealed ? PanelId::DoorOpen : PanelId::DoorClosed, door);
            if (s.revealed)
                spot.TextIn(door, std::to_string(s.prize), palette::kBlack, 1);
            else
                spot.TextIn(door, std::to_string(i + 1), kYellowText, 2);
            continue;
        }
        // A revealed spot shows its prize whether or not picks remain; hidden ones vanish once no
        // picks are left.
        if (s.revealed) {
            spot.CentredText(p, std::to_string(s.prize), kWhite, 1);
        } else if (picking) {
            int32_t id = 183;
            // Items cycle by position: spots 0, 1, 2, 3 become 221, 224, 225, 221. SpotPick
            // alternates 185 and 204, and SpotPickWide keeps 183.
            if (v.screen == Screen::PickBonus)
                id = i % 3 == 0 ? 221 : i % 3 == 1 ? 224 : 225;
            if (v.screen == Screen::SpotPick)
                id = i % 2 == 0 ? 185 : 204;
            spot.Emblem(id, p.x, p.y);
        }
    }
    if (v.screen == Screen::PickBonus && !picking) {
        const Rect& b = L::kContinueButton;
        ArtCanvas next = c.For(Piece::ContinueButton);
        next.Panel(v.variant % 2 == 0 ? PanelId::Continue0 : PanelId::Continue1, b);
        next.Hover(v, Action::Continue, b);
        next.TextIn(b, "NEXT", kWhite, 2);
        c.Text(-40, 480, "WON " + std::to_string(v.bonusWon), kWhite, 2);
    }
}

void PlayAgain(ArtCanvas& c, const TableView& v) {
    static constexpr int32_t kBars[] = {998, 997, 996};
    // The bar is the anchor; the orange mark beside it belongs to it.
    ArtCanvas anchor = c.For(Piece::Anchor);
    // Variants 0, 1 and 2 give bars 998, 997 and 996, and 3 starts over.
    anchor.Emblem(kBars[v.variant % 3], 0, 0);
    c.Text(20, -80, "SESSION OVER", kWhite, 2);
    ArtCanvas button = c.For(Piece::PlayAgainButton);
    button.Panel(PanelId::PlayAgain, L::kPlayAgainButton);
    button.Hover(v, Action::PlayAgain, L::kPlayAgainButton);
    button.TextIn(L::kPlayAgainButton, "PLAY AGAIN", kWhite, 2);
    anchor.Icon(IconId::Mark, 20, v.variant == 1 ? -21 : 14);
}

void Popup(ArtCanvas& c, const TableView& v) {
    // Drawn first, because the rest lies on top of it, and on c itself, so the jitter leaves the
    // panel in place while it may move the anchor and the close button.
    c.Panel(PanelId::Popup, L::kPopupPanel);
    c.For(Piece::Anchor).Emblem(v.variant == 1 ? 205 : 171, 0, 0);
    c.Text(-137, 28, "GOOD LUCK AT THE TABLE!", MakeColour(40, 40, 50), 2);
    ArtCanvas close = c.For(Piece::CloseButton);
    close.Panel(PanelId::Close, L::kCloseButton);
    close.Hover(v, Action::Close, L::kCloseButton);
    close.Text(20, 83, "CLOSE", kWhite, 2);
    // Variant 2 has a tick, 1 a yellow cross and the others the plain cross; the tick sits one
    // pixel lower.
    if (v.variant == 2)
        close.Icon(IconId::Tick, -5, 87);
    else
        close.Icon(v.variant == 1 ? IconId::CrossYellow : IconId::Cross, -5, 86);
}

void Rank(ArtCanvas& c, const TableView& v) {
    c.Text(-300, -220, "YOUR RANK", kWhite, 2);
    const bool left = v.variant % 2 == 1;
    const Rect& pic = left ? L::kRankPictureLeft : L::kRankPicture;
    ArtCanvas picture = c.For(Piece::RankPicture);
    picture.Panel(left ? PanelId::RankBandLeft : PanelId::RankBand, pic);
    picture.TextIn(pic, "RANK " + std::to_string(v.playerRank), palette::kGold, 1);
    // The button's left end is the anchor.
    ArtCanvas button = c.For(Piece::Anchor);
    button.Panel(PanelId::RankOk, L::kRankButton);
    button.Hover(v, Action::ConfirmRank, L::kRankButton);
    button.Icon(IconId::Play, -4, -8);
    button.TextIn({18, -9, 78, 11}, "OK", kBrownText, 2);
}

}  // namespace

Bitmap PaintStyledGame(const TableView& v, const art::ArtSet& art, const LayoutJitter& jitter) {
    const size_t n = static_cast<size_t>(ScreenNumber(v.screen));
    // The look's background is used when there is one for the screen; a number past the list, or
    // an empty picture, gives a plain frame in the layout's colour. The number is tested before
    // the list is read.
    Bitmap frame = n < art.backgrounds.size() && !art.backgrounds[n].Empty()
                       ? art.backgrounds[n]
                       : Bitmap(L::kFrameWidth, L::kFrameHeight, L::Background(v.screen));
    // The one canvas that carries the screen and the jitter: the painters below derive their
    // pieces from it and use coordinates relative to the screen's origin.
    ArtCanvas c(frame, L::OriginInFrame(v.screen), art, v.screen, jitter);
    switch (v.screen) {
        case Screen::Welcome:
            Welcome(c, v);
            break;
        case Screen::Hand:
            Hand(c, v);
            break;
        case Screen::OutOfCoins:
            OutOfCoins(c, v);
            break;
        case Screen::PickBonus:
        case Screen::FourWayChoice:
        case Screen::SpotPick:
        case Screen::SpotPickWide:
            Bonus(c, v);
            break;
        case Screen::PlayAgain:
            PlayAgain(c, v);
            break;
        case Screen::Popup:
            Popup(c, v);
            break;
        case Screen::Rank:
            Rank(c, v);
            break;
        // Nothing is drawn, so the bare background is returned.
        case Screen::None:
            break;
    }
    return frame;
}

}  // namespace vw::table
