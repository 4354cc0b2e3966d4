// What the Chromium checks share: the served table's address and event log, the output
// folder for screenshots, the X11 desktop and the game's anchors found the way the program
// finds them. table_in_chromium.sh starts the server and Chromium and hands these over in the
// environment.
#pragma once

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/bitmap.h"
#include "core/geometry.h"
#include "desktop/anchors.h"
#include "desktop/image_matcher.h"
#include "desktop/program_templates.h"
#include "image/dib_image.h"
#include "platform/desktop.h"

namespace vw::browser_testing {

inline std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

// Polls until `done` holds or the limit passes.
inline bool WaitUntil(const std::function<bool()>& done,
                      std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        if (done())
            return true;
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

// The table's event log, one JSON object a line.
inline std::vector<std::string> LogLines(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

inline size_t CountLines(const std::string& path, const std::string& part) {
    size_t n = 0;
    for (const std::string& line : LogLines(path))
        n += line.find(part) != std::string::npos;
    return n;
}

// Where the game is in a picture: the first anchor of the program's cascade found anywhere in
// it (the play-again screen, which needs extra colour checks, is not looked for).
struct FoundGame {
    Point origin;
    int32_t screenType = 0;
};

class AnchorFinder {
  public:
    explicit AnchorFinder(platform::Desktop& desktop)
        : templates_(std::filesystem::path()), matcher_(desktop, templates_) {}

    std::optional<FoundGame> Find(const Bitmap& picture) {
        for (const desktop::AnchorSpec& spec : desktop::kAnchors) {
            if (spec.playAgainChecks)
                continue;
            desktop::ToleranceScope tolerance(matcher_, spec.tolerance);
            for (int32_t i = 0; i < spec.templateCount; ++i) {
                Point at;
                if (matcher_.FindTemplateInBitmap(picture, spec.templates[i], &at))
                    return FoundGame{at, engine::ScreenNumber(spec.screenType)};
            }
        }
        return std::nullopt;
    }

    // The centre of the first exact match of a compiled-in picture.
    std::optional<Point> FindPicture(const Bitmap& picture, int32_t id) {
        Point at;
        if (matcher_.FindTemplateInBitmap(picture, id, &at))
            return at;
        return std::nullopt;
    }

  private:
    desktop::ProgramTemplateSource templates_;
    desktop::ImageMatcher matcher_;
};

// The window's pixels, frame included, in window coordinates.
inline Bitmap CaptureWindow(platform::Desktop& desktop, WindowId w) {
    Rect r;
    if (!desktop.WindowRect(w, &r))
        return {};
    return desktop.CaptureScreen(Rect{r.left, r.top, r.right - 1, r.bottom - 1});
}

inline void SaveScreenshot(const Bitmap& picture, const std::string& name) {
    const std::string folder = Env("VW_BROWSER_OUT");
    if (folder.empty() || picture.Empty())
        return;
    image::DibImage image;
    if (image.LoadFromBitmap(picture))
        image.SaveFile(std::filesystem::path(folder) / (name + ".bmp"), image::kDibTypeBmp);
}

}  // namespace vw::browser_testing
