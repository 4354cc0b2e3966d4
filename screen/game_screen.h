// GameScreen: the one object through which the rest of the program sees the game. It finds
// the game window and the game inside it, answers the probes of the buttons, signs and
// markers, and plays moves by clicking into the game. The application makes one; tests make
// fresh ones on a simulated desktop.
//
// The files of this class, one job each:
//   game_screen.cpp    construction, window queries, location, playing moves, random numbers
//   probe_rects.cpp    SetProbeRects (where each probe looks)
//   probes.cpp         the probes ProbePos0 to ProbePos24
// The reading of the whole screen (the signature, the board and the counter fields) joins
// this class in files of its own.
#pragma once

#include <array>
#include <cstdint>

#include "core/geometry.h"
#include "desktop/game_locator.h"
#include "desktop/image_matcher.h"
#include "desktop/random_source.h"
#include "desktop/template_source.h"
#include "desktop/window_chooser.h"
#include "engine/game_model.h"
#include "platform/clock.h"
#include "platform/desktop.h"
#include "settings/settings.h"

namespace vw::screen {

// Positions of the screen-state signature; each is also a probe rectangle and a move code.
inline constexpr int32_t kSignatureLength = 26;

class GameScreen {
  public:
    GameScreen(platform::Desktop& desktop, platform::Clock& clock, GameModel& model,
               const settings::Settings& settings, desktop::TemplateSource& templates,
               desktop::RandomSource& random);
    virtual ~GameScreen() = default;
    GameScreen(const GameScreen&) = delete;
    GameScreen& operator=(const GameScreen&) = delete;

    // --- the game window ----------------------------------------------------------------
    // Chooses the window to watch; true when there is one.
    bool FindGameWindow();
    // The bookkeeping after FindGameWindow; true when the remembered anchor must go.
    bool AdoptWindow(const Rect& windowRect);
    bool HasWindow() const;
    // The window is known and the game was found in it.
    bool HasGameArea() const;
    // HasGameArea, and the game window is the foreground window.
    bool IsGameInFront();
    bool BringGameToFront();
    // The program's own main window, which is never taken for the game's.
    void SetMainWindowHandle(WindowId w) { windows_.SetMainWindowHandle(w); }
    // A zoom reset of a newly adopted window is still to come.
    bool activatePending() const { return windows_.ActivatePending(); }

    // --- locating the game ----------------------------------------------------------------
    // One location step: snapshot, anchors, origin, screen type and probe rectangles.
    bool FindGame();

    // --- playing ------------------------------------------------------------------------
    // Clicks the moves in order (0..24: the probe rectangle of that position; kTargetMove:
    // around decisionTarget). Stops when auto-play ends, when the play-again button may not
    // be clicked, or when the game window is no longer in front. Always answers true.
    bool PlayMoves(const MoveList& moves);
    bool IsPrimaryButtonDown();
    // 0 to n - 1 (see desktop::RandomBelow).
    int32_t RandomBelow(int32_t n);

    // --- probes -------------------------------------------------------------------------
    // Puts every probe rectangle where it belongs relative to the game origin.
    void SetProbeRects();
    char ProbePos0();
    char ProbePos1();
    char ProbePos2();
    char ProbePos3();
    char ProbePos4();
    char ProbePos5();
    char ProbePos6();
    char ProbePos7();
    char ProbePos8();
    char ProbePos13();
    char ProbePos15();
    char ProbePos16();
    char ProbePos18();
    char ProbePos19();
    char ProbePos24();

    // --- state --------------------------------------------------------------------------
    WindowId gameWindow() const { return locator_.Area().gameWindow; }
    int32_t originX() const { return locator_.Area().originX; }
    int32_t originY() const { return locator_.Area().originY; }
    int32_t screenType() const { return locator_.Area().screenType; }
    const std::array<Rect, kSignatureLength>& probeRect() const { return probeRect_; }

    // The snapshot, the searches and the tolerance, for the readers of the screen.
    desktop::ImageMatcher& matcher() { return matcher_; }
    const desktop::GameLocator& locator() const { return locator_; }
    const desktop::WindowChooser& windows() const { return windows_; }

  protected:
    platform::Desktop& desktop_;
    platform::Clock& clock_;
    GameModel& model_;
    const settings::Settings& settings_;
    desktop::RandomSource& random_;

  private:
    // The common probe: the templates in order within probe rectangle `pos`; on a match the
    // rectangle moves around the centre found (when the probe moves it) and the answer is 'X'.
    char Probe(int32_t pos, Point* found = nullptr);

    desktop::ImageMatcher matcher_;
    desktop::WindowChooser windows_;
    desktop::GameLocator locator_;
    std::array<Rect, kSignatureLength> probeRect_{};
};

}  // namespace vw::screen
