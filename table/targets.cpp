/*
 * Turns a view into clickable rectangles, finds the one under a point and passes its action to the
 * game. Unmoved lists the rectangles at their layout positions, TargetsOf shifts each by the
 * jitter of its piece, and HitTest searches the shifted list from the back, so the push order
 * decides who wins an overlap. The list is built anew on every call and so follows the view it is
 * given. Perform is a separate step that hands a found target to a Game method.
 */
#include "table/targets.h"

#include "table/layout.h"

namespace vw::table {

namespace L = layout;

namespace {

Rect Moved(const Rect& r, Point d) {
    return {r.left + d.x, r.top + d.y, r.right + d.x, r.bottom + d.y};
}

// The piece a target belongs to.
Piece PieceOf(Action a) {
    // There is no default case, so an action added to the enum but not listed here would take the
    // anchor's offset.
    switch (a) {
        case Action::Start:
            return Piece::StartButton;
        case Action::Hold:
            return Piece::Card;
        case Action::DealOrDraw:
            return Piece::DealButton;
        case Action::RaiseBet:
            return Piece::RaiseButton;
        case Action::LowerBet:
            return Piece::LowerButton;
        case Action::FreeCoins:
            return Piece::RefillButton;
        case Action::LowStakes:
            return Piece::LowStakesSign;
        case Action::BuyCoins:
            return Piece::BuyButton;
        case Action::BonusCoins:
            return Piece::FreeButton;
        case Action::Pick:
            return Piece::Spot;
        case Action::Continue:
            return Piece::ContinueButton;
        case Action::Close:
            return Piece::CloseButton;
        case Action::PlayAgain:
            return Piece::PlayAgainButton;
        case Action::ConfirmRank:
            break;
    }
    // The rank screen's button carries its anchor.
    return Piece::Anchor;
}

std::vector<Target> Unmoved(const TableView& v) {
    std::vector<Target> t;
    switch (v.screen) {
        case Screen::Welcome:
            t.push_back({L::kStartButton, Action::Start});
            break;
        case Screen::Hand:
            // Cards and bet buttons exclude each other: between deal and draw no target changes
            // the bet, and in Idle and Finished no card can be held.
            if (v.phase == HandPhase::Holding) {
                for (int32_t i = 0; i < 5; ++i)
                    t.push_back({L::CardRect(i), Action::Hold, i});
            } else {
                t.push_back({L::kRaiseButton, Action::RaiseBet});
                t.push_back({L::kLowerButton, Action::LowerBet});
            }
            t.push_back({L::kDealButton, Action::DealOrDraw});
            // The sign and the refill button are pushed after the deal button, so they would win a
            // click where they overlap it.
            if (v.lowStakesShown)
                t.push_back({L::kLowStakesSign, Action::LowStakes});
            if (v.refillShown)
                t.push_back({L::kRefillButton, Action::FreeCoins});
            break;
        case Screen::OutOfCoins:
            t.push_back({L::kBuyButton, Action::BuyCoins});
            t.push_back({L::kFreeButton, Action::BonusCoins});
            break;
        case Screen::PickBonus:
        case Screen::FourWayChoice:
        case Screen::SpotPick:
        case Screen::SpotPickWide: {
            const std::vector<Point> centres = L::SpotCentres(v.screen);
            if (v.picksLeft > 0) {
                // Centre i belongs to spot i, and the shorter list ends the loop, so a hand-built
                // view with few spots is fine. The index is the spot's own number, not its place
                // in the target list: with spot 1 of three revealed, the targets carry 0 and 2.
                for (size_t i = 0; i < centres.size() && i < v.spots.size(); ++i)
                    if (!v.spots[i].revealed)
                        t.push_back({L::SpotRect(v.screen, centres[i]), Action::Pick,
                                     static_cast<int32_t>(i)});
            } else if (v.screen == Screen::PickBonus) {
                // With the picks used up, the other three spot screens have no target at all.
                t.push_back({L::kContinueButton, Action::Continue});
            }
            break;
        }
        case Screen::Popup:
            t.push_back({L::kCloseButton, Action::Close});
            break;
        case Screen::PlayAgain:
            t.push_back({L::kPlayAgainButton, Action::PlayAgain});
            break;
        case Screen::Rank:
            t.push_back({L::kRankButton, Action::ConfirmRank});
            break;
        case Screen::None:  // never drawn
            break;
    }
    return t;
}

}  // namespace

std::vector<Target> TargetsOf(const TableView& v, const LayoutJitter& jitter) {
    std::vector<Target> t = Unmoved(v);
    // Cards and spots are looked up by their own index; the other targets pass the default 0.
    for (Target& target : t)
        target.rect = Moved(target.rect, jitter.Of(v.screen, PieceOf(target.action), target.index));
    return t;
}

std::optional<Target> HitTest(const TableView& view, Point p, const LayoutJitter& jitter) {
    const std::vector<Target> all = TargetsOf(view, jitter);
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        const Rect& r = it->rect;
        // Both edges count as inside: a rectangle from 10 to 19 is hit at 10 and at 19 but not at
        // 20.
        if (p.x >= r.left && p.x <= r.right && p.y >= r.top && p.y <= r.bottom)
            return *it;
    }
    return std::nullopt;
}

bool Perform(Game& g, const Target& t) {
    switch (t.action) {
        case Action::Start:
            return g.Start();
        case Action::Hold:
            return g.ToggleHold(t.index);
        case Action::DealOrDraw:
            // One action serves both moves, so the phase is read from the game at the time of the
            // click, not from the view that was hit.
            return g.View().phase == HandPhase::Holding ? g.Draw() : g.Deal();
        case Action::RaiseBet:
            return g.RaiseBet();
        case Action::LowerBet:
            return g.LowerBet();
        case Action::FreeCoins:
            return g.TakeFreeCoins();
        case Action::LowStakes:
            return g.AcceptLowStakes();
        case Action::BuyCoins:
            return g.BuyCoins();
        case Action::BonusCoins:
            return g.TakeBonusCoins();
        case Action::Pick:
            return g.Pick(t.index);
        case Action::Continue:
            return g.Continue();
        case Action::Close:
            return g.ClosePopup();
        case Action::PlayAgain:
            return g.PlayAgain();
        case Action::ConfirmRank:
            return g.ConfirmRank();
    }
    return false;
}

}  // namespace vw::table
