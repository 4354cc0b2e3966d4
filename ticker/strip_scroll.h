// The strip's scrolling: which part of the text one paint shows.
#pragma once

#include <cstddef>
#include <string>

namespace vw::ticker {

class StripScroll {
  public:
    // The text to draw in this paint when fitCount leading characters of text fit into the
    // strip. A text that fits is shown whole and does not move. A longer one is shown from
    // the scroll index on, followed by " ... " and the text again once the tail is shorter
    // than the strip, and the index moves one character further (wrapping at the text's
    // end; an index left beyond the end by a shorter text restarts at 0).
    std::string NextFrame(const std::string& text, size_t fitCount);

    size_t Index() const { return index_; }

  private:
    size_t index_ = 0;
};

}  // namespace vw::ticker
