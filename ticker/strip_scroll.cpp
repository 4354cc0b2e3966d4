/*
 * Produces the strip's text for one paint and moves the scroll index on for the next.
 */
#include "ticker/strip_scroll.h"

#include "ticker/compose.h"

namespace vw::ticker {

std::string StripScroll::NextFrame(const std::string& text, size_t fitCount) {
    if (fitCount >= text.size()) {
        return text;
    }
    if (index_ >= text.size()) {
        index_ = 0;
    }
    // With "abcdef" and room for 4, index 2 gives "cdef" and index 3 gives "def ... abcdef".
    std::string tail = text.substr(index_);
    if (tail.size() < fitCount) {
        tail += kEntrySeparator;
        tail += text;
    }
    ++index_;
    if (index_ >= text.size()) {
        index_ = 0;
    }
    return tail;
}

}  // namespace vw::ticker
