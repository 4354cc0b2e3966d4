#include "calibration/glyph_learner.h"

#include <map>
#include <set>
#include <string>
#include <utility>

#include "calibration/colour_learner.h"
#include "calibration/field_reader.h"
#include "calibration/glyph_table_builder.h"
#include "image/pixel_ops.h"
#include "recognition/field_colours_file.h"
#include "recognition/glyph_code.h"
#include "recognition/glyph_cutter.h"
#include "recognition/glyph_sets.h"
#include "screen/probe_table.h"
#include "screen/reading_layout.h"

namespace vw::calibration {
namespace {

namespace layout = screen::layout;
using recognition::GlyphSetInfo;

constexpr int32_t kTen = 10;

// One labelled field of a hand shot.
struct Field {
    const PlacedShot* shot = nullptr;
    std::string where;  // "dealt.png, card 2's rank"
    FieldKind kind = FieldKind::Rank;
    size_t group = 0;  // the ink it is drawn in: 0 black-suited cards and the counters, 1 red
    std::string text;  // the label, one character per glyph
    Rect box;          // in the shot's pixels
    Bitmap picture;    // the box as the reader captures it
};

char RankCharacter(int32_t rank) {
    static constexpr std::string_view kRanks = "23456789TJQKA";
    return kRanks[static_cast<size_t>(rank - 2)];
}

bool IsRedSuit(int32_t suit) {
    return suit == 3 || suit == 4;
}

Field MakeField(const PlacedShot& p, FieldKind kind, const Rect& relative, std::string where,
                std::string text, size_t group) {
    Field f;
    f.shot = &p;
    f.kind = kind;
    f.group = group;
    f.where = p.shot->label.file + ", " + std::move(where);
    f.text = std::move(text);
    f.box = screen::Offset(relative, p.origin);
    f.picture = p.shot->picture.Crop(f.box);
    return f;
}

// Every labelled field of the hand shots, in shot order, cards left to right.
std::vector<Field> LabelledFields(const std::vector<PlacedShot>& shots) {
    std::vector<Field> fields;
    for (const PlacedShot& p : shots) {
        const ShotLabel& label = p.shot->label;
        if (!InfoOf(label.kind).board)
            continue;
        if (label.cards.size() == static_cast<size_t>(layout::kCardCount)) {
            for (int32_t i = 0; i < layout::kCardCount; ++i) {
                const LabelledCard& c = label.cards[static_cast<size_t>(i)];
                if (c.rank < 2 || c.rank > 14 || c.suit < 1 || c.suit > 4)
                    continue;
                const layout::CardBoxes boxes = layout::CardBoxesOf(i);
                const std::string card = "card " + std::to_string(i + 1) + "'s ";
                const size_t group = IsRedSuit(c.suit) ? 1 : 0;
                fields.push_back(MakeField(p, FieldKind::Rank, boxes.rank, card + "rank",
                                           std::string(1, RankCharacter(c.rank)), group));
                fields.push_back(MakeField(p, FieldKind::Suit, boxes.suit, card + "suit",
                                           std::to_string(c.suit), group));
            }
        }
        if (label.bet)
            fields.push_back(MakeField(p, FieldKind::Bet, layout::kBetBox, "the bet",
                                       std::to_string(*label.bet), 0));
        if (label.coins)
            fields.push_back(MakeField(p, FieldKind::Coins, layout::kCoinBox, "the coins",
                                       std::to_string(*label.coins), 0));
    }
    return fields;
}

// What the labels of a set never show, as "5, 9"; empty when they show every character. The
// bet's '.' is no digit a label can give.
std::string Unlabelled(const GlyphSetInfo& info, const std::set<char>& seen) {
    std::string out;
    for (const char c : info.characters) {
        if (c == '.' || seen.contains(c))
            continue;
        if (!out.empty())
            out += ", ";
        out += c;
    }
    return out;
}

// The columns of a field's glyph `index` (from 0) in one ink, with the blank column on either
// side, found as the reader's cutter finds them; every row of the field is kept, so the cutter
// cuts the same glyph out of it again.
Bitmap GlyphColumns(const Bitmap& field, Colour ink, const recognition::FieldColours& colours,
                    size_t index) {
    Bitmap twoColour;
    image::ThresholdTwoColours(field, ink, colours.background, colours.tolerance, &twoColour);
    int32_t start = -1, end = 0;
    for (size_t i = 0; i <= index; ++i) {
        start = recognition::FindGlyphStart(twoColour, ink, end);
        end = recognition::FindGlyphEnd(twoColour, ink, start + 1);
    }
    return field.Crop({start, 0, end, field.Height() - 1});
}

class Learner {
  public:
    Learner(const std::vector<PlacedShot>& shots, CalibratedSet* set, CalibrationReport* report)
        : fields_(LabelledFields(shots)), set_(*set), report_(*report) {}

