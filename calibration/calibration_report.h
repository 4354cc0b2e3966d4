// What calibration found: every element checked with its score against its limit, what could
// not be made for want of a shot, and the problems that stop the set from being written.
#pragma once

#include <string>
#include <vector>

namespace vw::calibration {

struct ElementCheck {
    std::string shot;     // the shot's file name
    std::string element;  // "anchor 157", "probe 18 (template 233)", "card 3 rank", "coins"
    // For template searches: the largest colour difference of the best placement (lower is
    // better) against the tolerance; for glyph reads: the match score in percent (higher is
    // better) against the set's threshold. margin > 0 passes with room, = 0 just passes.
    int32_t score = 0;
    int32_t limit = 0;
    int32_t margin = 0;
    bool passed = false;
    std::string detail;  // what was read where it failed ("read Q, labelled K")
};

struct CalibrationReport {
    std::vector<std::string> problems;  // each stops the set from being written
    std::vector<std::string> missing;   // "no shot of the pick bonus: templates 220, 226 not made"
    std::vector<std::string> notes;     // informative: alternatives, sets kept, glyphs merged
    std::vector<ElementCheck> checks;
    bool Ok() const { return problems.empty(); }
};

}  // namespace vw::calibration
