// The status slots of Velloway's window as the program paints them: a skinned frame of the
// program's own (never shown) paints a text into a slot, and a capture of the real window is
// compared with that pixel for pixel. Reading a slot renders candidate texts, one more
// character at a time, until one covers the slot exactly.
#pragma once

#include <optional>
#include <string>

#include "core/bitmap.h"
#include "core/geometry.h"

namespace vw::ui {
class CSkinDialog;
}

namespace vw::e2e {

class SlotRenderer {
  public:
    // Needs a running wxWidgets application.
    SlotRenderer();
    ~SlotRenderer();
    SlotRenderer(const SlotRenderer&) = delete;
    SlotRenderer& operator=(const SlotRenderer&) = delete;

    // The client area with `text` in `slot` and every other slot empty.
    Bitmap Render(unsigned slot, const std::string& text);
    // The slot's pixels (inclusive rectangle, client coordinates, inside the skin).
    Rect SlotRect(unsigned slot) const;

    // Whether `client` (a capture of the client area) shows exactly `text` in `slot`.
    bool Shows(const Bitmap& client, unsigned slot, const std::string& text);
    // The text `client` shows in `slot`, when it is `prefix` followed by at most `maxExtra`
    // characters of `alphabet`; nothing when no such text paints the slot exactly.
    std::optional<std::string> Read(const Bitmap& client, unsigned slot, const std::string& prefix,
                                    const std::string& alphabet, size_t maxExtra = 10);

  private:
    ui::CSkinDialog* dialog_;
};

}  // namespace vw::e2e