    bool Run(const recognition::GlyphTable& base) {
        set_.colours = recognition::FixedFieldColours();
        for (const GlyphSetInfo& info : recognition::kGlyphSets)
            LearnSet(info);
        return BuildTable(base) && CheckTens(base);
    }

  private:
    // The table of every picture learnt so far into the set; false with the problem reported.
    bool BuildTable(const recognition::GlyphTable& base) {
        BuildReport built;
        std::optional<recognition::GlyphTable> table =
            BuildGlyphTable(pictures_, &base, set_.colours, &built);
        if (!table) {
            report_.problems.push_back("the glyph table could not be built: " + built.error);
            return false;
        }
        set_.glyphs = std::move(table);
        return true;
    }

    void LearnSet(const GlyphSetInfo& info) {
        std::vector<const Field*> fields;
        std::vector<std::vector<Bitmap>> groups(2);
        for (const Field& f : fields_)
            if (GlyphSetOf(f.kind) == info.id) {
                fields.push_back(&f);
                groups[f.group].push_back(f.picture);
            }
        if (fields.empty()) {
            report_.missing.push_back("no hand shot labels the " + std::string(info.name) +
                                      ": they are read with the built-in glyphs and colours");
            return;
        }
        const LearntColours learnt = LearnFieldColours(groups);
        if (!learnt.colours) {
            report_.problems.push_back("the colours of the " + std::string(info.name) +
                                       " cannot be learnt: " + learnt.problem);
            return;
        }
        const recognition::FieldColours& colours = *learnt.colours;
        set_.colours[info.id] = colours;
        // Which text colour each group was given: the groups without fields have none.
        std::vector<Colour> inkOf(groups.size());
        for (size_t g = 0, next = 0; g < groups.size(); ++g)
            if (!groups[g].empty())
                inkOf[g] = colours.text[next++];
        if ((info.id == recognition::kRankSet || info.id == recognition::kSuitSet) &&
            (groups[0].empty() || groups[1].empty())) {
            report_.missing.push_back(
                std::string("no labelled card is ") +
                (groups[0].empty() ? "black (clubs, spades)" : "red (hearts, diamonds)") +
                ": the " + std::string(info.name) + " of such cards are not learnt");
        }
        std::set<char> seen;
        size_t used = 0;
        for (const Field* f : fields)
            if (AddField(*f, info, inkOf[f->group], colours)) {
                seen.insert(f->text.begin(), f->text.end());
                ++used;
            }
        if (const std::string unlabelled = Unlabelled(info, seen); !unlabelled.empty())
            report_.missing.push_back(std::string(info.name) + " " + unlabelled +
                                      " appear in no label: they will not be read");
        report_.notes.push_back(std::string(info.name) + ": learnt from " + std::to_string(used) +
                                " field(s)");
    }

