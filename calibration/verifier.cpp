/*
 * Checks a template set by letting the screen reader read each shot and comparing its answers with
 * the shot's label. VerifySet makes a private folder and runs one ShotVerifier per shot. The
 * verifier has the reader locate the screen, scores the anchors on the picture itself, and only
 * after a correct location goes on to probes, cards, counters and bonus collectors. In those later
 * checks the reader's answer decides, while the score and margin show how close it was. ReadShot
 * stands apart: it reads a picture at a known origin and returns a label.
 */
#include "calibration/verifier.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "calibration/field_reader.h"
#include "calibration/shot_desktop.h"
#include "calibration/template_score.h"
#include "desktop/anchors.h"
#include "platform/temp_folder.h"
#include "recognition/builtin_glyph_table.h"
#include "recognition/glyph_sets.h"
#include "recognition/glyph_table_loader.h"
#include "recognition/learnt_reader.h"
#include "screen/probe_table.h"
#include "screen/reading_layout.h"

namespace vw::calibration {
namespace {

namespace layout = screen::layout;
using engine::ScreenType;

// How far from its place the screen's own anchor is looked for, in pixels each way.
constexpr int32_t kAnchorSlack = 2;
// Around the game area, where no other screen's anchor may match: the reader's tracking
// square reaches this far past an anchor at the area's edge.
constexpr int32_t kAreaMargin = 25;
// An anchor that must not show is scored up to this many times its tolerance; beyond that it
// is only known to differ by more.
constexpr int32_t kAbsentCeiling = 2;
// Fits of a play-again anchor looked at for its colour checks.
constexpr size_t kMostAnchorFits = 64;
// Inclusive offsets from the game area's top-left corner, so the area is 800 by 600 pixels.
constexpr int32_t kGameAreaRight = 799;
constexpr int32_t kGameAreaBottom = 599;

std::string ScreenName(ScreenType s) {
    switch (s) {
        case ScreenType::Welcome:
            return "welcome screen";
        case ScreenType::PickBonus:
            return "pick bonus";
        case ScreenType::OutOfCoins:
            return "out-of-coins screen";
        case ScreenType::FourWayChoice:
            return "four-way choice";
        case ScreenType::SpotPick:
            return "spot bonus";
        case ScreenType::SpotPickWide:
            return "wide spot bonus";
        case ScreenType::Hand:
            return "hand screen";
        case ScreenType::PlayAgain:
            return "session-over screen";
        case ScreenType::Popup:
            return "message pop-up";
        case ScreenType::Rank:
            return "rank screen";
        case ScreenType::None:
            break;
    }
    return "no screen";
}

std::string PointText(Point p) {
    return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")";
}

std::string IdsText(const std::vector<int32_t>& ids) {
    std::string s = ids.size() == 1 ? "template " : "templates ";
    for (size_t i = 0; i < ids.size(); ++i)
        s += (i > 0 ? ", " : "") + std::to_string(ids[i]);
    return s;
}

std::string RankText(int32_t rank) {
    static constexpr std::string_view kRanks = "23456789TJQKA";
    // Rank 11 is index 9, which is J; a rank outside 2 to 14, such as 0, reads as nothing.
    return rank >= 2 && rank <= 14 ? std::string(1, kRanks[static_cast<size_t>(rank - 2)])
                                   : "nothing";
}

std::string SuitText(int32_t suit) {
    static constexpr const char* kSuits[] = {"clubs", "spades", "hearts", "diamonds"};
    // Suits count from 1, so suit 3 is index 2, hearts.
    return suit >= 1 && suit <= 4 ? kSuits[suit - 1] : "nothing";
}

// What a kind of shot must show (true) or must not show (false), by signature position.
struct ProbeExpectation {
    int32_t pos;
    bool shows;
};

// A label flag turns into a presence or an absence check: with refill false, the free-coins button
// must not be found. Kinds without probes get an empty list and are judged by their anchors, plus
// a collector for the two spot bonuses.
std::vector<ProbeExpectation> ExpectedProbes(const ShotLabel& label) {
    using K = ShotKind;
    switch (label.kind) {
        case K::Welcome:
            return {{engine::kWelcomeButton, true}};
        // The dealt and the finished hand expect opposite answers for the draw button, the deal
        // button and the hold marker. A shot labelled as the wrong one of the two passes the
        // screen check, since both are the hand screen, and is caught by these probes.
        case K::HandDealt:
            return {{engine::kDrawButton, true},
                    {engine::kHoldMarker, true},
                    {engine::kDealButton, false},
                    {engine::kRefillButton, label.refill},
                    {engine::kLowStakesSign, label.lowStakes}};
        case K::HandOver:
            // The free-coins button covers the lower-bet button's bottom while it shows.
            return {{engine::kDealButton, true},
                    {engine::kDrawButton, false},
                    {engine::kHoldMarker, false},
                    {engine::kRaiseBetButton, true},
                    {engine::kLowerBetButton, !label.refill},
                    {engine::kRefillButton, label.refill},
                    {engine::kLowStakesSign, label.lowStakes}};
        case K::PickBonus:
            return {{engine::kPickMarker, true}};
        case K::PickBonusDone:
            return {{engine::kContinueButton, true}, {engine::kPickMarker, false}};
        case K::OutOfCoins:
            return {{engine::kBuyButton, true}, {engine::kFreeCoinsButton, true}};
        case K::PlayAgain:
            return {{engine::kPlayAgainButton, true}};
        case K::Popup:
            return {{engine::kPopupButton, true}};
        case K::Rank:
            return {{engine::kRankButton, true}};
        case K::FourWayChoice:
        case K::SpotPick:
        case K::SpotPickWide:
            break;
    }
    return {};
}

// Maps a signature position to the reader's own probe for it, so the check gets the reader's
// answer and not a second opinion. A position that ExpectedProbes uses needs a case here.
char RunProbe(screen::GameScreen& s, int32_t pos) {
    switch (pos) {
        case engine::kPopupButton:
            return s.ProbePos0();
        case engine::kWelcomeButton:
            return s.ProbePos1();
        case engine::kRefillButton:
            return s.ProbePos2();
        case engine::kContinueButton:
            return s.ProbePos3();
        case engine::kBuyButton:
            return s.ProbePos4();
        case engine::kLowStakesSign:
            return s.ProbePos5();
        case engine::kLowerBetButton:
            return s.ProbePos6();
        case engine::kRaiseBetButton:
            return s.ProbePos7();
        case engine::kFreeCoinsButton:
            return s.ProbePos8();
        case engine::kDealButton:
            return s.ProbePos13();
        case engine::kRankButton:
            return s.ProbePos15();
        case engine::kPlayAgainButton:
            return s.ProbePos16();
        case engine::kDrawButton:
            return s.ProbePos18();
        case engine::kHoldMarker:
            return s.ProbePos19();
        case engine::kPickMarker:
            return s.ProbePos24();
        default:
            // A position without a case counts as not found, since CheckProbe takes only 'X' as a
            // hit.
            return '.';
    }
}

// A collector of the bonus screens: what it looks for and how the model keeps what it finds.
struct Collector {
    const char* name;
    const layout::CollectorSpec* spec;
};

// For a kind with no collector the result is empty and Run skips that step. The spec pointers must
// be the layout constants themselves, because CheckCollector tells the collectors apart by
// address.
std::optional<Collector> CollectorOf(ShotKind kind) {
    switch (kind) {
        case ShotKind::PickBonus:
            return Collector{"pick items", &layout::kScreen2Collector};
        case ShotKind::SpotPick:
            return Collector{"spots", &layout::kScreen5Collector};
        case ShotKind::SpotPickWide:
            return Collector{"wide spots", &layout::kScreen6Collector};
        default:
            return std::nullopt;
    }
}

const recognition::GlyphTable& BuiltInGlyphs() {
    // Parsed once, on first use, and shared by reference afterwards; text that does not parse
    // leaves a default-constructed table.
    static const recognition::GlyphTable table = [] {
        recognition::GlyphTableResult r =
            recognition::ParseCompleteGlyphTable(recognition::BuiltinGlyphTableText());
        return r.table ? std::move(*r.table) : recognition::GlyphTable();
    }();
    return table;
}

// Every check of one shot.
class ShotVerifier {
  public:
    // The placed shot, the set and the report are kept by reference and must outlive the verifier,
    // and placed.shot must not be null. The set's own glyph table is used when it has one, the
    // built-in table otherwise.
    ShotVerifier(const PlacedShot& placed, const CalibratedSet& set,
                 const std::filesystem::path& rankFile, CalibrationReport& report)
        : placed_(placed),
          label_(placed.shot->label),
          picture_(placed.shot->picture),
          set_(set),
          glyphs_(set.glyphs ? *set.glyphs : BuiltInGlyphs()),
          report_(report),
          desktop_(placed.shot->picture, set, rankFile),
          windowOrigin_(ToWindow(placed.origin)) {}

