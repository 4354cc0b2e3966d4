/*
 * Learns the pictures by which ranks, suits, bets and coins are read, and tests them against each
 * other. Samples are first cut from every labelled board shot into one list; each glyph set then
 * picks a few distinct exemplars from it, and last each sample is read using only the other shots.
 * Contradictions and misreadings become problems, while digits never seen are only noted as
 * missing. Samples point to their placed shots, and those addresses serve as the shots' identity
 * throughout.
 */
#include "calibration/exemplar_learner.h"

#include <map>
#include <set>
#include <string>
#include <utility>

#include "recognition/glyph_sets.h"
#include "recognition/learnt_reader.h"
#include "screen/probe_table.h"
#include "screen/reading_layout.h"

namespace vw::calibration {
namespace {

namespace layout = screen::layout;
using recognition::Exemplar;

// Two samples of a character further apart than this are both kept as exemplars.
constexpr double kDistinct = 0.03;
// At most this many exemplars a character.
constexpr size_t kMostExemplars = 4;

// Indexed by rank - 2, so 10 gives T and 14, the ace, gives A.
constexpr std::string_view kRanks = "23456789TJQKA";

// One labelled picture: a whole box or one glyph of a counter.
struct Sample {
    int32_t set = 0;
    const PlacedShot* shot = nullptr;
    std::string where;  // "dealt.png, card 2's rank"
    Exemplar picture;   // labelled with its character
};

// Ranks and suits are compared as whole boxes, the digits of the bet and coins as separate glyph
// masks. The choice of distance, of matcher and of how a gap is reported all hang on this.
bool WholeBox(int32_t set) {
    return set == recognition::kRankSet || set == recognition::kSuitSet;
}

double Distance(int32_t set, const Exemplar& a, const Exemplar& b) {
    return WholeBox(set) ? recognition::BoxDistance(a, b) : recognition::MaskDistance(a, b);
}

std::string Listed(const std::string& characters) {
    std::string out;
    for (const char c : characters) {
        if (!out.empty())
            out += ", ";
        out += c;
    }
    return out;
}

// Rounds to the nearest hundredth and pads it: 0.037 becomes 4 hundredths and prints as 0.04.
// Meant for values that are not negative.
std::string Hundredths(double v) {
    const int32_t h = static_cast<int32_t>(v * 100 + 0.5);
    return std::to_string(h / 100) + "." + (h % 100 < 10 ? "0" : "") + std::to_string(h % 100);
}

std::string RankName(char c) {
    switch (c) {
        case 'T':
            return "10";
        case 'J':
            return "jack";
        case 'Q':
            return "queen";
        case 'K':
            return "king";
        case 'A':
            return "ace";
        default:
            return std::string(1, c);
    }
}

std::string SuitName(char c) {
    static constexpr const char* kNames[] = {"clubs", "spades", "hearts", "diamonds"};
    // Suit characters run from '1' to '4', so '3' gives hearts; anything else would index outside
    // the array.
    return kNames[c - '1'];
}

std::string CharacterName(int32_t set, char c) {
    if (set == recognition::kRankSet)
        return RankName(c);
    if (set == recognition::kSuitSet)
        return SuitName(c);
    return std::string(1, c);
}

class Learner {
  public:
    Learner(const std::vector<PlacedShot>& shots, CalibratedSet& set, CalibrationReport& report)
        : shots_(shots), set_(set), report_(report) {}

    bool Run() {
        // All samples must be in the list before any set is learnt, since LearnSet keeps pointers
        // into it and a later push_back could move them.
        for (const PlacedShot& p : shots_)
            TakeSamples(p);
        if (samples_.empty()) {
            report_.problems.push_back(
                "no hand shot labels its cards, bet or coins: take shots of dealt hands");
            return false;
        }
        recognition::LearntGlyphs learnt;
        for (const recognition::GlyphSetInfo& info : recognition::kGlyphSets)
            LearnSet(info, &learnt);
        CheckOnOtherShots(learnt);
        // The glyphs are stored even when problems were found; Calibrate drops them again if it
        // falls back to exact colours.
        set_.learnt = std::move(learnt);
        // Judges the whole report, so a problem already in it when Run began would also count as
        // failure.
        return report_.Ok();
    }