    // Cuts one field as the reader does and takes it for the table, unless its glyphs do not
    // fit its label or one of them was labelled otherwise before.
    bool AddField(const Field& f, const GlyphSetInfo& info, Colour ink,
                  const recognition::FieldColours& colours) {
        const std::vector<Bitmap> glyphs =
            recognition::CutText(f.picture, ink, colours.background, colours.tolerance, 1, true);
        // A ten may be drawn as "10": its first glyph stands for the ten, the reader looks at
        // no other.
        const bool twoGlyphTen = f.kind == FieldKind::Rank && f.text == "T" && glyphs.size() == 2;
        if (glyphs.size() != f.text.size() && !twoGlyphTen) {
            report_.problems.push_back(f.where + ": the picture cuts into " +
                                       std::to_string(glyphs.size()) + " glyph(s), but the label " +
                                       f.text + " has " + std::to_string(f.text.size()));
            return false;
        }
        bool agrees = true;
        for (size_t i = 0; i < f.text.size(); ++i) {
            std::optional<std::vector<int32_t>> code =
                recognition::EncodeGlyph(glyphs[i], colours.background);
            if (!code || code->size() <= 1) {
                report_.problems.push_back(f.where + ": glyph " + std::to_string(i + 1) +
                                           " has no rows the reader looks at");
                return false;
            }
            agrees &= Agrees(info, std::move(*code), f.text[i], f.where);
        }
        if (!agrees)
            return false;
        if (twoGlyphTen) {
            tens_.push_back({&f, ink, colours});
            pictures_.push_back(
                {info.id, f.text, GlyphColumns(f.picture, ink, colours, 0), f.where});
        } else {
            pictures_.push_back({info.id, f.text, f.picture, f.where});
        }
        return true;
    }

    // Whether a glyph picture was not labelled as another character before.
    bool Agrees(const GlyphSetInfo& info, std::vector<int32_t> code, char c,
                const std::string& where) {
        const auto [it, added] =
            seen_.emplace(std::make_pair(info.id, std::move(code)), std::make_pair(c, where));
        if (added || it->second.first == c)
            return true;
        report_.problems.push_back(std::string(info.name) + ": " + it->second.second + " and " +
                                   where + " show the same glyph, labelled '" +
                                   std::string(1, it->second.first) + "' and '" +
                                   std::string(1, c) + "'");
        return false;
    }

    // A ten drawn as two glyphs must read as a ten: the reader takes a read beginning with 'T'
    // for one, but a second glyph taken for a digit ("0" for a 6) makes it that number. Such a
    // second glyph is learnt as 'T' too, which no other rank draws.
    bool CheckTens(const recognition::GlyphTable& base) {
        std::vector<const Ten*> misread = MisreadTens();
        if (misread.empty())
            return true;
        for (const Ten* t : misread) {
            pictures_.push_back({recognition::kRankSet, "T",
                                 GlyphColumns(t->field->picture, t->ink, t->colours, 1),
                                 t->field->where});
            report_.notes.push_back(t->field->where +
                                    ": the ten's second glyph is learnt as a ten too, since it "
                                    "read as a digit");
        }
        if (!BuildTable(base))
            return false;
        for (const Ten* t : MisreadTens())
            report_.problems.push_back(t->field->where +
                                       " shows the ten as two glyphs, which the learnt glyphs "
                                       "do not read as a ten");
        return true;
    }

    // A ten drawn as two glyphs, and the colours it was cut in.
    struct Ten {
        const Field* field;
        Colour ink;
        recognition::FieldColours colours;
    };

    std::vector<const Ten*> MisreadTens() const {
        const recognition::FieldColours colours =
            recognition::FieldColoursIn(&set_.colours, recognition::kRankSet);
        std::vector<const Ten*> misread;
        for (const Ten& t : tens_) {
            const Field& f = *t.field;
            if (ReadField(f.shot->shot->picture, f.box, FieldKind::Rank, *set_.glyphs, colours)
                    .value != kTen)
                misread.push_back(&t);
        }
        return misread;
    }

    std::vector<Field> fields_;
    CalibratedSet& set_;
    CalibrationReport& report_;
    std::vector<LabelledPicture> pictures_;
    std::vector<Ten> tens_;
    // Every glyph learnt, by set and code: its character and where it was first seen.
    std::map<std::pair<int32_t, std::vector<int32_t>>, std::pair<char, std::string>> seen_;
};

}  // namespace

bool LearnGlyphs(const std::vector<PlacedShot>& shots, const recognition::GlyphTable& base,
                 CalibratedSet* set, CalibrationReport* report) {
    return Learner(shots, set, report).Run(base);
}

}  // namespace vw::calibration