    void Run() {
        // This has to come first: it makes the reader locate the game, and the later checks use
        // the same reader, including the colour checks of the play-again anchors.
        const bool located = CheckScreen();
        CheckOwnAnchor();
        CheckOtherAnchors();
        // The anchor checks run even without a location, since they score the picture itself and
        // can show why locating failed. What follows relies on the reader's screen and origin, so
        // with a wrong location it would only add misleading failures.
        if (!located)
            return;
        for (const ProbeExpectation& e : ExpectedProbes(label_))
            CheckProbe(e);
        if (InfoOf(label_.kind).board)
            CheckBoard();
        if (const std::optional<Collector> c = CollectorOf(label_.kind))
            CheckCollector(*c);
    }

  private:
    screen::GameScreen& Screen() { return desktop_.Screen(); }
    ScreenType Expected() const { return InfoOf(label_.kind).screen; }
    // A place relative to the game origin, in the shot's pixels and in the window's.
    Rect InShot(const Rect& r) const { return screen::Offset(r, placed_.origin); }
    Rect InWindow(const Rect& r) const { return screen::Offset(r, windowOrigin_); }
    // The window's content starts at kContentStart, showing the shot's pixel (0, 0).
    static Point ToWindow(Point inShot) {
        // If the content started at (8, 30), shot pixel (100, 50) would be window pixel (108, 80).
        return {inShot.x + ShotDesktop::kContentStart.x, inShot.y + ShotDesktop::kContentStart.y};
    }

