#include "tools/table-shots/shot_script.h"

#include <algorithm>
#include <array>
#include <optional>
#include <set>
#include <sstream>

#include "table/practice_table.h"
#include "table/targets.h"
#include "tools/table-shots/logged_table.h"

namespace vw::tableshots {
namespace {

using calibration::ShotKind;
using table::Action;
using table::HandPhase;
using table::Screen;
using table::TableView;

constexpr TickCount kRefillInterval = 14'400'000;  // four hours
// The table time one action takes.
constexpr TickCount kActionMs = 1000;
// A balance the player never reaches, so the low-stakes sign is due whenever no hand is in
// play: the hand after the draw shows it.
constexpr int32_t kLowStakesAlways = 1'000'000'000;
constexpr int64_t kMaxActions = 50'000;
// The dealt hand is played at 125 and the later ones at 40, so that the bet field shows the
// digits 0, 1, 2, 4 and 5 (every level but 70 and 85 is made of them).
constexpr int32_t kDealtBet = 125;
constexpr int32_t kLaterBet = 40;
constexpr size_t kMaxFurtherHands = 8;
constexpr size_t kRankCount = 13;
constexpr size_t kSuitCount = 4;

const char* RankName(int32_t rank) {
    static constexpr const char* kNames[] = {"2", "3",  "4",    "5",     "6",    "7",  "8",
                                             "9", "10", "jack", "queen", "king", "ace"};
    return rank >= 2 && rank <= 14 ? kNames[rank - 2] : "?";
}

const char* SuitName(int32_t suit) {
    static constexpr const char* kNames[] = {"clubs", "spades", "hearts", "diamonds"};
    return suit >= 1 && suit <= 4 ? kNames[suit - 1] : "?";
}

class Player {
  public:
    explicit Player(const ScriptOptions& options)
        : options_(options),
          table_(ScriptTableOptions(options), table::PageOptions{}, &events_),
          logged_(kRefillInterval, kLowStakesAlways) {
        table_.SetTime(now_);
    }

    ScriptResult Run();

  private:
    const TableView& View() const { return table_.GetGame().View(); }
    bool Has(ShotKind kind) const { return shots_[static_cast<size_t>(kind)].has_value(); }
    bool KindsDone() const {
        return std::all_of(shots_.begin(), shots_.end(), [](const auto& s) { return s; });
    }
    bool Covered() const { return ranks_.size() == kRankCount && suits_.size() == kSuitCount; }
    bool Done() const {
        return KindsDone() &&
               (options_.onePerKind || Covered() || further_.size() >= kMaxFurtherHands);
    }

    void ReadLog();
    bool HandLabel(calibration::ShotLabel* label);
    bool AddsCoverage(const calibration::ShotLabel& label) const;
    GameShot Take(ShotKind kind, calibration::ShotLabel label, std::string file);
    // Takes the shot this moment is wanted for, if any; false on a fault.
    bool ShootIfDue();
    // One step of play; false on a fault.
    bool Act();
    // Clicks the target of `action` (the card or spot `index`, or the highest one when -1).
    bool Do(Action action, int32_t index = -1);
    void Tick(TickCount ms);

