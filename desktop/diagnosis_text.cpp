// The diagnosis as text, and the template set as the program reads it.
#include <cstdio>
#include <map>
#include <sstream>
#include <system_error>

#include "desktop/diagnosis.h"
#include "image/best_fit.h"
#include "recognition/user_file.h"

namespace vw::desktop {

namespace {

// A manifest is a few lines a shot; anything larger is not one.
constexpr size_t kManifestLimit = 64 * 1024;

// "2.4x": how many times its tolerance an anchor is off.
std::string Times(double ratio) {
    // snprintf writes no more than the buffer holds and ends it with a zero, so even a huge ratio
    // cannot overrun it. A difference of 48 against a tolerance of 20 comes out as "2.4x".
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.1fx", ratio);
    return buffer;
}

std::string Percent(double scale) {
    // Adding a half before the cast rounds to the nearest whole percent, for scales above zero.
    // 1.15 * 100 is a hair under 115 in binary floating point, so the cast alone would print 114
    // %.
    return std::to_string(static_cast<int>(scale * 100 + 0.5)) + " %";
}

std::string ScreenName(engine::ScreenType s) {
    using S = engine::ScreenType;
    // There is no default case, so a compiler that checks enum switches can point out a screen
    // type added later without a name here.
    switch (s) {
        case S::Welcome:
            return "welcome";
        case S::PickBonus:
            return "pick bonus";
        case S::OutOfCoins:
            return "out of coins";
        case S::FourWayChoice:
            return "four-way choice";
        case S::SpotPick:
            return "spot pick";
        case S::SpotPickWide:
            return "wide spot pick";
        case S::Hand:
            return "hand";
        case S::PlayAgain:
            return "play again";
        case S::Popup:
            return "pop-up";
        case S::Rank:
            return "rank";
        case S::None:
            break;
    }
    return "none";
}

std::string RefusalText(const WindowVerdict& v) {
    // Tested before the refusal, since one of the program's own windows may carry no refusal and
    // would otherwise be described as a candidate.
    if (v.ownWindow)
        return "Velloway's own window";
    // Every refusal returns from the switch; only None leaves it, so the lines after it deal with
    // windows that passed the rules.
    switch (v.refusal) {
        case WindowRefusal::None:
            break;
        case WindowRefusal::Hidden:
            return "hidden";
        case WindowRefusal::Minimised:
            return "minimised";
        case WindowRefusal::NoTitle:
            return "no title";
        case WindowRefusal::IgnoredClass:
            return "its class contains \"" + v.ignoredPart + "\", which never shows the game";
        case WindowRefusal::StoreTitle:
            return "a \"Microsoft Store\" window";
        case WindowRefusal::Gone:
            return "closed while looked at";
        case WindowRefusal::TooSmall:
            // Right and bottom are one past the last pixel, so plain subtraction gives the size:
            // left 100 and right 500 make 400.
            return "too small: " + std::to_string(v.rect.right - v.rect.left) + " x " +
                   std::to_string(v.rect.bottom - v.rect.top) +
                   ", the game needs more than 450 x 400";
    }
    if (v.watched)
        return v.coveredPercent > 0 ? "watched; " + std::to_string(v.coveredPercent) +
                                          " % covered by windows in front"
                                    : "watched";
    return "a candidate, but a window in front of it is watched";
}

}  // namespace

TemplateSetInfo DescribeTemplateSet(const std::filesystem::path& folder) {
    TemplateSetInfo info;
    // Set before the early return, so that the report can name the folder even when nothing is
    // found in it.
    info.folder = folder;
    std::error_code ec;
    // The error_code overload reports a failed lookup as false instead of throwing. A missing
    // folder thus gives an info without files, which UsesUserSet() takes as the built-in set
    // alone.
    if (folder.empty() || !std::filesystem::is_directory(folder, ec))
        return info;
    // Directory order is unspecified; the map's keys put the names in sorted order, so the same
    // folder gives the same list each time. The bool values carry nothing.
    std::map<std::string, bool> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        // A picture counts only when everything before ".bmp" is digits, with at least one. For
        // "205.bmp" the first non-digit is at 3, which equals 7 - 4; for "12a.bmp" it is at 2, so
        // the name is passed over.
        const bool setFile = name == "glyphs.txt" || name == "colours.txt" ||
                             name == "manifest.txt" || name == "layout.txt" ||
                             (name.size() > 4 && name.substr(name.size() - 4) == ".bmp" &&
                              name.find_first_not_of("0123456789") == name.size() - 4);
        if (setFile)
            names[name] = true;
    }
    for (const auto& [name, unused] : names)
        info.files.push_back(name);
    // The manifest is read only when it was listed. Without one both the text and the problem stay
    // empty, which DiagnosisText tells apart from a manifest that could not be read.
    if (names.count("manifest.txt") != 0) {
        std::string reason;
        if (!recognition::ReadUserFile(folder / "manifest.txt", kManifestLimit, "a manifest",
                                       &info.manifest, &reason))
            info.manifestProblem = reason;
    }
    for (const TemplateFileProblem& p : CheckTemplateFolder(folder))
        info.problems.push_back(p.file.filename().string() + ": " + p.reason);
    return info;
}

