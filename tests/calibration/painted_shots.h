// Labelled calibration shots painted by the practice table: one moment of the game in a look
// (the classic one or a real-artwork look), drawn on a browser-like page with the game area's
// top-left corner where the test asks, and labelled with exactly what the view shows.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "calibration/placed_shot.h"
#include "calibration/shot_label.h"
#include "core/bitmap.h"
#include "core/geometry.h"
#include "table/layout.h"
#include "table/page.h"
#include "table/painter.h"
#include "table/style.h"
#include "table/template_catalogue.h"

namespace vw::calibration::testing {

// A look of the practice table by name ("classic", "anglo", "tango"), loaded once: loading
// renders every piece of its artwork. Null for the classic look.
inline const table::TableStyle* LoadLook(const std::string& name) {
    if (name.empty() || name == "classic")
        return nullptr;
    static std::map<std::string, std::shared_ptr<const table::TableStyle>> loaded;
    std::shared_ptr<const table::TableStyle>& style = loaded[name];
    if (!style) {
        std::string error;
        style = table::LoadTableStyle({name, "", ""}, &error);
        EXPECT_TRUE(style) << error;
    }
    return style.get();
}

// What one shot shows. The hand fields are used by the two hand kinds only.
struct ShotSpec {
    ShotKind kind = ShotKind::Welcome;
    int32_t variant = 0;  // which of the screen's looks the table draws (0 to 2)
    std::string cards = "AS TH QD 7C 2S";
    std::array<bool, 5> held{true, false, true, false, false};  // dealt hands only
    int32_t bet = 25;
    int32_t coins = 12345;
    bool refill = false;     // the free-coins button shows
    bool lowStakes = false;  // the low-stakes sign shows
    std::string file;        // empty: "<kind's word>.png"
};

// The table's view of the shot's moment.
inline table::TableView ViewOf(const ShotSpec& spec) {
    const ShotKindInfo& info = InfoOf(spec.kind);
    const bool done = spec.kind == ShotKind::HandOver || spec.kind == ShotKind::PickBonusDone;
    table::TableView v = table::SampleView(info.screen, spec.variant, done);
    if (!info.board)
        return v;
    std::istringstream cards(spec.cards);
    std::string text;
    for (size_t i = 0; i < 5 && cards >> text; ++i)
        EXPECT_TRUE(table::ParseCard(text, &v.cards[i])) << text;
    v.held = spec.kind == ShotKind::HandDealt ? spec.held : std::array<bool, 5>{};
    v.bet = spec.bet;
    v.coins = spec.coins;
    v.refillShown = spec.refill;
    v.lowStakesShown = spec.lowStakes;
    return v;
}

// The label a careful user writes for the shot.
inline ShotLabel LabelOf(const ShotSpec& spec) {
    const ShotKindInfo& info = InfoOf(spec.kind);
    ShotLabel label;
    label.file = spec.file.empty() ? std::string(info.word) + ".png" : spec.file;
    label.kind = spec.kind;
    if (!info.board)
        return label;
    const table::TableView v = ViewOf(spec);
    for (const table::Card& c : v.cards)
        label.cards.push_back({c.rank, static_cast<int32_t>(c.suit)});
    label.held = v.held;
    label.bet = spec.bet;
    label.coins = spec.coins;
    label.refill = spec.refill;
    label.lowStakes = spec.lowStakes;
    return label;
}

// A browser window's picture of `width` x `height` with the game area's top-left corner at
// `corner` (below the toolbar where there is room for it).
inline Bitmap OnPage(const Bitmap& game, Point corner, int32_t width = 1100, int32_t height = 800) {
    table::PageOptions options;
    options.toolbarHeight = std::min(options.toolbarHeight, corner.y);
    options.gamePosition = {corner.x, corner.y - options.toolbarHeight};
    table::Page page(options);
    return page.Render(game, width, height);
}

// The shot painted in `look` (null: classic) with the game area's corner at `corner`.
inline Shot PaintShot(const ShotSpec& spec, const table::TableStyle* look, Point corner,
                      int32_t width = 1100, int32_t height = 800) {
    return {LabelOf(spec), OnPage(table::PaintGame(ViewOf(spec), look), corner, width, height)};
}

// The game origin of a shot whose game area's corner is at `corner`.
inline Point OriginOf(const ShotLabel& label, Point corner) {
    const Point o = table::layout::OriginInFrame(InfoOf(label.kind).screen);
    return {corner.x + o.x, corner.y + o.y};
}

// A shot placed as calibration places it: the game area's corner and the screen's origin.
inline PlacedShot Place(const Shot& shot, Point corner) {
    return {&shot, corner, OriginOf(shot.label, corner)};
}

// One spec of every kind, in the order calibration asks for them; the hand shots show the
// free-coins button (dealt) and the low-stakes sign (over).
inline std::vector<ShotSpec> EveryKind() {
    std::vector<ShotSpec> specs;
    for (const ShotKindInfo& info : ShotKinds()) {
        ShotSpec s;
        s.kind = info.kind;
        s.refill = info.kind == ShotKind::HandDealt;
        s.lowStakes = info.kind == ShotKind::HandOver;
        specs.push_back(s);
    }
    return specs;
}

// Paints every spec at the same corner.
inline std::vector<Shot> PaintShots(const std::vector<ShotSpec>& specs,
                                    const table::TableStyle* look, Point corner) {
    std::vector<Shot> shots;
    shots.reserve(specs.size());
    for (const ShotSpec& s : specs)
        shots.push_back(PaintShot(s, look, corner));
    return shots;
}

// Every shot placed at the same corner. The shots must outlive the result.
inline std::vector<PlacedShot> PlaceAll(const std::vector<Shot>& shots, Point corner) {
    std::vector<PlacedShot> placed;
    placed.reserve(shots.size());
    for (const Shot& s : shots)
        placed.push_back(Place(s, corner));
    return placed;
}

}  // namespace vw::calibration::testing
