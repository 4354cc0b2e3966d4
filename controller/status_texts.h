// The texts the play controller shows, and their formatting.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vw::controller {

inline constexpr std::string_view kTextGameNotFound = "Game Not Found";
inline constexpr std::string_view kTextSearchingArea = "Searching for game area";
// The same while a newly adopted browser window still waits for its zoom reset.
inline constexpr std::string_view kTextSearchingAreaPending = "searching for game area";
inline constexpr std::string_view kTextMonitoring = "Monitoring game...";
inline constexpr std::string_view kTextPlaying = "Playing...";
inline constexpr std::string_view kTextThinking = "Thinking...";
// A click waits for the game to show its answer to the last one.
inline constexpr std::string_view kTextWaitingForGame = "Waiting for the game...";
// The game is found but part of it lies outside its window or off the screen: nothing is
// clicked. The slot is too narrow for both, so the state and what to do take turns (a full
// screen enlarges the window too; the diagnosis says so at length).
inline constexpr std::string_view kTextNotWhollyVisible = "Game not wholly visible";
inline constexpr std::string_view kTextNotWhollyVisibleAdvice = "Enlarge window or scroll";
// How long each of the two shows.
inline constexpr uint32_t kNotWhollyVisibleTurnMs = 2000;
std::string_view NotWhollyVisibleText(uint32_t ticks);

std::string SpinsText(int32_t spins);  // "Spins: %d"
std::string WinsText(int32_t wins);    // "Wins: %d"
std::string CoinsText(int32_t coins);  // "Coins: %d"

// A span of seconds shown as a time of day, "%H:%M:%S": the hours wrap after 24. A negative
// span (the calendar clock was set back) shows as 00:00:00.
std::string ElapsedText(int64_t seconds);

}  // namespace vw::controller
