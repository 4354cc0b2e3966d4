/*
 * Maps each refusal reason to a fixed phrase; the returned views point at string literals, so they
 * stay valid for the whole run.
 */
#include "engine/play_result.h"

namespace vw::engine {

std::string_view RefusalName(Refusal why) {
    // With no default label, compilers that check enum switches can warn when a new reason has no
    // phrase.
    switch (why) {
        case Refusal::None:
            return "none";
        case Refusal::AutoPlayOff:
            return "auto-play is off";
        case Refusal::UserHoldsButton:
            return "the user holds the mouse button";
        case Refusal::GameCutOff:
            return "the game is cut off";
        case Refusal::GameNotInFront:
            return "the game is not in front";
        case Refusal::PlayAgainNotAllowed:
            return "play-again is not asked for";
        case Refusal::WaitingForGame:
            return "waiting for the game's answer";
        case Refusal::AlreadyAnswered:
            return "the game answered this click already";
        case Refusal::TargetNotOnScreen:
            return "the target is not on the screen showing";
        case Refusal::OutsideWindow:
            return "the click would leave the window";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return "unknown";
}

}  // namespace vw::engine
