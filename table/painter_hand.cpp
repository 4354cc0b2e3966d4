// The hand screen (7): cards, hold marks, the deal/draw button, bet and coin fields, the
// bet buttons, the free-coins button and the low-stakes sign.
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

constexpr Colour kButtonGrey = MakeColour(60, 60, 60);

// Draws card i, from 0 to 4, as a back or a face. A back ends the method early, so a held card
// that is still turning shows no hold mark.
void PaintCard(Canvas& table, const TableView& v, int32_t i) {
    Canvas c = table.For(Piece::Card, i);
    const Rect r = L::CardRect(i);
    const int32_t cx = L::CardColumn(i);
    // The white face is inset by one pixel on each side, which leaves this grey as the card's
    // outline.
    c.Fill(r, MakeColour(70, 70, 70));
    c.Fill({r.left + 1, r.top + 1, r.right - 1, r.bottom - 1}, kWhite);
    const Card& card = v.cards[static_cast<size_t>(i)];
    // Rank 0 stands for no card, so it must not reach DrawRank. The turning flag hides a card the
    // game has already dealt.
    if (v.phase == HandPhase::Idle || card.rank == 0 || v.turning[static_cast<size_t>(i)]) {
        const Rect back{r.left + 4, r.top + 4, r.right - 4, r.bottom - 4};
        c.Fill(back, MakeColour(30, 60, 170));
        // Stripes two rows high, one every eight rows.
        for (int32_t y = back.top + 4; y < back.bottom; y += 8)
            c.Fill({back.left + 2, y, back.right - 2, y + 1}, MakeColour(70, 110, 220));
        return;
    }
    const Colour ink = card.IsRed() ? kCardRed : kBlack;
    DrawRank(c, cx - 32, 102, card.rank, ink);
    DrawSuit(c, cx - 30, 138, card.suit, ink, 2);
    DrawSuit(c, cx + 12, 150, card.suit, ink, 4);
    if (v.held[static_cast<size_t>(i)]) {
        // The mark gets its own canvas from the table's canvas, not from the card's, with the
        // card's index to tell the five marks apart.
        Canvas m = table.For(Piece::HoldMark, i);
        DrawEmblem(m, cx - 26, 205, EmblemFor(228));
        DrawText(m, cx - 10, 276, "HELD", MakeColour(255, 230, 0), 2);
    }
}

// Draws both bet buttons, body first and sign on top. Lit picks the body colour from the view and
// the button's action, so each call must name the action that belongs to its rectangle.
void PaintBetButtons(Canvas& c, const TableView& v) {
    Canvas raise = c.For(Piece::RaiseButton);
    Canvas lower = c.For(Piece::LowerButton);
    raise.Fill(L::kRaiseButton, Lit(raise, v, Action::RaiseBet, L::kRaiseButton, kButtonGrey));
    lower.Fill(L::kLowerButton, Lit(lower, v, Action::LowerBet, L::kLowerButton, kButtonGrey));
    if (v.variant == 1) {
        // Plus (212) and minus (214) signs.
        raise.Fill({-46, 455, -38, 457}, kArrowOrange);
        // The upright bar is 3 x 7 and crosses the 9 x 3 bar at its middle.
        raise.Fill({-43, 453, -41, 459}, kArrowOrange);
        lower.Fill({-49, 487, -39, 488}, kArrowOrange);
        return;
    }
    // Up (211) and down (213) arrows, 11 x 11.
    for (int32_t r = 0; r < 6; ++r) {
        // Row r is 2r + 1 pixels wide, from 1 at the tip to 11 at r = 5. The lower button's arrow
        // grows upwards from its tip at row 492.
        raise.Fill({-42 - r, 451 + r, -42 + r, 451 + r}, kArrowOrange);
        lower.Fill({-44 - r, 492 - r, -44 + r, 492 - r}, kArrowOrange);
    }
    // The five-row shafts continue where the heads end: rows 451 to 456 are the head and 457 to
    // 461 the shaft.
    raise.Fill({-44, 457, -40, 461}, kArrowOrange);
    lower.Fill({-46, 482, -42, 486}, kArrowOrange);
}

