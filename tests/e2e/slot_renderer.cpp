/*
 * Paints status texts through a skinned dialog of its own and compares the result with a capture
 * of the real window, counting differing pixels inside one slot. Render produces the whole client
 * area for a given text; Shows tests one text, and Read builds an unknown text by repeated
 * rendering. The dialog is shared state whose slot texts each Render call overwrites.
 */
#include "tests/e2e/slot_renderer.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include <algorithm>

#include "ui/resource_bitmaps.h"
#include "ui/skin_dialog.h"
#include "ui/skin_ids.h"

namespace vw::e2e {
namespace {

// The number of pixels that differ between two pictures in the inclusive rectangle.
int64_t Differences(const Bitmap& a, const Bitmap& b, const Rect& r) {
    int64_t n = 0;
    for (int32_t y = r.top; y <= r.bottom; ++y)
        for (int32_t x = r.left; x <= r.right; ++x)
            if (a.Get(x, y) != b.Get(x, y))
                ++n;
    return n;
}

// The rightmost column in which `text` differs from `blank` inside r; r.left - 1 when none.
int32_t InkRight(const Bitmap& text, const Bitmap& blank, const Rect& r) {
    // Columns are scanned from the right, so the first difference met is the last ink.
    for (int32_t x = r.right; x >= r.left; --x)
        for (int32_t y = r.top; y <= r.bottom; ++y)
            if (text.Get(x, y) != blank.Get(x, y))
                return x;
    return r.left - 1;
}

}  // namespace

SlotRenderer::SlotRenderer()
    : dialog_(new ui::CSkinDialog(nullptr, wxID_ANY, "slot renderer", ui::kSkinBitmapId,
                                  ui::ResourceBitmaps(), nullptr)) {}

SlotRenderer::~SlotRenderer() {
    // wxWidgets top-level windows are ended with Destroy(), which defers the deletion until
    // pending events are dealt with, rather than with delete.
    dialog_->Destroy();
}

Rect SlotRenderer::SlotRect(unsigned slot) const {
    const Rect& r = dialog_->TextRects()[slot];
    // Cuts the slot to the skin and turns the exclusive right and bottom into inclusive ones: (-2,
    // 5, 60, 20) becomes (0, 5, 59, 19).
    return Rect{std::max(r.left, 0), std::max(r.top, 0), std::min(r.right, ui::kSkinWidth) - 1,
                std::min(r.bottom, ui::kSkinHeight) - 1};
}

Bitmap SlotRenderer::Render(unsigned slot, const std::string& text) {
    // The dialog keeps its texts between calls, so the other slots are emptied each time.
    for (unsigned s = 0; s < ui::kStatusSlotCount; ++s)
        dialog_->SetStatusText(s, s == slot ? text : "", false);
    wxBitmap bitmap(ui::kSkinWidth, ui::kSkinHeight, 24);
    {
        // The inner block ends the DC's life first, releasing the bitmap before it is converted.
        wxMemoryDC dc(bitmap);
        dialog_->PaintTo(dc);
    }
    const wxImage image = bitmap.ConvertToImage();
    Bitmap out(image.GetWidth(), image.GetHeight());
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            out.Set(x, y,
                    MakeColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)));
    return out;
}

bool SlotRenderer::Shows(const Bitmap& client, unsigned slot, const std::string& text) {
    return Differences(client, Render(slot, text), SlotRect(slot)) == 0;
}

std::optional<std::string> SlotRenderer::Read(const Bitmap& client, unsigned slot,
                                              const std::string& prefix,
                                              const std::string& alphabet, size_t maxExtra) {
    const Rect r = SlotRect(slot);
    const Bitmap blank = Render(slot, "");
    std::string text = prefix;
    for (size_t extra = 0;; ++extra) {
        // The whole slot must match here, so leftover ink to the right of the text means that more
        // characters follow.
        if (Differences(client, Render(slot, text), r) == 0)
            return text;
        if (extra == maxExtra)
            return std::nullopt;
        // The character whose rendering agrees with the capture up to its own last ink.
        std::optional<char> next;
        // The first agreeing character is kept and never reconsidered, so the order of the
        // alphabet decides between several that agree.
        for (const char c : alphabet) {
            const Bitmap candidate = Render(slot, text + c);
            const Rect upTo{r.left, r.top, InkRight(candidate, blank, r), r.bottom};
            // A candidate without ink ends at r.left - 1; its empty rectangle would show no
            // differences and match anything.
            if (upTo.right > r.left && Differences(client, candidate, upTo) == 0) {
                next = c;
                break;
            }
        }
        if (!next)
            return std::nullopt;
        text += *next;
    }
}

}  // namespace vw::e2e
