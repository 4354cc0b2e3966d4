// What became of a list of moves handed to the move player: whether anything was clicked,
// and when nothing was, whether there was nothing to click or why a click was refused. The
// play controller acts on it: a refused target asks for a new decision, a click held back
// until the game has answered the last one shows as waiting.
#pragma once

#include <string_view>

namespace vw::engine {

enum class PlayOutcome {
    Clicked,      // at least one move was clicked
    NothingToDo,  // no move, or none that names anything to click
    Refused,      // a move was not clicked, for the reason given
};

enum class Refusal {
    None,
    AutoPlayOff,          // auto-play is not running
    UserHoldsButton,      // the user holds the primary mouse button
    GameCutOff,           // part of the game lies outside its window or off the screen
    GameNotInFront,       // the game's window is not the foreground window
    PlayAgainNotAllowed,  // play-again is clicked only when asked for
    WaitingForGame,       // the game has not yet shown its answer to the last click
    AlreadyAnswered,      // the game answered this deal or draw click already
    TargetNotOnScreen,    // the target lies where no target is read on the screen showing
    OutsideWindow,        // the click would reach outside the game's window
};

struct PlayResult {
    PlayOutcome outcome = PlayOutcome::NothingToDo;
    Refusal refusal = Refusal::None;

    bool Clicked() const { return outcome == PlayOutcome::Clicked; }
    friend constexpr bool operator==(const PlayResult&, const PlayResult&) = default;
};

inline constexpr PlayResult kPlayClicked{PlayOutcome::Clicked, Refusal::None};
inline constexpr PlayResult kPlayNothingToDo{PlayOutcome::NothingToDo, Refusal::None};
constexpr PlayResult PlayRefused(Refusal why) {
    return PlayResult{PlayOutcome::Refused, why};
}

// A short English name of the refusal, for logs and test messages.
std::string_view RefusalName(Refusal why);

}  // namespace vw::engine