  private:
    void Add(int32_t set, const PlacedShot& p, std::string where, Exemplar picture) {
        samples_.push_back(
            {set, &p, p.shot->label.file + ", " + std::move(where), std::move(picture)});
    }

    // A counter's glyphs, cut as the reader cuts them, one sample each when they are as many
    // as its label's digits.
    void AddCounter(int32_t set, const PlacedShot& p, const Rect& box, const std::string& what,
                    int32_t value) {
        const std::string text = std::to_string(value);
        std::vector<Exemplar> glyphs =
            recognition::CutByContrast(p.shot->picture.Crop(screen::Offset(box, p.origin)));
        // Glyphs are paired with digits by position, so a differing count leaves no way to tell
        // which is which. A bet labelled 125 that cuts into two glyphs gives a problem and no
        // samples.
        if (glyphs.size() != text.size()) {
            report_.problems.push_back(p.shot->label.file + ", " + what + ": it cuts into " +
                                       std::to_string(glyphs.size()) + " glyph(s), labelled " +
                                       text);
            return;
        }
        for (size_t i = 0; i < glyphs.size(); ++i) {
            glyphs[i].character = text[i];
            Add(set, p, what + "'s digit " + std::to_string(i + 1), std::move(glyphs[i]));
        }
    }

    void TakeSamples(const PlacedShot& p) {
        const ShotLabel& label = p.shot->label;
        if (!InfoOf(label.kind).board)
            return;
        // Cards are used only when the label lists all of them, because a card's place in the list
        // decides which box is cut.
        if (label.cards.size() == static_cast<size_t>(layout::kCardCount)) {
            for (int32_t i = 0; i < layout::kCardCount; ++i) {
                const LabelledCard& c = label.cards[static_cast<size_t>(i)];
                // Leaves out a card whose label lacks a valid rank or suit. It also keeps the
                // index into kRanks and the suit character within range.
                if (c.rank < 2 || c.rank > 14 || c.suit < 1 || c.suit > 4)
                    continue;
                const layout::CardBoxes boxes = layout::CardBoxesOf(i);
                const std::string card = "card " + std::to_string(i + 1) + "'s ";
                const Bitmap& shot = p.shot->picture;
                Add(recognition::kRankSet, p, card + "rank",
                    recognition::InkPicture(shot.Crop(screen::Offset(boxes.rank, p.origin)),
                                            kRanks[static_cast<size_t>(c.rank - 2)]));
                Add(recognition::kSuitSet, p, card + "suit",
                    recognition::InkPicture(shot.Crop(screen::Offset(boxes.suit, p.origin)),
                                            static_cast<char>('0' + c.suit)));
            }
        }
        if (label.bet)
            AddCounter(recognition::kBetSet, p, layout::kBetBox, "the bet", *label.bet);
        if (label.coins)
            AddCounter(recognition::kCoinSet, p, layout::kCoinBox, "the coins", *label.coins);
    }

