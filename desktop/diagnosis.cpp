/*
 * Explains why the game is or is not found, as one guess with a finding and an advice. Diagnose
 * first records a verdict for each top-level window, then runs the ordinary location steps, and
 * then scores the anchor templates on a capture of the watched window at many scales. These steps
 * only collect facts in a Diagnosis. Conclude reads them last and picks the first explanation that
 * fits, so it depends on the window list, the watched window, the display scale and the scores
 * being in place. The remaining helpers build its sentences.
 */
#include "desktop/diagnosis.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "desktop/anchors.h"
#include "desktop/game_locator.h"
#include "desktop/image_matcher.h"
#include "desktop/window_chooser.h"
#include "image/best_fit.h"
#include "image/pixel_view.h"
#include "image/resample.h"

namespace vw::desktop {

namespace {

// Covered shares are measured on a grid this fine.
constexpr int32_t kCoverGrid = 16;
// A window covered this much does not show the game.
constexpr int32_t kCoveredPercent = 50;
// A location step rotates over the window's six areas and, while the window's scale is not
// known, tries each area at one other common scale a round: a round of the areas for every
// scale, and one step more to track what one of them found.
constexpr int kLocationSteps =
    static_cast<int>(kTrackingPhase - 1) * static_cast<int>(kCommonScales.size()) + 1;

// Right and bottom are one past the last pixel, so windows that merely touch along an edge do not
// overlap.
bool Overlaps(const Rect& a, const Rect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// The share of the window's part on the screen that the windows in front of it cover.
void MeasureCover(const std::vector<Rect>& inFront, const std::vector<std::string>& titles,
                  const Rect& screen, WindowVerdict* v) {
    // Clipped to the screen first, so parts hanging off it count neither as visible nor as
    // covered. A window wholly off the screen gives an empty rectangle here.
    const Rect r{std::max(v->rect.left, screen.left), std::max(v->rect.top, screen.top),
                 std::min(v->rect.right, screen.right), std::min(v->rect.bottom, screen.bottom)};
    for (size_t i = 0; i < inFront.size(); ++i) {
        if (Overlaps(inFront[i], r))
            v->coveredBy.push_back(titles[i]);
    }
    int64_t all = 0, covered = 0;
    // Samples the middle of each 16-pixel cell: an area of 800 by 600 at the origin gives 50
    // columns and 37 rows, 1850 points. A point under several windows still counts once, so
    // overlapping covers are not added twice.
    for (int32_t y = r.top + kCoverGrid / 2; y < r.bottom; y += kCoverGrid) {
        for (int32_t x = r.left + kCoverGrid / 2; x < r.right; x += kCoverGrid) {
            ++all;
            covered += std::any_of(inFront.begin(), inFront.end(), [&](const Rect& f) {
                return x >= f.left && x < f.right && y >= f.top && y < f.bottom;
            });
        }
    }
    // No sample point at all, as for a window off the screen, counts as fully covered and also
    // avoids dividing by zero. The division rounds down: 924 of 1850 points give 49, 925 give 50.
    v->coveredPercent = all == 0 ? 100 : static_cast<int32_t>(covered * 100 / all);
}

std::vector<WindowVerdict> LookAtWindows(platform::Desktop& desktop,
                                         const DiagnosisOptions& options) {
    std::vector<WindowVerdict> out;
    std::vector<Rect> inFront;
    std::vector<std::string> frontTitles;
    const Rect screen = desktop.VirtualScreen();
    // The cover measure relies on the windows coming front-most first: when a window is reached,
    // `inFront` holds just those seen before it.
    for (WindowId w : desktop.TopLevelWindows()) {
        WindowVerdict v;
        v.id = w;
        v.title = WindowTitle(desktop, w);
        v.className = WindowClass(desktop, w);
        desktop.WindowRect(w, &v.rect);
        std::string_view part;
        v.refusal = CandidateRefusal(desktop, w, &part);
        v.ignoredPart = std::string(part);
        v.ownWindow = (options.ownWindow != kNoWindow && w == options.ownWindow) ||
                      std::find(options.otherOwnWindows.begin(), options.otherOwnWindows.end(),
                                w) != options.otherOwnWindows.end();
        v.browser = IsBrowserWindow(desktop, w);
        // Measured before the window joins the list below, or it would cover itself.
        if (v.refusal == WindowRefusal::None)
            MeasureCover(inFront, frontTitles, screen, &v);
        // Windows refused as candidates are added too, because they still hide what lies behind
        // them. Hidden and minimised ones hide nothing. An untitled window goes by its class name,
        // so that the finding can name it.
        if (desktop.IsVisible(w) && !desktop.IsMinimised(w)) {
            inFront.push_back(v.rect);
            frontTitles.push_back(v.title.empty() ? v.className : v.title);
        }
        out.push_back(std::move(v));
    }
    return out;
}

// Runs the program's own location on the desktop as it is, for as many steps as it takes to
// search the whole window at every common scale. Its chooser sends no key: the zoom reset
// would otherwise come due once the steps have taken 3 s, as they can on a slow machine.
struct Location {
    WindowId window = kNoWindow;
    bool found = false;
    engine::ScreenType screen = engine::ScreenType::None;
    Point origin{0, 0};
    GameScale scale;
};

Location Locate(platform::Desktop& desktop, platform::Clock& clock, TemplateSource& templates,
                const DiagnosisOptions& options) {
    ImageMatcher matcher(desktop, templates);
    WindowChooser chooser(desktop, clock);
    // The program's own windows and the ban on keys must be set before the first step, as each
    // step may choose a window.
    chooser.SetMainWindowHandle(options.ownWindow);
    chooser.SetOtherOwnWindows(options.otherOwnWindows);
    chooser.SetSendsKeys(false);
    GameLocator locator(desktop, chooser, matcher);
    Location where;
    for (int i = 0; i < kLocationSteps; ++i) {
        const GameLocator::Outcome outcome = locator.Step();
        where.window = locator.Area().gameWindow;
        // The search ends at the first success. Without one, `window` keeps the choice of the last
        // step, which is the window the rest of the diagnosis examines.
        if (outcome.located) {
            where.found = true;
            where.screen = locator.Area().screenType;
            where.origin = {locator.Area().originX, locator.Area().originY};
            where.scale = locator.Scale();
            break;
        }
    }
    return where;
}

// Every anchor template's best placement at each scale in the window's picture; keeps the
// picture around the nearest one.
void ScoreAnchors(const Bitmap& window, const std::vector<double>& scales,
                  TemplateSource& templates, const DiagnosisOptions& options, Diagnosis* d) {
    // Has a meaning only once d->nearest is set; until then the first placement found wins
    // whatever its ratio.
    double nearestRatio = 0;
    for (const double scale : scales) {
        Bitmap resampled;
        // Undoes the assumed magnification, so the templates can be compared at their own size: a
        // window 1200 pixels wide read at 1.5 becomes 800 wide.
        if (scale != 1.0) {
            resampled =
                image::ResampleArea(image::PixelView::Of(window),
                                    static_cast<int32_t>(std::lround(window.Width() / scale)),
                                    static_cast<int32_t>(std::lround(window.Height() / scale)));
        }
        // Bound by reference so that scale 1.0 uses the capture itself without copying it.
        const Bitmap& picture = scale == 1.0 ? window : resampled;
        if (options.showsGameArea && options.showsGameArea(picture))
            d->gameAreaScales.push_back(scale);
        for (const AnchorSpec& anchor : kAnchors) {
            for (int32_t i = 0; i < anchor.templateCount; ++i) {
                AnchorTry t;
                t.templateId = anchor.templates[i];
                t.tolerance = anchor.tolerance;
                t.screen = anchor.screenType;
                t.scale = scale;
                const std::optional<Bitmap> pattern = templates.Load(t.templateId);
                // A template that is missing or empty still gets an entry, marked as having no
                // placement, so the list shows that it was tried. NearestAt passes over such
                // entries.
                if (!pattern || pattern->Empty()) {
                    t.difference = image::kNoPlacement;
                    d->anchors.push_back(t);
                    continue;
                }
                const image::BestFit fit = image::FindBestFit(
                    image::PixelView::Of(picture), *pattern, NearCeiling(anchor.tolerance));
                t.difference = fit.difference;
                // Counted in pixels of the resampled picture, not of the window, whenever the
                // scale is not 1.
                t.centre = {fit.topLeft.x + pattern->Width() / 2,
                            fit.topLeft.y + pattern->Height() / 2};
                d->anchors.push_back(t);
                if (fit.difference == image::kNoPlacement)
                    continue;
                // Ratios make different tolerances comparable: 60 against 80 is 0.75 and beats 30
                // against 25, which is 1.2. On a tie the earlier try stays.
                if (d->nearest < 0 || t.Ratio() < nearestRatio) {
                    nearestRatio = t.Ratio();
                    // Kept as an index, because the vector may move its elements as further tries
                    // are added.
                    d->nearest = static_cast<int32_t>(d->anchors.size() - 1);
                    d->nearestTemplate = *pattern;
                    const int32_t w = pattern->Width(), h = pattern->Height();
                    // Three template widths by three heights with the match in the middle: a 20 by
                    // 10 template at (100, 50) gives (80, 40) to (139, 69). Where this leaves the
                    // picture, Crop fills with black.
                    d->nearestPlace =
                        picture.Crop({fit.topLeft.x - w, fit.topLeft.y - h,
                                      fit.topLeft.x + 2 * w - 1, fit.topLeft.y + 2 * h - 1});
                }
            }
        }
    }
}

// The scales the window is read at: the common display scales, then the page zooms at the
// display scale believed.
std::vector<double> ScalesToTry(double screenScale) {
    std::vector<double> scales(kDiagnosisScales.begin(), kDiagnosisScales.end());
    for (const int32_t zoom : kDiagnosisZooms) {
        const double s = screenScale * zoom / 100.0;
        // A scale within 0.01 of one already listed would repeat a whole round of template
        // searches for nothing. With the display at 1.25, a zoom of 110 % adds 1.375 unless the
        // list has it.
        if (std::none_of(scales.begin(), scales.end(),
                         [s](double t) { return std::abs(t - s) < 0.01; }))
            scales.push_back(s);
    }
    return scales;
}

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

// Rounded to whole percent, with halves going up: 1.375 reads as 138 %.
std::string ScalePercent(double scale) {
    return std::to_string(std::lround(scale * 100)) + " %";
}

// "The display scale is 350 %, outside the scales tried (100 % to 300 %)", and what to set.
std::string OutOfRangeText(double screenScale) {
    // The first and last entries are quoted as the limits, so the table of scales must stay in
    // ascending order.
    return "The display scale is " + ScalePercent(screenScale) + ", outside the scales tried (" +
           ScalePercent(kDiagnosisScales.front()) + " to " + ScalePercent(kDiagnosisScales.back()) +
           ")";
}
std::string ScaleAdvice() {
    std::string text = "Set the display scale to ";
    for (size_t i = 0; i < kDiagnosisScales.size(); ++i) {
        // Commas between the entries and "or" before the last.
        if (i > 0)
            text += i + 1 == kDiagnosisScales.size() ? " or " : ", ";
        text += ScalePercent(kDiagnosisScales[i]);
    }
    return text + ".";
}

// The pointer leads into d.windows and holds only while that list is not changed. Null means the
// window is not listed, as when none is watched.
const WindowVerdict* Find(const Diagnosis& d, WindowId w) {
    for (const WindowVerdict& v : d.windows) {
        if (v.id == w)
            return &v;
    }
    return nullptr;
}

std::string CutText(const GameCut& cut) {
    std::string text;
    // Sides that are not cut add nothing. A cut of 12 on the left and 30 at the bottom reads "its
    // left 12 pixels and its bottom 30 pixels".
    const auto side = [&text](int32_t pixels, const char* name) {
        if (pixels <= 0)
            return;
        text += text.empty() ? "its " : " and its ";
        text += std::string(name) + " " + std::to_string(pixels) + " pixels";
    };
    side(cut.left, "left");
    side(cut.top, "top");
    side(cut.right, "right");
    side(cut.bottom, "bottom");
    return text;
}

// "Chromium runs as a Wayland client ...", naming every such browser.
std::string WaylandFinding(const Diagnosis& d) {
    std::string names;
    for (size_t i = 0; i < d.waylandBrowsers.size(); ++i) {
        // The browsers are joined as "A, B and C", and `one` below makes verb and pronoun agree
        // with their number.
        if (i > 0)
            names += i + 1 == d.waylandBrowsers.size() ? " and " : ", ";
        names += d.waylandBrowsers[i].kind->name;
    }
    const bool one = d.waylandBrowsers.size() == 1;
    return names + (one ? " runs as a Wayland client" : " run as Wayland clients") +
           " (this is a Wayland session: " + d.waylandSession + "), with no X11 window, so " +
           "Velloway cannot see " + (one ? "it." : "them.");
}

std::string WaylandAdvice(const Diagnosis& d) {
    std::string advice;
    // Appended piece by piece: MinGW's GCC at -O3 takes the chain of temporaries for an
    // overlapping copy (-Wrestrict) and stops the Windows build.
    for (const WaylandBrowser& b : d.waylandBrowsers) {
        if (!advice.empty())
            advice += ' ';
        advice += "Close ";
        advice += b.kind->name;
        advice += " and start it under XWayland: ";
        advice += b.kind->underXWayland;
        advice += '.';
    }
    return advice;
}

// The nearest anchor at one scale; null when none has a placement.
const AnchorTry* NearestAt(const Diagnosis& d, double scale) {
    const AnchorTry* best = nullptr;
    for (const AnchorTry& a : d.anchors) {
        // Exact comparison works because callers pass a scale taken from the same list that the
        // tries were made with, never a recomputed one.
        if (a.scale == scale && a.difference != image::kNoPlacement &&
            (best == nullptr || a.Ratio() < best->Ratio()))
            best = &a;
    }
    return best;
}

// Near means below the ceiling derived from the template's own tolerance, which is looser than a
// match. Null, for no placement at all, is not near.
bool IsNear(const AnchorTry* a) {
    return a != nullptr && a->difference < NearCeiling(a->tolerance);
}

// The order of the cases is the logic: each returns once it has set its guess, so a later case may
// rely on the earlier ones having failed. Plain facts about the windows come first, and inferences
// from the picture last. Moving a case changes which explanation wins when several hold.
void Conclude(Diagnosis& d, bool askedForGameArea) {
    const auto set = [&d](Guess g, std::string finding, std::string advice) {
        d.guess = g;
        d.finding = std::move(finding);
        d.advice = std::move(advice);
    };
    const WindowVerdict* watched = Find(d, d.watched);
    const std::string watchedName = watched != nullptr ? Quoted(watched->title) : "";
    if (d.found && d.cut.Any()) {
        set(Guess::PartlyVisible,
            "The game is found in " + watchedName + ", but it is not wholly visible: " +
                CutText(d.cut) + " lie outside the window or off the screen.",
            "Enlarge the browser window, make it full screen (F11), or scroll the page until "
            "the whole game shows.");
        return;
    }
    if (d.found) {
        set(Guess::Found, "The game is found in " + watchedName + ".", "");
        return;
    }
    // Passed over when the watched window is itself a browser, since that one can be seen and may
    // be where the game should show.
    if (!d.waylandBrowsers.empty() && (watched == nullptr || !watched->browser)) {
        set(Guess::WaylandBrowser, WaylandFinding(d), WaylandAdvice(d));
        return;
    }
    // Must come before the cases that read the scores: without pixels no anchor was tried, and the
    // empty lists would pass for a page without the game.
    if (d.captureFailed) {
        set(Guess::CaptureFailed,
            "The screen could not be captured: the system gave no pixels of " + watchedName +
                ", so nothing can be read or clicked.",
            "Unlock the screen and close any system prompt in front of it; if it keeps "
            "failing, restart Velloway.");
        return;
    }
    // The first browser of each kind in list order is kept. The program's own windows never count,
    // and the watched window is not a browser behind itself.
    const WindowVerdict* minimisedBrowser = nullptr;
    const WindowVerdict* browserBehind = nullptr;
    for (const WindowVerdict& v : d.windows) {
        if (v.ownWindow)
            continue;
        if (v.refusal == WindowRefusal::Minimised && v.browser && minimisedBrowser == nullptr)
            minimisedBrowser = &v;
        if (v.refusal == WindowRefusal::None && v.browser && !v.watched && browserBehind == nullptr)
            browserBehind = &v;
    }
    // With nothing to watch, a minimised browser is the more useful hint, so it is preferred to
    // saying that no window is open.
    if (watched == nullptr) {
        if (minimisedBrowser != nullptr) {
            set(Guess::Minimised,
                "The browser window " + Quoted(minimisedBrowser->title) + " is minimised.",
                "Restore it, so that the game shows on the screen.");
        } else {
            set(Guess::NoBrowser, "No window that could show the game is open.",
                "Open the game in a web browser, in a window larger than 450 x 400 pixels.");
        }
        return;
    }
    // Some other window took the front place while a usable browser stands further back, so the
    // picture examined was not the browser's.
    if (!watched->browser && browserBehind != nullptr) {
        set(Guess::Covered,
            "The browser window " + Quoted(browserBehind->title) + " is behind " + watchedName +
                ", and Velloway watches the front-most window.",
            "Bring the browser window with the game to the front.");
        return;
    }
    if (watched->coveredPercent >= kCoveredPercent) {
        set(Guess::Covered,
            "The game window " + watchedName + " is covered (" +
                std::to_string(watched->coveredPercent) + " % of it) by " +
                Quoted(watched->coveredBy.empty() ? std::string("other windows")
                                                  : watched->coveredBy.front()) +
                ".",
            "Move the covering window away, or bring the browser window to the front.");
        return;
    }
    // Weaker than the cases above, as the watched window may still be the right one; it is blamed
    // only once covering has been ruled out.
    if (!watched->browser && minimisedBrowser != nullptr) {
        set(Guess::Minimised,
            "The browser window " + Quoted(minimisedBrowser->title) + " is minimised, and " +
                watchedName + " shows no game.",
            "Restore the browser window with the game.");
        return;
    }
    // The slack of 0.01 lets a display scale that was rounded to two decimals still count as equal
    // to either end of the range.
    const bool scaleOutOfRange = d.screenScale < kDiagnosisScales.front() - 0.01 ||
                                 d.screenScale > kDiagnosisScales.back() + 0.01;
    const std::string noAnchor = "No anchor comes within " + std::to_string(kNearFactor) +
                                 "x its tolerance in " + watchedName;
    const auto zoomed = [&](double scale, const std::string& why) {
        // The zoom is what remains after the display's own scale is taken out: a page read at
        // 1.375 on a display at 1.25 is zoomed to 110 %.
        d.pageZoomPercent = static_cast<int32_t>(std::lround(scale / d.screenScale * 100));
        set(Guess::PageZoomed,
            "The page is zoomed to " + std::to_string(d.pageZoomPercent) + " %: " + why + ".",
            "Press Ctrl+0 in the browser to reset the page zoom to 100 %.");
    };
    // Separates artwork that almost matches from artwork that matches nothing. It also takes null,
    // which leads to the second text.
    const auto artwork = [&](const AnchorTry* near) {
        if (IsNear(near)) {
            set(Guess::ArtworkDiffers,
                "Anchor " + std::to_string(near->templateId) + " comes to " +
                    std::to_string(near->difference) + " against its tolerance " +
                    std::to_string(near->tolerance) +
                    ", but no anchor matches: the game's colours or artwork differ a little "
                    "from the templates.",
                "Use Options > Calibrate game... to teach Velloway the game as it shows here.");
        } else {
            set(Guess::UnknownArtwork,
                noAnchor +
                    ", though a game area of 800 x 600 game pixels shows: this artwork "
                    "is unknown.",
                "Use Options > Calibrate game... to teach Velloway its artwork.");
        }
    };
    // A visible game area shows that the game is there even when no anchor matches, so this
    // evidence settles the matter in each branch and the anchor-only cases below are not reached.
    if (askedForGameArea) {
        if (!d.gameAreaScales.empty()) {
            // The scale nearest the display's is the likeliest reading.
            double scale = d.gameAreaScales.front();
            for (const double s : d.gameAreaScales) {
                if (std::abs(s - d.screenScale) < std::abs(scale - d.screenScale))
                    scale = s;
            }
            // Up to 3 % off is taken as the same size: 1.25 on a display at 1.24 is no zoom, while
            // 1.375 on one at 1.25 is.
            if (std::abs(scale / d.screenScale - 1.0) > 0.03)
                zoomed(scale, "the game area shows at that size");
            else
                artwork(NearestAt(d, scale));
        } else if (scaleOutOfRange) {
            set(Guess::ScaleOutOfRange,
                OutOfRangeText(d.screenScale) + ", and no game shows at them.", ScaleAdvice());
        } else {
            set(Guess::BrowserWithoutGame, noAnchor + ", and no game area shows in it.",
                "Open the game's page in the browser, with the whole game in view.");
        }
        return;
    }
    // Without the game area's edges the anchors alone decide.
    const AnchorTry* nearest =
        d.nearest >= 0 ? &d.anchors[static_cast<size_t>(d.nearest)] : nullptr;
    // The anchor must be near before its scale is believed, because the best of many poor
    // placements says nothing about the zoom.
    if (IsNear(nearest) && std::abs(nearest->scale / d.screenScale - 1.0) > 0.03) {
        zoomed(nearest->scale, "anchor " + std::to_string(nearest->templateId) +
                                   " comes closest when the window is read at that zoom");
    } else if (IsNear(nearest)) {
        artwork(nearest);
    } else if (scaleOutOfRange) {
        set(Guess::ScaleOutOfRange, OutOfRangeText(d.screenScale) + ", and no anchor comes near.",
            ScaleAdvice());
    } else {
        set(Guess::UnknownArtwork,
            noAnchor + ": the page does not show the game, or its artwork is unknown.",
            "Open the game's page in the browser; if it shows, use Options > Calibrate game... "
            "to teach Velloway its artwork.");
    }
}

}  // namespace

// Without a tolerance only an exact match is good: it gives 0, and any other difference a huge
// ratio that ranks behind the rest, with no division by zero.
double AnchorTry::Ratio() const {
    return tolerance <= 0 ? (difference == 0 ? 0.0 : 1e9)
                          : static_cast<double>(difference) / tolerance;
}

Diagnosis Diagnose(platform::Desktop& desktop, platform::Clock& clock, TemplateSource& templates,
                   const DiagnosisOptions& options) {
    Diagnosis d;
    d.templateSet = options.templateSet;
    // Taken before the location runs, so the verdicts describe the desktop as it was found.
    d.windows = LookAtWindows(desktop, options);
    if (options.session.wayland) {
        d.waylandSession = options.session.waylandWhy;
        std::vector<std::string> classes;
        for (const WindowVerdict& v : d.windows)
            classes.push_back(v.className);
        // Needs the class names of all listed windows, refused ones included, to tell which
        // browsers have no X11 window.
        d.waylandBrowsers = BrowsersWithoutX11Window(options.session, classes);
    }
    const platform::Dpi dpi = desktop.DotsPerInch();
    // 96 dots per inch is 100 %, so 120 gives 1.25. Rounding to two decimals turns 100 dots, or
    // 1.0417, into 1.04.
    d.screenScale = std::round(dpi.horizontal / 96.0 * 100) / 100;

    const Location where = Locate(desktop, clock, templates, options);
    d.watched = where.window;
    d.found = where.found;
    d.screen = where.screen;
    d.origin = where.origin;
    if (where.found) {
        // A located game has proved its scale, which replaces the one worked out from the display.
        d.screenScale = where.scale.factor;
        d.cut = CutOfLocatedGame(desktop, where.window, where.screen, where.origin, where.scale);
    }
    // The watched window is known only after the location, so the flags are set here, before
    // Conclude uses them to tell it from other browsers.
    for (WindowVerdict& v : d.windows)
        v.watched = v.id == d.watched && d.watched != kNoWindow;

    Rect r;
    if (d.watched != kNoWindow && desktop.WindowRect(d.watched, &r)) {
        Bitmap window;
        d.captureFailed = !desktop.CaptureScreenInto({r.left, r.top, r.right, r.bottom}, &window);
        if (!d.captureFailed)
            ScoreAnchors(window, ScalesToTry(d.screenScale), templates, options, &d);
    }
    // An empty function converts to false, which makes Conclude judge by the anchors alone and not
    // take an empty list of game areas as proof that none shows.
    Conclude(d, static_cast<bool>(options.showsGameArea));
    return d;
}

}  // namespace vw::desktop