    ScriptOptions options_;
    std::ostringstream events_;
    table::PracticeTable table_;
    LoggedTable logged_;
    TickCount now_ = 0;
    int64_t actions_ = 0;
    std::array<std::optional<GameShot>, calibration::kShotKindCount> shots_;
    std::vector<GameShot> further_;
    std::set<int32_t> ranks_;
    std::set<int32_t> suits_;
    std::string error_;
};

void Player::Tick(TickCount ms) {
    now_ += ms;
    table_.SetTime(now_);
}

void Player::ReadLog() {
    // Every event is a whole line; the stream is emptied once they are read.
    std::istringstream lines(events_.str());
    events_.str("");
    events_.clear();
    for (std::string line; std::getline(lines, line);)
        logged_.OnLine(line);
}

bool Player::HandLabel(calibration::ShotLabel* label) {
    return logged_.FillHandLabel(now_, label, &error_);
}

// A further hand is shot only when it shows much that no shot shows yet: three ranks not
// seen (or all that are still missing), or, with every rank seen, a missing suit. So a few
// hands cover the deck, and the shots stay few.
bool Player::AddsCoverage(const calibration::ShotLabel& label) const {
    std::set<int32_t> newRanks;
    bool newSuit = false;
    for (const calibration::LabelledCard& c : label.cards) {
        if (!ranks_.contains(c.rank))
            newRanks.insert(c.rank);
        newSuit = newSuit || !suits_.contains(c.suit);
    }
    const size_t missing = kRankCount - ranks_.size();
    if (missing == 0)
        return newSuit;
    return newRanks.size() >= std::min<size_t>(3, missing);
}

GameShot Player::Take(ShotKind kind, calibration::ShotLabel label, std::string file) {
    label.file = std::move(file);
    label.kind = kind;
    for (const calibration::LabelledCard& c : label.cards) {
        ranks_.insert(c.rank);
        suits_.insert(c.suit);
    }
    return GameShot{std::move(label), table_.PaintGameArea(), View()};
}

bool Player::ShootIfDue() {
    const TableView& v = View();
    calibration::ShotLabel label;
    std::optional<ShotKind> kind;
    switch (v.screen) {
        case Screen::Welcome:
            kind = ShotKind::Welcome;
            break;
        case Screen::Hand: {
            if (v.phase == HandPhase::Idle)
                break;
            if (!HandLabel(&label))
                return false;
            if (v.phase == HandPhase::Holding) {
                const bool anyHeld =
                    std::find(label.held.begin(), label.held.end(), true) != label.held.end();
                if (anyHeld && label.refill)
                    kind = ShotKind::HandDealt;
                break;
            }
            // After the draw: the low-stakes sign showing, the free-coins button not covering
            // the bet buttons.
            if (label.refill || !label.lowStakes)
                break;
            if (!Has(ShotKind::HandOver)) {
                if (label.bet == kLaterBet)
                    kind = ShotKind::HandOver;
            } else if (!options_.onePerKind && further_.size() < kMaxFurtherHands &&
                       AddsCoverage(label)) {
                further_.push_back(
                    Take(ShotKind::HandOver, label,
                         "hand-over-" + std::to_string(further_.size() + 2) + ".png"));
            }
            break;
        }
        case Screen::PickBonus:
            kind = v.picksLeft > 0 ? ShotKind::PickBonus : ShotKind::PickBonusDone;
            break;
        case Screen::OutOfCoins:
            kind = ShotKind::OutOfCoins;
            break;
        case Screen::FourWayChoice:
            if (v.picksLeft > 0)
                kind = ShotKind::FourWayChoice;
            break;
        case Screen::SpotPick:
            if (v.picksLeft > 0)
                kind = ShotKind::SpotPick;
            break;
        case Screen::SpotPickWide:
            if (v.picksLeft > 0)
                kind = ShotKind::SpotPickWide;
            break;
        case Screen::PlayAgain:
            kind = ShotKind::PlayAgain;
            break;
        case Screen::Popup:
            kind = ShotKind::Popup;
            break;
        case Screen::Rank:
            kind = ShotKind::Rank;
            break;
        case Screen::None:
            break;
    }
    if (kind && !Has(*kind)) {
        const std::string file = std::string(calibration::InfoOf(*kind).word) + ".png";
        shots_[static_cast<size_t>(*kind)] = Take(*kind, std::move(label), file);
    }
    return true;
}

bool Player::Do(Action action, int32_t index) {
    std::optional<table::Target> chosen;
    for (const table::Target& t : table::TargetsOf(View()))
        if (t.action == action && (index < 0 || t.index == index) &&
            (!chosen || t.index > chosen->index))
            chosen = t;
    if (!chosen) {
        error_ = "the table offers no target for action " +
                 std::to_string(static_cast<int>(action)) + " on screen " +
                 std::to_string(table::ScreenNumber(View().screen));
        return false;
    }
    if (!table::Perform(table_.GetGame(), *chosen)) {
        error_ = "the table refused action " + std::to_string(static_cast<int>(action)) +
                 " on screen " + std::to_string(table::ScreenNumber(View().screen));
        return false;
    }
    ++actions_;
    Tick(kActionMs);
    return true;
}

bool Player::Act() {
    const TableView& v = View();
    switch (v.screen) {
        case Screen::Welcome:
            return Do(Action::Start);
        case Screen::OutOfCoins:
            return Do(Action::BuyCoins);
        case Screen::Hand: {
            if (v.phase == HandPhase::Holding) {
                calibration::ShotLabel label;
                if (!HandLabel(&label))
                    return false;
                if (std::find(label.held.begin(), label.held.end(), true) == label.held.end())
                    return Do(Action::Hold, 0);
                if (!Has(ShotKind::HandDealt) && !label.refill) {
                    // Wait for the free coins, so that the dealt hand shows their button.
                    Tick(kRefillInterval);
                    return true;
                }
                return Do(Action::DealOrDraw);
            }
            // Once the dealt hand is shot, free coins are taken as soon as they show, so that
            // their button does not cover the bet buttons after the draw.
            if (Has(ShotKind::HandDealt)) {
                calibration::ShotLabel label;
                if (!HandLabel(&label))
                    return false;
                if (label.refill)
                    return Do(Action::FreeCoins);
            }
            const int32_t wanted = Has(ShotKind::HandDealt) ? kLaterBet : kDealtBet;
            if (v.bet < wanted)
                return Do(Action::RaiseBet);
            if (v.bet > wanted)
                return Do(Action::LowerBet);
            return Do(Action::DealOrDraw);
        }
        case Screen::PickBonus:
        case Screen::FourWayChoice:
        case Screen::SpotPick:
        case Screen::SpotPickWide:
            // The last spots first: the first ones stay covered for as long as can be.
            return v.picksLeft > 0 ? Do(Action::Pick) : Do(Action::Continue);
        case Screen::Popup:
            return Do(Action::Close);
        case Screen::PlayAgain:
            return Do(Action::PlayAgain);
        case Screen::Rank:
            return Do(Action::ConfirmRank);
        case Screen::None:
            break;
    }
    error_ = "the table shows no screen";
    return false;
}

ScriptResult Player::Run() {
    ScriptResult result;
    while (error_.empty()) {
        ReadLog();
        if (!ShootIfDue() || Done())
            break;
        if (actions_ >= kMaxActions) {
            std::string missing;
            for (const calibration::ShotKindInfo& k : calibration::ShotKinds())
                if (!Has(k.kind))
                    missing += (missing.empty() ? "" : ", ") + std::string(k.title);
            error_ = "after " + std::to_string(actions_) +
                     " actions the table had still not shown: " + missing;
            break;
        }
        Act();
    }
    result.error = error_;
    result.actions = actions_;
    result.hands = table_.GetGame().HandsPlayed();
    if (!error_.empty())
        return result;
    for (std::optional<GameShot>& s : shots_)
        result.shots.push_back(std::move(*s));
    for (GameShot& s : further_)
        result.shots.push_back(std::move(s));
    if (!options_.onePerKind && !Covered()) {
        std::string missing;
        for (int32_t r = 2; r <= 14; ++r)
            if (!ranks_.contains(r))
                missing += (missing.empty() ? "" : ", ") + std::string(RankName(r));
        for (int32_t s = 1; s <= 4; ++s)
            if (!suits_.contains(s))
                missing += (missing.empty() ? "" : ", ") + std::string(SuitName(s));
        result.notes.push_back("no hand shot shows " + missing +
                               ": their glyphs cannot be learnt from these shots");
    }
    return result;
}

}  // namespace

table::TableOptions ScriptTableOptions(const ScriptOptions& options) {
    table::TableOptions t;
    t.seed = options.seed;
    t.startCoins = 0;
    t.bonusPercent = 50;
    t.popupPercent = 25;
    t.handsPerSession = 7;
    t.handsPerRank = 5;
    t.refillInterval = kRefillInterval;
    t.lowCoinThreshold = kLowStakesAlways;
    t.variant = options.variant;
    t.startOnWelcome = true;
    t.style = options.style;
    return t;
}

ScriptResult PlayForShots(const ScriptOptions& options) {
    return Player(options).Run();
}

}  // namespace vw::tableshots