    void LearnSet(const recognition::GlyphSetInfo& info, recognition::LearntGlyphs* learnt) {
        // The entry is made even when no sample belongs to the set, so its unseen characters can
        // still be recorded below.
        recognition::LearntGlyphSet& out = learnt->sets[info.id];
        // Counts shots rather than samples: a digit that appears twice in one shot still has no
        // second shot to be checked against.
        std::map<char, std::set<const PlacedShot*>> shotsOf;
        std::vector<const Sample*> seen;
        for (const Sample& s : samples_) {
            if (s.set != info.id)
                continue;
            shotsOf[s.picture.character].insert(s.shot);
            size_t kept = 0;
            bool alike = false;
            // Only exemplars of the same character matter here. One at distance 0.02 makes the
            // sample a repeat, while at 0.05 it is a new variant and is kept if there is room.
            for (const Exemplar& e : out.exemplars)
                if (e.character == s.picture.character) {
                    ++kept;
                    alike = alike || Distance(info.id, e, s.picture) <= kDistinct;
                }
            if (!alike && kept < kMostExemplars)
                out.exemplars.push_back(s.picture);
            // The same picture under two labels: a card still showing its back in a shot taken
            // while the cards were being turned, or a mislabelled card.
            for (const Sample* other : seen)
                if (other->picture.character != s.picture.character &&
                    Distance(info.id, other->picture, s.picture) <= kDistinct) {
                    report_.problems.push_back(
                        s.where + " looks the same as " + other->where + " but is labelled " +
                        CharacterName(info.id, s.picture.character) + ", not " +
                        CharacterName(info.id, other->picture.character) +
                        ": a card not yet turned, or a wrong label; take the shot again once "
                        "every card shows");
                    break;
                }
            // Every sample is remembered, also those not kept as exemplars, so a wrong label is
            // found even on a picture that repeats an earlier one.
            seen.push_back(&s);
        }
        std::string unseen, single;
        for (const char c : info.characters) {
            // A point is never reported as unseen.
            if (c == '.')
                continue;
            if (!shotsOf.contains(c))
                unseen += c;
            else if (shotsOf[c].size() == 1)
                single += c;
        }
        const std::string name(info.name);
        if (!single.empty())
            report_.notes.push_back(name + " " + Listed(single) +
                                    ": shown in one shot only, so checked only on that shot");
        if (unseen.empty())
            return;
        std::string named;
        for (const char c : unseen)
            named += (named.empty() ? "" : ", ") + CharacterName(info.id, c);
        // A missing rank or suit is a problem, and this wording is what UnshownCardsOnly looks
        // for. A missing digit is recorded as unknown instead and lets the set pass.
        if (WholeBox(info.id)) {
            report_.problems.push_back("no shot shows the " + name + " " + named +
                                       ": take hand shots in which they are dealt");
        } else {
            out.unknown = unseen;
            report_.missing.push_back("no shot shows the " + name + " " + named +
                                      ": they read as unknown until you add a hand shot whose " +
                                      (info.id == recognition::kBetSet ? "bet" : "coin balance") +
                                      " shows them");
        }
    }

    // Each sample read with the samples of the other shots alone, where another shot shows its
    // character.
    void CheckOnOtherShots(const recognition::LearntGlyphs& learnt) {
        // One reader for each shot, built from everything except that shot's own samples, so no
        // picture is ever matched against itself.
        std::map<const PlacedShot*, recognition::LearntReader> without;
        for (const PlacedShot& p : shots_) {
            recognition::LearntGlyphs others;
            // Carries over the unknown characters and creates every set, even one for which the
            // other shots have no samples.
            for (const auto& [id, set] : learnt.sets)
                others.sets[id].unknown = set.unknown;
            // Uses all samples of the other shots, not just the exemplars kept under the limit, so
            // this check may know more variants than the finished set.
            for (const Sample& s : samples_)
                if (s.shot != &p)
                    others.sets[s.set].exemplars.push_back(s.picture);
            without.emplace(&p, recognition::LearntReader(std::move(others)));
        }
        for (const Sample& s : samples_) {
            const recognition::LearntReader& reader = without.at(s.shot);
            const recognition::LearntGlyphSet* others = reader.glyphs().Find(s.set);
            if (others == nullptr)
                continue;
            bool shownElsewhere = false;
            for (const Exemplar& e : others->exemplars)
                shownElsewhere = shownElsewhere || e.character == s.picture.character;
            // With no other shot showing the character, a misreading would be certain and would
            // prove nothing; LearnSet has already noted it as shown in one shot only.
            if (!shownElsewhere)
                continue;
            const recognition::GlyphMatch m = WholeBox(s.set)
                                                  ? reader.Match(s.set, s.picture)
                                                  : recognition::MatchMask(*others, s.picture);
            // An unclear match, '?', also fails here, and the message then names the nearest
            // character instead.
            if (m.character == s.picture.character)
                continue;
            report_.problems.push_back(
                s.where + ": the other shots read it as " +
                (m.character == '?'
                     ? "nothing clear (nearest " + CharacterName(s.set, m.nearest) + ")"
                     : CharacterName(s.set, m.character)) +
                ", labelled " + CharacterName(s.set, s.picture.character) + " (distance " +
                Hundredths(m.distance) + ", next " + Hundredths(m.runnerUp) + ")");
        }
    }

    const std::vector<PlacedShot>& shots_;
    CalibratedSet& set_;
    CalibrationReport& report_;
    std::vector<Sample> samples_;
};

}  // namespace

bool LearnExemplars(const std::vector<PlacedShot>& shots, CalibratedSet* set,
                    CalibrationReport* report) {
    // The learner holds references to its arguments and lives only for this call.
    return Learner(shots, *set, *report).Run();
}

}  // namespace vw::calibration