    void Add(ElementCheck c) {
        c.shot = label_.file;
        // A failed check is reported twice: among the checks, like every result, and as a line of
        // text among the problems. The text is built first because the check is moved away below.
        if (!c.passed)
            report_.problems.push_back(c.shot + ": " + c.element +
                                       (c.detail.empty() ? "" : ": " + c.detail));
        report_.checks.push_back(std::move(c));
    }

    // The best fit of any of the set's templates among `ids` in a region of the shot.
    TemplateFit BestOf(const std::vector<int32_t>& ids, const Rect& region) const {
        TemplateFit best;
        for (const int32_t id : ids) {
            const auto it = set_.templates.find(id);
            if (it == set_.templates.end())
                continue;
            const TemplateFit fit = BestFit(picture_, it->second, region);
            // Strictly smaller, so among equal fits the earlier id stays. Ids the set lacks are
            // passed over, and if none is left the difference stays kNoFit.
            if (fit.difference < best.difference)
                best = fit;
        }
        return best;
    }

    // A template element that must show (or must not), as the reader answered.
    void AddTemplateCheck(std::string element, int32_t difference, int32_t tolerance,
                          bool shouldShow, bool found) {
        ElementCheck c;
        c.element = std::move(element);
        c.score = difference;
        c.limit = tolerance;
        // At 0 or more the score lies on the right side of the tolerance. With tolerance 20, a
        // wanted template that differs by 12 has margin 8; an unwanted one that differs by 21 has
        // margin 0, as 21 is the smallest difference that is no match.
        c.margin = shouldShow ? tolerance - difference : difference - tolerance - 1;
        // The reader's answer decides, not the score, so a check can fail with a good margin; the
        // last detail text below is for that case.
        c.passed = found == shouldShow;
        if (!c.passed) {
            if (!shouldShow)
                c.detail =
                    "found where it must not show (differs by " + std::to_string(difference) + ")";
            else if (difference == kNoFit)
                c.detail = "the set has no such template";
            else if (difference > tolerance)
                c.detail = "not found: the best place differs by " + std::to_string(difference) +
                           ", more than " + std::to_string(tolerance);
            else
                c.detail = "not found by the reader although the template fits";
        }
        Add(std::move(c));
    }

