// Why the game is not found: the windows looked at and why each was refused, how close every
// anchor template came in the watched window at each scale tried, the scale and page zoom that
// follow, the template set in use, and a plain-language guess with what to do. Collected
// through the platform seam like everything else here, without changing anything on the
// desktop (no key is sent, no window raised); `velloway --diagnose`, Help > Diagnostics and
// the bug report show it.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/bitmap.h"
#include "core/geometry.h"
#include "desktop/game_scale.h"
#include "desktop/game_visibility.h"
#include "desktop/template_source.h"
#include "desktop/wayland_browsers.h"
#include "desktop/window_rules.h"
#include "engine/signature.h"
#include "platform/clock.h"
#include "platform/desktop.h"
#include "platform/session.h"

namespace vw::desktop {

// The display scales the watched window is read at (window pixels per game pixel): those the
// locator looks for.
inline constexpr const auto& kDiagnosisScales = kCommonScales;
// Page zooms other than 100 % tried at the display scale, to tell a zoomed page.
inline constexpr std::array<int32_t, 6> kDiagnosisZooms = {50, 67, 75, 80, 90, 110};
// An anchor not closer than this many times its tolerance does not count as near, nor one
// differing by kNearLimit or more: a ceiling of 3 x 80 would let almost any picture be near.
inline constexpr int32_t kNearFactor = 3;
inline constexpr int32_t kNearLimit = 100;
// The difference up to which an anchor with this tolerance counts as near.
constexpr int32_t NearCeiling(int32_t tolerance) {
    return kNearFactor * tolerance < kNearLimit ? kNearFactor * tolerance : kNearLimit;
}

struct WindowVerdict {
    WindowId id = kNoWindow;
    std::string title;
    std::string className;
    Rect rect;  // screen pixels, right and bottom one past the last
    WindowRefusal refusal = WindowRefusal::None;
    std::string ignoredPart;  // for WindowRefusal::IgnoredClass
    bool ownWindow = false;   // Velloway's own window, never watched
    bool browser = false;     // a browser class (the zoom reset's list)
    bool watched = false;     // the window the locator watches
    // The share of its part on the screen that windows in front of it cover, and their titles.
    int32_t coveredPercent = 0;
    std::vector<std::string> coveredBy;
};

// The best placement of one anchor template at one scale.
struct AnchorTry {
    int32_t templateId = 0;
    int32_t tolerance = 0;
    engine::ScreenType screen = engine::ScreenType::None;
    double scale = 1.0;
    // image::BestFit's difference: above NearCeiling(tolerance) not told apart (reported as
    // that plus one); image::kNoPlacement when the template is missing or does not fit.
    int32_t difference = 0;
    Point centre{0, 0};  // in game pixels at that scale
    bool Within() const { return difference <= tolerance; }
    // difference / tolerance: 1 or less is a match.
    double Ratio() const;
};

// The template set in use.
struct TemplateSetInfo {
    std::filesystem::path folder;  // the user template folder looked in
    // Set files found there (<id>.bmp, glyphs.txt, colours.txt, manifest.txt); none means
    // the built-in set alone.
    std::vector<std::string> files;
    std::string manifest;  // manifest.txt's text
    std::string manifestProblem;
    std::vector<std::string> problems;  // files that cannot be used, with the reason
    bool UsesUserSet() const { return !files.empty(); }
};

enum class Guess {
    Found,
    PartlyVisible,
    NoBrowser,
    Minimised,
    Covered,
    PageZoomed,
    ArtworkDiffers,
    ScaleOutOfRange,
    UnknownArtwork,
    BrowserWithoutGame,
    WaylandBrowser,  // a browser runs as a Wayland client, unseen by the X display
    CaptureFailed,  // the system gave no pixels of the watched window
};

struct Diagnosis {
    std::vector<WindowVerdict> windows;  // every top-level window, front to back
    WindowId watched = kNoWindow;
    bool found = false;
    engine::ScreenType screen = engine::ScreenType::None;
    Point origin{0, 0};
    GameCut cut;
    double screenScale = 1.0;  // the display scale believed
    int32_t pageZoomPercent = 100;
    // Capturing the watched window failed: the system gave no pixels (a locked screen, say).
    bool captureFailed = false;
    std::vector<AnchorTry> anchors;  // for the watched window, by scale then anchor order
    // The scales at which a game area of the known size shows in the watched window, whatever
    // its artwork (only when DiagnosisOptions::showsGameArea is given).
    std::vector<double> gameAreaScales;
    TemplateSetInfo templateSet;
    // The session, when it is a Wayland one (what says so), and the browsers running there
    // without an X11 window.
    std::string waylandSession;
    std::vector<WaylandBrowser> waylandBrowsers;
    Guess guess = Guess::NoBrowser;
    std::string finding;  // the guess in a sentence
    std::string advice;   // what to do; empty when nothing needs doing
    // The nearest anchor (index into `anchors`, -1 for none), its template and the part of the
    // window around its best placement, at that scale.
    int32_t nearest = -1;
    Bitmap nearestTemplate;
    Bitmap nearestPlace;
};

struct DiagnosisOptions {
    WindowId ownWindow = kNoWindow;  // Velloway's main window, when it has one
    // Other windows of Velloway's own (the diagnostics window itself), never watched.
    std::vector<WindowId> otherOwnWindows;
    TemplateSetInfo templateSet;
    // Whether a picture of the window, resampled to one of the scales tried, shows a game area
    // of the known size (800 x 600) by its edges, whatever its artwork. Without it the guess
    // rests on the anchors alone and cannot tell unknown artwork from a page without the game.
    std::function<bool(const Bitmap&)> showsGameArea;
    // The session and its processes (platform::ReadSessionFacts()); without them no browser is
    // said to run as a Wayland client.
    platform::SessionFacts session;
};

Diagnosis Diagnose(platform::Desktop& desktop, platform::Clock& clock, TemplateSource& templates,
                   const DiagnosisOptions& options);

// The user template folder as the program reads it: its set files, manifest and problems.
TemplateSetInfo DescribeTemplateSet(const std::filesystem::path& folder);

// Whether Velloway can play: the game is found and wholly visible.
inline bool GameUsable(const Diagnosis& d) {
    return d.found && !d.cut.Any();
}

// The whole diagnosis as plain text, the guess and what to do first.
std::string DiagnosisText(const Diagnosis& d);

}  // namespace vw::desktop
