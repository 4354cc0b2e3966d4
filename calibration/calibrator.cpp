/*
 * Builds a calibrated set from labelled shots and one marked corner, adding to a single
 * CalibrationResult as it goes. The marked corner is refined first and guides the search in the
 * other shots; the placements found there feed the cutting, learning and verifying that follow. A
 * step that cannot go on returns early, so the caller gets what was gathered so far together with
 * the problems. Learning tries pictures of the glyphs first and falls back to exact colours only
 * when the shots merely lack some ranks or suits.
 */
#include "calibration/calibrator.h"

#include "calibration/exemplar_learner.h"
#include "calibration/game_geometry.h"
#include "calibration/glyph_learner.h"
#include "calibration/origin_finder.h"
#include "calibration/shot_consistency.h"
#include "calibration/shot_image.h"
#include "calibration/template_cutter.h"
#include "calibration/verifier.h"
#include "recognition/builtin_glyph_table.h"

namespace vw::calibration {
namespace {

// Whether the only problems are ranks or suits no shot shows.
bool UnshownCardsOnly(const CalibrationReport& report) {
    // A failure that left no problem is not taken for a lack of cards, so it never leads to the
    // fallback.
    if (report.problems.empty())
        return false;
    // These prefixes must match the message LearnSet builds in exemplar_learner.cpp; if it were
    // reworded there, a missing rank would stop the calibration instead of choosing exact colours.
    for (const std::string& p : report.problems)
        if (p.rfind("no shot shows the ranks", 0) != 0 &&
            p.rfind("no shot shows the suits", 0) != 0)
            return false;
    return true;
}

Point Plus(Point a, Point b) {
    return {a.x + b.x, a.y + b.y};
}

// The game area's corner in every shot: refined at the mark in the marked shot, found from
// there in the others. Shots in which it cannot be found are problems.
bool PlaceShots(const std::vector<Shot>& shots, const OriginMark& mark, CalibrationResult* out) {
    // Points into the caller's vector, so the marked shot can be told by address below. If two
    // shots share the file name, the last one is taken.
    const Shot* marked = nullptr;
    for (const Shot& s : shots)
        if (s.label.file == mark.file)
            marked = &s;
    if (marked == nullptr) {
        out->report.problems.push_back("the game is marked in " + mark.file +
                                       ", which is not one of the shots");
        return false;
    }
    std::string why;
    const std::optional<Point> corner = RefineMark(marked->picture, mark, &why);
    if (!corner) {
        out->report.problems.push_back("the mark in " + mark.file + " at (" +
                                       std::to_string(mark.corner.x) + ", " +
                                       std::to_string(mark.corner.y) + ") is not on the game " +
                                       "area's top-left corner: " + why);
        return false;
    }
    bool ok = true;
    for (const Shot& s : shots) {
        // The marked shot keeps its refined corner; for the others that corner is where the search
        // starts, which is why it has to be settled before this loop.
        std::optional<Point> at = corner;
        if (&s != marked) {
            at = FindGameCorner(s.picture, *corner, &why);
            if (!at) {
                out->report.problems.push_back(s.label.file +
                                               ": the game area was not found: " + why);
                ok = false;
                // Going on after a failure lets one run name every shot in which the game was not
                // found.
                continue;
            }
        }
        // The origin depends on the screen the shot's kind shows, so a wrong kind in the label
        // shifts every box later cut from that shot.
        const Point origin = Plus(*at, OriginInGameArea(InfoOf(s.label.kind).screen));
        out->placed.push_back({&s, *at, origin});
        out->set.manifest.shots.push_back(
            {s.label.file, std::string(InfoOf(s.label.kind).word), *at, origin});
    }
    return ok;
}

}  // namespace

CalibrationResult Calibrate(const std::vector<Shot>& shots, const OriginMark& mark,
                            const std::string& date, double scale) {
    CalibrationResult result;
    result.set.manifest.date = date;
    result.set.manifest.scale = scale;
    if (shots.empty()) {
        result.report.problems.push_back("there are no shots");
        return result;
    }
    if (!PlaceShots(shots, mark, &result))
        return result;
    CheckShotsOfAKindAlike(result.placed, &result.report);
    result.set.templates = CutTemplates(result.placed, &result.report);
    CheckAnchorsShowDetail(result.set.templates, result.placed, &result.report);
    // The checks above add their problems without stopping, so all of them are reported together
    // before learning begins.
    if (!result.report.Ok())
        return result;
    // A calibrated set reads its fields by the pictures it learnt, whatever their colours, once
    // the hand shots show every rank and suit.
    CalibrationReport learnt;
    // Learning writes to a report of its own, because its problems may yet turn out to be mere
    // gaps; in the main report they would already make Ok() false.
    const bool learntOk = LearnExemplars(result.placed, &result.set, &learnt);
    if (!learntOk && UnshownCardsOnly(learnt)) {
        // Too few hands for the learnt reading (the calibration window asks for one shot of
        // each kind): the set reads by exact colours, as before, and says what to add.
        result.set.learnt.reset();
        // Listed as missing rather than as problems, they leave Ok() true, so the set can still
        // pass.
        for (const std::string& p : learnt.problems)
            result.report.missing.push_back(p + "; until then the set reads by exact colours");
        recognition::GlyphTableResult builtIn =
            recognition::GlyphTable::Parse(recognition::BuiltinGlyphTableText());
        if (!builtIn.table) {
            result.report.problems.push_back("the built-in glyph table is broken: " +
                                             builtIn.error);
            return result;
        }
        if (!LearnGlyphs(result.placed, *builtIn.table, &result.set, &result.report))
            return result;
    } else {
        // Here the learnt reading either worked or failed for a reason more shots of other cards
        // would not cure, so its lists join the main report unchanged.
        for (auto list :
             {&CalibrationReport::problems, &CalibrationReport::missing, &CalibrationReport::notes})
            (result.report.*list)
                .insert((result.report.*list).end(), (learnt.*list).begin(), (learnt.*list).end());
        if (!learntOk)
            return result;
    }
    // Runs last because it reads with the finished set, whichever way its glyphs were learnt.
    VerifySet(result.placed, result.set, &result.report);
    return result;
}

std::optional<std::vector<Shot>> LoadShots(const std::filesystem::path& folder,
                                           const Labels& labels, std::string* error) {
    std::vector<Shot> shots;
    shots.reserve(labels.shots.size());
    for (const ShotLabel& label : labels.shots) {
        ShotPicture picture = LoadShot(folder / label.file);
        // The first shot that does not load ends the whole load, so a caller never gets a partial
        // list.
        if (!picture.Ok()) {
            *error = label.file + ": " + picture.error;
            return std::nullopt;
        }
        shots.push_back({label, std::move(picture.bitmap)});
    }
    return shots;
}

}  // namespace vw::calibration