// Works from `d` alone and asks the desktop for nothing, so the text describes the moment the
// diagnosis was taken.
std::string DiagnosisText(const Diagnosis& d) {
    std::ostringstream out;
    out << "Velloway diagnosis\n";
    // A game that is found but cut off counts as not playable here, while the Game line further
    // down still gives its screen, its origin and how much is cut from each side.
    out << "Result: " << (GameUsable(d) ? "the game is found" : "the game cannot be played")
        << "\n";
    out << "Finding: " << d.finding << "\n";
    if (!d.advice.empty())
        out << "What to do: " << d.advice << "\n";

    out << "\nWindows, front to back:\n";
    if (d.windows.empty())
        out << "  (none)\n";
    for (const WindowVerdict& v : d.windows) {
        out << "  \"" << v.title << "\" class \"" << v.className << "\", "
            << v.rect.right - v.rect.left << " x " << v.rect.bottom - v.rect.top << " at ("
            << v.rect.left << ", " << v.rect.top << ")" << (v.browser ? ", a browser" : "") << ": "
            << RefusalText(v) << "\n";
    }

    // The browsers are listed only under a named session: with an empty waylandSession, entries in
    // waylandBrowsers would not be printed.
    if (!d.waylandSession.empty()) {
        out << "\nSession: Wayland (" << d.waylandSession << ")";
        for (const WaylandBrowser& b : d.waylandBrowsers) {
            // `kind` is dereferenced without a test, so each entry has to point to a browser kind
            // that outlives this call.
            out << "; " << b.kind->name << " runs without an X11 window (process";
            for (const int64_t id : b.processIds)
                out << " " << id;
            out << ")";
        }
        out << "\n";
    }

    out << "\nGame: ";
    if (d.found) {
        out << ScreenName(d.screen) << " screen, origin (" << d.origin.x << ", " << d.origin.y
            << ") in game pixels";
        if (d.cut.Any()) {
            out << "; cut off: left " << d.cut.left << ", top " << d.cut.top << ", right "
                << d.cut.right << ", bottom " << d.cut.bottom << " pixels";
        }
        out << "\n";
    } else {
        out << "not found\n";
    }
    out << "Display scale believed: " << Percent(d.screenScale)
        << "; page zoom believed: " << d.pageZoomPercent << " %\n";

    out << "Templates: ";
    if (d.templateSet.UsesUserSet()) {
        out << "the user's set in " << d.templateSet.folder.string() << " ("
            << d.templateSet.files.size() << " files), the built-in set for anything else\n";
        if (!d.templateSet.manifest.empty()) {
            out << "  manifest.txt:\n";
            // Split into lines so that each can be indented under its heading; a newline at the
            // very end adds no empty line.
            std::istringstream lines(d.templateSet.manifest);
            for (std::string line; std::getline(lines, line);)
                out << "    " << line << "\n";
        } else {
            out << "  no manifest.txt" << (d.templateSet.manifestProblem.empty() ? "" : ": ")
                << d.templateSet.manifestProblem << "\n";
        }
    } else {
        out << "built in";
        if (!d.templateSet.folder.empty())
            out << " (no set in " << d.templateSet.folder.string() << ")";
        out << "\n";
    }
    // Outside the branches above, so that unusable files are reported whichever set is in use.
    for (const std::string& p : d.templateSet.problems)
        out << "  not used: " << p << "\n";

    if (!d.anchors.empty()) {
        out << "\nAnchors in the watched window: best difference (tolerance) and place in game "
               "pixels, by scale; \">\" is further than "
            << kNearFactor << "x the tolerance or " << kNearLimit << "\n";
        // Grouped by scale, smallest first, keeping the anchors' own order within each. Scales
        // share a line only when their doubles are exactly equal. The pointers refer into
        // d.anchors, which must not change while the map is in use.
        std::map<double, std::vector<const AnchorTry*>> byScale;
        for (const AnchorTry& a : d.anchors)
            byScale[a.scale].push_back(&a);
        for (const auto& [scale, tries] : byScale) {
            out << "  at " << Percent(scale) << ":";
            for (const AnchorTry* a : tries) {
                out << " " << a->templateId << " ";
                // kNoPlacement is a marker and not a measured difference, so it is tested before
                // any comparison with the ceiling. With tolerance 20 the ceiling is 60: a
                // difference of 15 prints as "15*@x,y(20)", 45 without the star, and 61 as
                // ">60(20)". With tolerance 40 the ceiling is 100, since 3 x 40 exceeds
                // kNearLimit.
                if (a->difference == image::kNoPlacement)
                    out << "none";
                else if (a->difference > NearCeiling(a->tolerance))
                    out << ">" << NearCeiling(a->tolerance);
                else
                    out << a->difference << (a->Within() ? "*" : "") << "@" << a->centre.x << ","
                        << a->centre.y;
                out << "(" << a->tolerance << ")";
            }
            out << "\n";
        }
        out << "  (* within its tolerance)\n";
        // -1 means that no anchor came near. The test must come before the cast, which would turn
        // -1 into an enormous index.
        if (d.nearest >= 0) {
            const AnchorTry& n = d.anchors[static_cast<size_t>(d.nearest)];
            out << "Nearest anchor: " << n.templateId << " (" << ScreenName(n.screen)
                << " screen) at " << Percent(n.scale) << ", difference " << n.difference
                << " against tolerance " << n.tolerance << " (" << Times(n.Ratio()) << ")"
                << "\n";
        }
    }
    return out.str();
}

}  // namespace vw::desktop
