// One run of velloway-play: the settings, screen reader, engine and play controller made as
// the application makes them, on the desktop of the running system; the game looked for,
// auto-play switched on, the hands followed, and everything stopped and put back at the end.
#pragma once

#include <functional>
#include <ostream>

#include "platform/clock.h"
#include "platform/desktop.h"
#include "tools/play/play_options.h"

namespace vw::play {

// Exit statuses.
inline constexpr int kPlayed = 0;
inline constexpr int kNotPlayed = 1;
inline constexpr int kBadArguments = 2;

struct PlayStreams {
    std::ostream& out;            // status texts and hand lines
    std::ostream& err;            // why the run failed
    std::ostream* log = nullptr;  // hand lines again, when not null
};

// Plays on `desktop` until the options' hands are played, `stop` answers true (the user's
// interrupt), auto-play stops by itself or play stalls; answers the exit status.
int RunPlay(const PlayOptions& options, platform::Desktop& desktop, platform::Clock& clock,
            const std::function<bool()>& stop, PlayStreams streams);

}  // namespace vw::play