    bool CheckScreen() {
        const bool found = desktop_.Locate();
        // Read even after a failed search, but it enters the score and the text only when a screen
        // was found.
        const Point at{Screen().originX(), Screen().originY()};
        ElementCheck c;
        c.element = "screen";
        // Three things must hold: a screen was found, it is the one this kind shows, and its
        // origin is exact to the pixel.
        c.passed = found && Screen().screenType() == Expected() && at == windowOrigin_;
        // The larger of the x and y errors: an origin at (103, 52) where (100, 50) was expected
        // scores 3.
        c.score = found
                      ? std::max(std::abs(at.x - windowOrigin_.x), std::abs(at.y - windowOrigin_.y))
                      : 0;
        c.margin = c.passed ? 0 : -1;
        if (!found)
            c.detail = "no screen found in " + std::to_string(kMaxLocationSteps) +
                       " location steps; the " + ScreenName(Expected()) + " was expected at " +
                       PointText(windowOrigin_);
        else if (!c.passed)
            c.detail = "found the " + ScreenName(Screen().screenType()) + " at " + PointText(at) +
                       ", expected the " + ScreenName(Expected()) + " at " +
                       PointText(windowOrigin_);
        // Saved now because c is moved into the report next.
        const bool passed = c.passed;
        Add(std::move(c));
        return passed;
    }

    // The screen's own anchor where it belongs: the first of its templates (in the reader's
    // order) that fits there, else the one that comes closest.
    void CheckOwnAnchor() {
        // The id and fit of the template chosen so far; tolerance always belongs to this same
        // choice, because each anchor spec brings its own.
        std::optional<std::pair<int32_t, TemplateFit>> best;
        int32_t tolerance = 0;
        for (const desktop::AnchorSpec& a : desktop::kAnchors) {
            if (a.screenType != Expected())
                continue;
            for (int32_t i = 0; i < a.templateCount; ++i) {
                const auto it = set_.templates.find(a.templates[static_cast<size_t>(i)]);
                if (it == set_.templates.end())
                    continue;
                const Bitmap& t = it->second;
                // The origin is where the anchor's centre lies, so going back by half the size
                // gives its corner.
                const Point corner{placed_.origin.x - t.Width() / 2,
                                   placed_.origin.y - t.Height() / 2};
                // Edges are inclusive, hence the -1. A template 21 wide with origin x 400 has its
                // corner at 390 and is searched from 388 to 412, which leaves five placements
                // across.
                const Rect near{corner.x - kAnchorSlack, corner.y - kAnchorSlack,
                                corner.x + t.Width() - 1 + kAnchorSlack,
                                corner.y + t.Height() - 1 + kAnchorSlack};
                const TemplateFit fit = BestFit(picture_, t, near);
                const bool fits = fit.difference <= a.tolerance;
                const bool bestFits = best && best->second.difference <= tolerance;
                // Once the choice is within its tolerance nothing replaces it, so among fitting
                // templates the reader's order decides. Until then a template that fits takes
                // over, and so does one that merely comes closer.
                if (!best || (fits && !bestFits) ||
                    (!bestFits && fit.difference < best->second.difference)) {
                    best = {it->first, fit};
                    tolerance = a.tolerance;
                }
            }
        }
        // Reached when the set holds none of this screen's anchor templates, so there is no fit to
        // score.
        if (!best) {
            ElementCheck c;
            c.element = "anchor";
            c.score = kNoFit;
            c.margin = -1;
            c.detail = "the set has no anchor of the " + ScreenName(Expected());
            Add(std::move(c));
            return;
        }
        const int32_t difference = best->second.difference;
        // The reader gives no answer for a single anchor here, so whether it was found is worked
        // out from the difference, and the result agrees with the margin.
        AddTemplateCheck("anchor " + std::to_string(best->first), difference, tolerance, true,
                         difference <= tolerance);
    }

