/*
 * Finds a probe's table entry by position, and sets every table probe's rectangle afresh from its
 * place, replacing any rectangle moved by a match.
 */
#include "screen/game_screen.h"
#include "screen/probe_table.h"

namespace vw::screen {

const ProbeSpec* FindProbe(int32_t pos) {
    for (const ProbeSpec& p : kProbes) {
        if (p.pos == pos)
            return &p;
    }
    return nullptr;
}

void GameScreen::SetProbeRects() {
    for (const ProbeSpec& p : kProbes)
        probeRect_[static_cast<size_t>(p.pos)] = AtOrigin(p.place, Element::Probe, p.pos);
}

}  // namespace vw::screen
