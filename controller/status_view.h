// The parts of the main window that the play controller changes: the status slots, the look of
// the three play buttons, and hiding the window to the tray.
#pragma once

#include <string>

namespace vw::controller {

// Status slots: 0 state text, 1 elapsed auto-play time, 2 spins, 3 wins, 4 coins.
inline constexpr unsigned kSlotState = 0;
inline constexpr unsigned kSlotElapsed = 1;
inline constexpr unsigned kSlotSpins = 2;
inline constexpr unsigned kSlotWins = 3;
inline constexpr unsigned kSlotCoins = 4;

class StatusView {
  public:
    virtual ~StatusView() = default;
    // Replaces the text of a slot and repaints it.
    virtual void SetStatusText(unsigned slot, const std::string& text) = 0;
    // On: the AutoPlay button shows STOP, Show Hint and Play Hint are disabled. Off: the
    // normal look, Play Hint enabled, Show Hint enabled while the window is expanded.
    virtual void UpdatePlayButtons(bool autoPlayOn) = 0;
    // Hides the main window and shows the tray icon in its place.
    virtual void HideToTray() = 0;
};

}  // namespace vw::controller