    // No anchor of another screen matches anywhere in the game area or just around it: the
    // reader, searching part of the window at a time, would take the game for that screen.
    void CheckOtherAnchors() {
        const Point corner = placed_.gameCorner;
        // For a game corner at (100, 50) this spans 75 to 924 across and 25 to 674 down; the
        // search clips it to the shot.
        const Rect area{corner.x - kAreaMargin, corner.y - kAreaMargin,
                        corner.x + kGameAreaRight + kAreaMargin,
                        corner.y + kGameAreaBottom + kAreaMargin};
        for (const desktop::AnchorSpec& a : desktop::kAnchors) {
            if (a.screenType == Expected())
                continue;
            for (int32_t i = 0; i < a.templateCount; ++i) {
                const int32_t id = a.templates[static_cast<size_t>(i)];
                const auto it = set_.templates.find(id);
                if (it == set_.templates.end())
                    continue;
                // The low ceiling keeps this large search cheap. With tolerance 30 the ceiling is
                // 60, and an anchor that differs by more everywhere comes back as 61, a margin of
                // 30.
                const TemplateFit fit =
                    BestFit(picture_, it->second, area, kAbsentCeiling * a.tolerance);
                bool matches = fit.difference <= a.tolerance;
                // The play-again anchors count only where the screen's colour checks pass.
                if (matches && a.playAgainChecks) {
                    // The best fit alone does not settle it: another fit within the tolerance may
                    // be the one that passes the colour checks, so up to kMostAnchorFits of them
                    // are tried. The colour checks look at the reader's window, hence ToWindow.
                    matches = false;
                    for (const Point p :
                         FitsWithin(picture_, it->second, area, a.tolerance, kMostAnchorFits))
                        matches |= desktop::PassesPlayAgainChecks(
                            Screen().matcher(), Screen().gameWindow(), ToWindow(p));
                }
                std::string element = "anchor " + std::to_string(id) + " of the " +
                                      ScreenName(a.screenType) + " absent";
                ElementCheck c;
                c.element = std::move(element);
                c.score = fit.difference;
                c.limit = a.tolerance;
                // A match gives a negative margin: difference 10 at tolerance 30 is -21. The lower
                // bound of 0 serves play-again anchors that fit but fail the colour checks, which
                // would otherwise pass with a negative margin.
                c.margin = matches ? fit.difference - a.tolerance - 1
                                   : std::max(0, fit.difference - a.tolerance - 1);
                c.passed = !matches;
                if (matches)
                    c.detail = "it matches at " + PointText(fit.centre) + " (differs by " +
                               std::to_string(fit.difference) + ")";
                Add(std::move(c));
            }
        }
    }

