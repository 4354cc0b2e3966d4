/*
 * Builds the picture in layers on a table-coloured canvas: the card and field boxes first when the
 * kind has a board, then the template pictures, which would be hidden if the boxes came later.
 * Layout and crop positions are relative to the kind's screen, so everything drawn is shifted by
 * that screen's origin in the game area.
 */
#include "app/calibration/kind_schematic.h"

#include <optional>

#include "calibration/game_geometry.h"
#include "desktop/template_source.h"
#include "resources/resources.h"
#include "screen/reading_layout.h"

namespace vw::app {
namespace {

constexpr Colour kTable = MakeColour(22, 78, 64);
constexpr Colour kCard = MakeColour(250, 250, 250);
constexpr Colour kCardEdge = MakeColour(120, 120, 120);
constexpr Colour kField = MakeColour(0, 0, 0);

Rect Offset(const Rect& r, Point by) {
    return {r.left + by.x, r.top + by.y, r.right + by.x, r.bottom + by.y};
}

// Fills the whole rectangle with the edge colour, then all but a one-pixel rim with the fill.
void Box(Bitmap& picture, const Rect& r, Colour fill, Colour edge) {
    picture.FillRect(r, edge);
    picture.FillRect({r.left + 1, r.top + 1, r.right - 1, r.bottom - 1}, fill);
}

// Whether the schematic shows a template: the first look of each element, as the kind shows
// it without the signs that come only sometimes (free coins, low stakes).
bool Shows(const calibration::TemplatePlace& place, calibration::ShotKind kind) {
    using calibration::Need;
    // Only alternative 0 is taken, so that other looks of an element are not drawn as well.
    return place.kind == kind && place.alternative == 0 &&
           (place.need == Need::Always || place.need == Need::NoRefill ||
            place.need == Need::HeldCard);
}

}  // namespace

Bitmap KindSchematic(calibration::ShotKind kind) {
    Bitmap picture(calibration::kGameAreaWidth, calibration::kGameAreaHeight, kTable);
    const calibration::ShotKindInfo& info = calibration::InfoOf(kind);
    const Point origin = calibration::OriginInGameArea(info.screen);

    if (info.board) {
        for (int32_t i = 0; i < screen::layout::kCardCount; ++i) {
            // The card's size is derived from the reader's boxes: a rank box starting at x = 20
            // gives a card from 14 to 134.
            const screen::layout::CardBoxes boxes = screen::layout::CardBoxesOf(i);
            // The card around the reader's boxes: its corner index and the hold-mark place.
            const Rect card{boxes.rank.left - 6, boxes.rank.top - 7, boxes.rank.left + 114,
                            boxes.held.bottom + 24};
            Box(picture, Offset(card, origin), kCard, kCardEdge);
        }
        Box(picture, Offset(screen::layout::kBetBox, origin), kField, kCardEdge);
        Box(picture, Offset(screen::layout::kCoinBox, origin), kField, kCardEdge);
    }

    // Loads from the program's resources and not from the user's folder, so saving a new set
    // leaves the schematic as it was.
    desktop::BytesTemplateSource builtIn([](int32_t id) { return resources::Find(id); });
    for (const calibration::TemplatePlace& place : calibration::TemplatePlaces()) {
        if (!Shows(place, kind))
            continue;
        // A template that cannot be loaded is left out and the rest is still drawn.
        if (const std::optional<Bitmap> t = builtIn.Load(place.id))
            picture.Blit(*t, origin.x + place.crop.left, origin.y + place.crop.top);
    }
    return picture;
}

}  // namespace vw::app
