/*
 * Turns the placed shots into one picture per template id. The template places are grouped into
 * elements; for each element the shots are filtered by kind and need, compared over the area its
 * alternatives cover, and reduced to distinct looks, from which the alternatives are cut. The
 * order of the shots matters, because the first look found goes to the first alternative and also
 * fills alternatives left without a look of their own. Elements with no usable shot are gathered
 * by what they want and reported at the end.
 */
#include "calibration/template_cutter.h"

#include <algorithm>
#include <utility>

#include "calibration/game_geometry.h"
#include "screen/reading_layout.h"

namespace vw::calibration {
namespace {

// The templates that stand for one element, in the order the reader tries them.
struct Element {
    // Points into the table of TemplatePlaces() and holds at least one entry, which First() relies
    // on.
    std::vector<const TemplatePlace*> alternatives;
    const TemplatePlace& First() const { return *alternatives.front(); }
};

std::vector<Element> Elements() {
    std::vector<Element> elements;
    for (const TemplatePlace& p : TemplatePlaces()) {
        // Alternative 0 opens a new element and later numbers join the last one, so the table must
        // list an element's places together, starting at 0.
        if (p.alternative == 0)
            elements.push_back({});
        elements.back().alternatives.push_back(&p);
    }
    return elements;
}

// One shot that shows an element, and how far its picture of the element lies from the
// place the geometry gives (the hold mark of a card other than the first).
struct Source {
    const PlacedShot* shot;
    int32_t dx;
};

std::optional<int32_t> FirstHeld(const ShotLabel& label) {
    for (int32_t i = 0; i < screen::layout::kCardCount; ++i)
        if (label.held[static_cast<size_t>(i)])
            return i;
    return std::nullopt;
}

// Whether the shot shows the element, and where.
std::optional<Source> SourceIn(const PlacedShot& placed, const TemplatePlace& place) {
    const ShotLabel& label = placed.shot->label;
    if (label.kind != place.kind)
        return std::nullopt;
    switch (place.need) {
        case Need::Always:
            return Source{&placed, 0};
        case Need::Refill:
            return label.refill ? std::optional<Source>(Source{&placed, 0}) : std::nullopt;
        // Refill and NoRefill split the shots of one kind in two, so a shot serves one of these
        // needs or the other.
        case Need::NoRefill:
            return label.refill ? std::nullopt : std::optional<Source>(Source{&placed, 0});
        case Need::LowStakes:
            return label.lowStakes ? std::optional<Source>(Source{&placed, 0}) : std::nullopt;
        case Need::HeldCard: {
            const std::optional<int32_t> card = FirstHeld(label);
            if (!card)
                return std::nullopt;
            // The geometry gives the first card's mark, so the offset is the distance between the
            // boxes: with the first box at left 20 and the held card's at 220, dx is 200 and the
            // crop moves right by that much.
            return Source{&placed, screen::layout::CardBoxesOf(*card).held.left -
                                       screen::layout::CardBoxesOf(0).held.left};
        }
    }
    return std::nullopt;
}

Rect InShot(const Rect& crop, const Source& s) {
    // The crop is relative to the game origin; dx moves both x edges alike, so the size stays the
    // same.
    return {crop.left + s.shot->origin.x + s.dx, crop.top + s.shot->origin.y,
            crop.right + s.shot->origin.x + s.dx, crop.bottom + s.shot->origin.y};
}

// Right and bottom are inclusive, hence the strict comparison: in a picture 800 wide the last
// valid right edge is 799.
bool Inside(const Bitmap& picture, const Rect& r) {
    return r.left >= 0 && r.top >= 0 && r.right < picture.Width() && r.bottom < picture.Height();
}

// The rectangle that holds every alternative's crop: where two shots differ there, they show
// the element in different looks.
Rect Span(const Element& e) {
    // Crops from 10 to 20 and from 15 to 30 give a span from 10 to 30.
    Rect r = e.First().crop;
    for (const TemplatePlace* p : e.alternatives) {
        r.left = std::min(r.left, p->crop.left);
        r.top = std::min(r.top, p->crop.top);
        r.right = std::max(r.right, p->crop.right);
        r.bottom = std::max(r.bottom, p->crop.bottom);
    }
    return r;
}

std::string Ids(const std::vector<int32_t>& ids) {
    std::string text = ids.size() == 1 ? "template " : "templates ";
    for (size_t i = 0; i < ids.size(); ++i)
        text += (i > 0 ? ", " : "") + std::to_string(ids[i]);
    return text;
}

// The shots an element wants, in words: "a dealt hand with a held card".
std::string Wanted(ShotKind kind, Need need) {
    // Indexed by the kind's value, so the phrases must stay in ShotKind order.
    static constexpr const char* kKinds[kShotKindCount] = {
        "the welcome screen",      "a dealt hand",         "a finished hand",
        "the pick bonus",          "the pick bonus, done", "the out-of-coins screen",
        "the four-way choice",     "the spot bonus",       "the wide spot bonus",
        "the session-over screen", "a message pop-up",     "the rank screen"};
    std::string text = kKinds[static_cast<size_t>(kind)];
    switch (need) {
        case Need::Always:
            break;
        case Need::Refill:
            text += " with the free-coins button";
            break;
        case Need::NoRefill:
            text += " without the free-coins button";
            break;
        case Need::LowStakes:
            text += " with the low-stakes sign";
            break;
        case Need::HeldCard:
            text += " with a held card";
            break;
    }
    return text;
}

}  // namespace

std::map<int32_t, Bitmap> CutTemplates(const std::vector<PlacedShot>& shots,
                                       CalibrationReport* report) {
    std::map<int32_t, Bitmap> templates;
    // Ids no shot shows, by what would show them, in the order of the reader's tables.
    std::vector<std::pair<std::pair<ShotKind, Need>, std::vector<int32_t>>> missing;

    for (const Element& element : Elements()) {
        const TemplatePlace& first = element.First();
        const Rect span = Span(element);
        // The first shot of each distinct look of the element.
        std::vector<Source> looks;
        std::vector<Bitmap> seen;
        for (const PlacedShot& placed : shots) {
            if (placed.shot == nullptr)
                continue;
            const std::optional<Source> source = SourceIn(placed, first);
            if (!source)
                continue;
            const Bitmap& picture = placed.shot->picture;
            // The whole span is checked, not just the first crop, so that every alternative can
            // later be cut from this shot without leaving the picture.
            if (!Inside(picture, InShot(span, *source))) {
                report->problems.push_back(placed.shot->label.file + ": the place of " +
                                           Ids({first.id}) + " lies outside the shot");
                continue;
            }
            Bitmap look = picture.Crop(InShot(span, *source));
            bool known = false;
            for (const Bitmap& b : seen)
                known = known || b == look;
            // A shot whose span equals an earlier one adds no look, so repeated shots of the same
            // state do not use up alternatives.
            if (!known) {
                seen.push_back(std::move(look));
                looks.push_back(*source);
            }
        }
        if (looks.empty()) {
            // Elements with the same want share one entry, added where the want first appears, so
            // the report has one line per kind of shot to take.
            const std::pair<ShotKind, Need> want{first.kind, first.need};
            auto it = std::find_if(missing.begin(), missing.end(),
                                   [&](const auto& m) { return m.first == want; });
            if (it == missing.end())
                it = missing.insert(missing.end(), {want, {}});
            for (const TemplatePlace* p : element.alternatives)
                it->second.push_back(p->id);
            continue;
        }
        // Distinct looks go to the alternatives in order; the first look fills the rest.
        for (size_t k = 0; k < element.alternatives.size(); ++k) {
            const TemplatePlace& p = *element.alternatives[k];
            // With three alternatives and two looks, the first two get looks 0 and 1 and the third
            // gets look 0 again.
            const Source& s = looks[k < looks.size() ? k : 0];
            templates[p.id] = s.shot->shot->picture.Crop(InShot(p.crop, s));
        }
        if (looks.size() > 1) {
            std::vector<int32_t> ids;
            for (const TemplatePlace* p : element.alternatives)
                ids.push_back(p->id);
            std::string note = Ids(ids) + ": " + std::to_string(looks.size()) + " looks, from ";
            for (size_t k = 0; k < looks.size(); ++k)
                note += (k > 0 ? ", " : "") + looks[k].shot->shot->label.file;
            // With two alternatives and three looks, the third look is not cut, and the note says
            // so.
            if (looks.size() > ids.size())
                note += "; only the first " + std::to_string(ids.size()) + " are kept";
            report->notes.push_back(note);
        }
    }
    for (const auto& [want, ids] : missing)
        report->missing.push_back("no shot of " + Wanted(want.first, want.second) + ": " +
                                  Ids(ids) + " not made");
    return templates;
}

}  // namespace vw::calibration