    void CheckProbe(const ProbeExpectation& e) {
        // Each position in ExpectedProbes needs an entry in the probe table, because the spec is
        // read right away.
        const screen::ProbeSpec* spec = screen::FindProbe(e.pos);
        std::vector<int32_t> ids(spec->templates.begin(),
                                 spec->templates.begin() + spec->templateCount);
        // The score comes from the shot's picture and the answer from the reader, so the report
        // can tell a template that fits badly from one that fits but is not found.
        const TemplateFit fit = BestOf(ids, InShot(spec->place));
        const bool found = RunProbe(Screen(), e.pos) == 'X';
        AddTemplateCheck("probe " + std::to_string(e.pos) + " (" + IdsText(ids) + ")" +
                             (e.shows ? "" : " absent"),
                         fit.difference, spec->tolerance, e.shows, found);
    }

    void CheckBoard() {
        screen::GameScreen& s = Screen();
        // Fills the model's handCards, which the card checks below read, so it must run before
        // them.
        s.ReadHand();
        const std::vector<engine::card>& hand = desktop_.Model().handCards;
        // Ranks and suits are compared only when the label and the reader both have all the cards,
        // which keeps both lists in range for index n. Hold marks are checked for every card
        // position regardless.
        const bool cards = label_.cards.size() == static_cast<size_t>(layout::kCardCount) &&
                           hand.size() == label_.cards.size();
        for (int32_t i = 0; i < layout::kCardCount; ++i) {
            const size_t n = static_cast<size_t>(i);
            const layout::CardBoxes boxes = layout::CardBoxesOf(i);
            const std::string card = "card " + std::to_string(i + 1);
            if (cards) {
                AddFieldCheck(card + " rank", FieldKind::Rank, boxes.rank, hand[n].rank,
                              label_.cards[n].rank, RankText);
                AddFieldCheck(card + " suit", FieldKind::Suit, boxes.suit, hand[n].suit,
                              label_.cards[n].suit, SuitText);
            }
            // A card the reader did not return counts as not held.
            const bool held = n < hand.size() && hand[n].held;
            const TemplateFit fit = BestOf({layout::kHeldMarkTemplate}, InShot(boxes.held));
            AddTemplateCheck(card + " hold mark" + (label_.held[n] ? "" : " absent"),
                             fit.difference, layout::kHeldMarkTolerance, label_.held[n], held);
        }
        // std::to_string is overloaded and cannot be deduced as the Text parameter, so this lambda
        // picks the int32_t form.
        const auto number = [](int32_t v) { return std::to_string(v); };
        // A counter the user left out of the label is not checked. ReadBet takes its box in window
        // pixels, while AddFieldCheck moves the same box into shot pixels for scoring.
        if (label_.bet)
            AddFieldCheck("bet", FieldKind::Bet, layout::kBetBox,
                          s.ReadBet(InWindow(layout::kBetBox)), *label_.bet, number);
        if (label_.coins)
            AddFieldCheck("coins", FieldKind::Coins, layout::kCoinBox, s.ReadCoins(), *label_.coins,
                          number);
    }

    // A text field at `box` (relative to the origin): `read` is what the reader read, the
    // score how sure the set's glyphs are of it.
    template <typename Text>
    void AddFieldCheck(std::string element, FieldKind kind, const Rect& box, int32_t read,
                       int32_t labelled, Text text) {
        // Learnt glyphs are used when they cover this field's set, the glyph table otherwise.
        // Their scores run opposite ways: a learnt distance should stay below its limit, a table
        // score should reach its threshold. In both cases a larger margin is better.
        const int32_t set = GlyphSetOf(kind);
        ElementCheck c;
        c.element = std::move(element);
        if (set_.learnt && set_.learnt->Find(set) != nullptr) {
            const LearntSureness sure = LearntSurenessOf(*set_.learnt, set, kind, InShot(box));
            c.score = sure.score;
            c.limit = sure.limit;
            c.margin = sure.margin;
        } else {
            const FieldRead sure = ReadField(picture_, InShot(box), kind, glyphs_,
                                             recognition::FieldColoursIn(&set_.colours, set));
            const recognition::GlyphSet* glyphSet = glyphs_.FindSet(set);
            c.score = sure.score;
            // A table without this glyph set has no threshold to offer, so the limit is 0.
            c.limit = glyphSet != nullptr ? glyphSet->threshold : 0;
            c.margin = c.score - c.limit;
        }
        // What the reader read is compared with the label; score and margin only inform, so a
        // correct reading passes even with a poor margin.
        c.passed = read == labelled;
        if (!c.passed)
            c.detail = "read " + text(read) + ", labelled " + text(labelled);
        Add(std::move(c));
    }