// One button with two roles: it draws while the player is holding cards and deals in the other
// phases. The hold plate belongs to the holding phase alone, and that branch returns before the
// end-of-hand looks.
void PaintDealButton(Canvas& table, const TableView& v) {
    const Rect& b = L::kDealButton;
    Canvas c = table.For(Piece::DealButton);
    if (v.phase == HandPhase::Holding) {
        const Colour body = Lit(c, v, Action::DealOrDraw, b, MakeColour(0, 150, 0));
        c.Frame(b, 2, MakeColour(0, 80, 0));
        c.Fill(b, body);
        DrawText(c, 24, 464, "DRAW", MakeColour(255, 230, 0), 2);  // 233
        Canvas plate = table.For(Piece::HoldPlate);
        plate.Fill(L::kHoldPlate, kBlack);
        DrawText(plate, 325, 468, "HOLD", kGold, 2);  // 234
        DrawText(plate, 328, 490, "CARDS", kGold, 1);
        return;
    }
    // The end-of-hand looks: 176, 177 and 195.
    static constexpr Colour kBodies[] = {MakeColour(0, 60, 160), MakeColour(170, 0, 0),
                                         MakeColour(110, 0, 140)};
    // Needs a variant of zero or more: % keeps the sign, so -1 would index before the start of
    // kBodies.
    const int32_t look = v.variant % 3;
    const Colour body = Lit(c, v, Action::DealOrDraw, b, kBodies[look]);
    c.Frame(b, 2, MakeColour(20, 20, 60));
    c.Fill(b, body);
    if (look == 0)
        DrawText(c, 24, 464, "DEAL", kWhite, 2);
    if (look == 1)
        DrawText(c, 24, 466, "DEAL", MakeColour(255, 230, 0), 2);
    if (look == 2)
        DrawText(c, 20, 466, "AGAIN", kWhite, 2);
}

// Each black field is filled before its number, or it would cover the digits. Numbers start at a
// fixed left edge, so longer ones grow to the right.
void PaintFields(Canvas& c, const TableView& v) {
    Canvas coins = c.For(Piece::CoinField);
    DrawText(coins, -292, -12, "COINS", kWhite, 1);
    coins.Fill(L::kCoinField, kBlack);
    DrawText(coins, -284, 18, std::to_string(v.coins), kCoinYellow, 2);
    Canvas bet = c.For(Piece::BetField);
    DrawText(bet, -143, 446, "BET", kWhite, 1);
    bet.Fill(L::kBetField, kBlack);
    DrawText(bet, -134, 463, std::to_string(v.bet), kWhite, 2);
}

void PaintLowStakes(Canvas& table, const TableView& v) {
    Canvas c = table.For(Piece::LowStakesSign);
    const Rect& s = L::kLowStakesSign;
    const Colour red = MakeColour(200, 0, 0);
    c.Frame(s, 2, red);
    c.Fill(s, MakeColour(255, 240, 200));
    // Variants 0 and 2 get the red arrow, variant 1 the blue one.
    const Colour arrow = v.variant % 2 == 0 ? red : MakeColour(0, 70, 200);  // 215 / 216
    c.Fill({286, 322, 294, 341}, arrow);
    // The head narrows from 21 pixels at r = 0 to one at r = 10, so the arrow points down with its
    // tip at (290, 352).
    for (int32_t r = 0; r < 11; ++r)
        c.Fill({280 + r, 342 + r, 300 - r, 342 + r}, arrow);
    DrawText(c, 312, 325, "LOW", red, 2);
    DrawText(c, 312, 345, "STAKES", red, 1);
    DrawText(c, 312, 356, "BET 10", red, 1);
}

void PaintRefill(Canvas& table, const TableView& v) {
    Canvas c = table.For(Piece::RefillButton);
    const Rect& r = L::kRefillButton;
    const Colour body = Lit(c, v, Action::FreeCoins, r, kButtonYellow);
    c.Fill(r, kButtonFrame);
    // The inset of two leaves the first fill visible as the button's border.
    c.Fill({r.left + 2, r.top + 2, r.right - 2, r.bottom - 2}, body);
    DrawText(c, -44, 490, "FREE", kButtonFrame, 1);  // 227
    DrawText(c, -44, 502, "COINS", kButtonFrame, 1);
    DrawText(c, -42, 516, "+500", MakeColour(170, 0, 0), 1);
}

}  // namespace

// Draws the hand screen from the view alone. The five cards are drawn in every phase, the result
// text once the hand is finished, and the sign and the refill button when the view's flags ask for
// them.
void PaintHandScreen(Canvas& c, const TableView& v) {
    Canvas anchor = c.For(Piece::Anchor);
    // Variant 1 has its own emblem; variants 0 and 2 share 157.
    DrawEmblemCentred(anchor, 0, 0, EmblemFor(v.variant == 1 ? 210 : 157));
    DrawText(c, 30, -8, "JACKS OR BETTER", kWhite, 2);
    PaintFields(c, v);
    for (int32_t i = 0; i < 5; ++i)
        PaintCard(c, v, i);
    if (v.phase == HandPhase::Finished) {
        const std::string result = ResultBanner(v.lastRank, v.lastWin);
        DrawText(c, -370, 300, result, MakeColour(255, 230, 0), 2);
    }
    PaintBetButtons(c, v);
    PaintDealButton(c, v);
    if (v.lowStakesShown)
        PaintLowStakes(c, v);
    if (v.refillShown)
        PaintRefill(c, v);
}

}  // namespace vw::table