    // How sure learnt glyphs are of a field, in hundredths of distance: the weakest glyph's
    // distance against the limit, the margin the lesser of the room below the limit and the
    // room by which it beats the next character beyond the margin asked for.
    struct LearntSureness {
        int32_t score = 0, limit = 0, margin = 0;
    };
    LearntSureness LearntSurenessOf(const recognition::LearntGlyphs& learnt, int32_t set,
                                    FieldKind kind, const Rect& box) const {
        // The caller has already found this set, so Find does not return null here.
        const recognition::LearntGlyphSet& glyphs = *learnt.Find(set);
        const Bitmap picture = picture_.Crop(box);
        std::vector<recognition::GlyphMatch> matches;
        double limit = recognition::kGlyphLimit, margin = recognition::kGlyphMargin;
        // A rank or suit box is matched whole, with limits of its own. A counter is cut into
        // glyphs by contrast and each glyph is matched alone.
        if (kind == FieldKind::Rank || kind == FieldKind::Suit) {
            matches.push_back(recognition::MatchBox(glyphs, picture));
            limit = recognition::kBoxLimit;
            margin = recognition::kBoxMargin;
        } else {
            for (const recognition::Exemplar& g : recognition::CutByContrast(picture))
                matches.push_back(recognition::MatchMask(glyphs, g));
        }
        // Rounds a distance to the nearest hundredth: 0.237 becomes 24.
        const auto hundredths = [](double v) { return static_cast<int32_t>(v * 100 + 0.5); };
        LearntSureness sure;
        sure.limit = hundredths(limit);
        // With no glyph cut there is nothing to be sure of, hence -1. Otherwise the margin starts
        // at the limit, the room a distance of 0 would leave, and each glyph can only lower it.
        sure.margin = matches.empty() ? -1 : sure.limit;
        for (const recognition::GlyphMatch& m : matches) {
            sure.score = std::max(sure.score, hundredths(m.distance));
            // If the limit were 0.50 and the margin asked for 0.10, a distance of 0.20 with the
            // runner-up at 0.45 would leave 30 below the limit and 15 over the runner-up, so the
            // margin would be at most 15. One weak glyph thus sets the result for the whole field.
            sure.margin = std::min({sure.margin, hundredths(limit - m.distance),
                                    hundredths(m.runnerUp - m.distance - margin)});
        }
        return sure;
    }

    void CheckCollector(const Collector& collector) {
        const layout::CollectorSpec& spec = *collector.spec;
        std::vector<int32_t> ids(spec.templates.begin(),
                                 spec.templates.begin() + spec.templateCount);
        screen::GameScreen& s = Screen();
        const std::vector<Point>* points = nullptr;
        // Each collector fills its own list in the model, so the call must come before the list is
        // read; points only refers to that list and copies nothing.
        if (collector.spec == &layout::kScreen2Collector) {
            s.CollectScreen2Points();
            points = &desktop_.Model().screen2Points;
        } else if (collector.spec == &layout::kScreen5Collector) {
            s.CollectScreen5Points();
            points = &desktop_.Model().screen5Points;
        } else {
            s.CollectScreen6Points();
            points = &desktop_.Model().screen6Points;
        }
        // The check passes when the reader kept at least one point; the number of points is not
        // compared with anything. The score is the best single fit in the collector's region.
        const TemplateFit fit = BestOf(ids, InShot(spec.region));
        AddTemplateCheck(std::string(collector.name) + " (" + IdsText(ids) + ")", fit.difference,
                         spec.tolerance, true, !points->empty());
    }

    const PlacedShot& placed_;
    const ShotLabel& label_;
    const Bitmap& picture_;
    const CalibratedSet& set_;
    const recognition::GlyphTable& glyphs_;
    CalibrationReport& report_;
    // Each verifier has its own reader, so the location and the model of one shot do not carry
    // over to the next.
    ShotDesktop desktop_;
    Point windowOrigin_;  // the game origin in window coordinates
};

}  // namespace

void VerifySet(const std::vector<PlacedShot>& shots, const CalibratedSet& set,
               CalibrationReport* report) {
    // The reader keeps its rank picture in a private folder, never the program's own file.
    const platform::TempFolder scratch("velloway-verify");
    // Without the folder no shot is checked, and the report gets the reason as a problem.
    if (scratch.path().empty()) {
        report->problems.push_back(
            "the shots cannot be read back: no private folder for the "
            "reader could be made: " +
            scratch.error());
        return;
    }
    // The shots run one after another and share one rank file path, so scratch must stay alive
    // until the loop ends.
    for (const PlacedShot& p : shots)
        ShotVerifier(p, set, scratch.path() / "rank.bmp", *report).Run();
}

// Works straight on the picture without locating anything, so origin must already be right: every
// box is offset by it. For kinds other than the hand screen only the kind is filled in. The file
// name, the two sign flags and the line keep their defaults for every kind.
ShotLabel ReadShot(const Bitmap& picture, Point origin, ShotKind kind, const CalibratedSet& set) {
    ShotLabel label;
    label.kind = kind;
    if (!InfoOf(kind).board)
        return label;
    const recognition::GlyphTable& glyphs = set.glyphs ? *set.glyphs : BuiltInGlyphs();
    // Makes the same choice as AddFieldCheck: learnt glyphs when they cover the field, else the
    // glyph table with the set's colours.
    const auto read = [&](FieldKind k, const Rect& box) {
        const Rect at = screen::Offset(box, origin);
        if (set.learnt && set.learnt->Find(GlyphSetOf(k)) != nullptr)
            return ReadLearntField(picture, at, k, *set.learnt);
        return ReadField(picture, at, k, glyphs,
                         recognition::FieldColoursIn(&set.colours, GlyphSetOf(k)));
    };
    // Without a hold-mark template in the set, every card is reported as not held.
    const auto mark = set.templates.find(layout::kHeldMarkTemplate);
    for (int32_t i = 0; i < layout::kCardCount; ++i) {
        const layout::CardBoxes boxes = layout::CardBoxesOf(i);
        // A card is added for each position whatever was read there, so cards and held stay in
        // step by index.
        label.cards.push_back(
            {read(FieldKind::Rank, boxes.rank).value, read(FieldKind::Suit, boxes.suit).value});
        label.held[static_cast<size_t>(i)] =
            mark != set.templates.end() &&
            BestFit(picture, mark->second, screen::Offset(boxes.held, origin)).difference <=
                layout::kHeldMarkTolerance;
    }
    // A counter is read when it shows at least one digit.
    const auto number = [&](FieldKind k, const Rect& box) -> std::optional<int32_t> {
        // The text decides, not the value: a counter showing 0 has a digit and is kept, while a
        // text without digits leaves the field unset.
        const FieldRead r = read(k, box);
        if (r.text.find_first_of("0123456789") == std::string::npos)
            return std::nullopt;
        return r.value;
    };
    label.bet = number(FieldKind::Bet, layout::kBetBox);
    label.coins = number(FieldKind::Coins, layout::kCoinBox);
    return label;
}

}  // namespace vw::calibration
