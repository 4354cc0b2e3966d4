/*
 * Paints one button face in a chosen look. StyleOf supplies the face and bevel colours and the
 * label shift, and MakeButton applies them in layers: gradient, border, bevel, shadow, lettering.
 * Each layer overwrites part of the one before, so the order matters.
 */
#include "tools/make-artwork/artwork.h"
#include "tools/make-artwork/canvas.h"
#include "tools/make-artwork/pixel_font.h"
#include "ui/skin_ids.h"

namespace vw::artwork {
namespace {

constexpr int32_t kLabelScale = 2;
constexpr Colour kBorder = MakeColour(0x09, 0x0b, 0x0f);

struct LookStyle {
    Colour top, bottom;  // face gradient
    Colour light, dark;  // bevel
    int32_t labelShift;  // a pressed face moves its label down and right
};

// The normal look leaves the switch and takes the final return, which also serves a value that
// matches no enumerator.
LookStyle StyleOf(ui::ButtonLook look) {
    switch (look) {
        case ui::ButtonLook::kLit:
            return {MakeColour(0x6a, 0x8c, 0xb4), MakeColour(0x2e, 0x4c, 0x6e),
                    MakeColour(0xa8, 0xc8, 0xec), MakeColour(0x1a, 0x2c, 0x44), 0};
        // Here the "light" colour is darker than the "dark" one, which turns the bevel inside out
        // and makes the face look sunken.
        case ui::ButtonLook::kPressed:
            return {MakeColour(0x1c, 0x22, 0x2b), MakeColour(0x34, 0x3c, 0x49),
                    MakeColour(0x0c, 0x0f, 0x13), MakeColour(0x5a, 0x64, 0x74), 1};
        case ui::ButtonLook::kDisabled:
            return {MakeColour(0x3a, 0x3e, 0x45), MakeColour(0x32, 0x36, 0x3c),
                    MakeColour(0x4c, 0x51, 0x59), MakeColour(0x26, 0x29, 0x2e), 0};
        case ui::ButtonLook::kNormal:
            break;
    }
    return {MakeColour(0x50, 0x5b, 0x6c), MakeColour(0x27, 0x2d, 0x37),
            MakeColour(0x84, 0x90, 0xa2), MakeColour(0x16, 0x1a, 0x21), 0};
}

}  // namespace

Bitmap MakeButton(const std::string& label, Colour labelColour, ui::ButtonLook look) {
    const LookStyle style = StyleOf(look);
    Bitmap button(ui::kButtonWidth, ui::kButtonHeight);
    // Rectangles include their right and bottom edges, hence the - 1.
    const Rect all{0, 0, ui::kButtonWidth - 1, ui::kButtonHeight - 1};
    VerticalGradient(button, all, style.top, style.bottom);
    Outline(button, all, kBorder);
    Bevel(button, Inset(all, 1), style.light, style.dark, 1);

    Colour ink = labelColour;
    if (look == ui::ButtonLook::kLit) {
        // Moves each channel 60% of the way to near-white: 0x90 (144) becomes 144 + 110 * 0.6 =
        // 210.
        ink = Mix(labelColour, MakeColour(0xfe, 0xfe, 0xfe), 0.6);
    } else if (look == ui::ButtonLook::kDisabled) {
        ink = MakeColour(0x6e, 0x74, 0x7d);
    }
    const int32_t width = TextWidth(label, kLabelScale);
    const int32_t x = (ui::kButtonWidth - width) / 2 + style.labelShift;
    // With a height of 33 and lettering 7 * 2 = 14 pixels high, y is 19 / 2 = 9, or 10 when
    // pressed.
    const int32_t y = (ui::kButtonHeight - kGlyphRows * kLabelScale) / 2 + style.labelShift;
    // A one-pixel shadow keeps the lettering crisp on every face.
    if (look != ui::ButtonLook::kDisabled) {
        DrawText(button, x + 1, y + 1, label, kBorder, kLabelScale);
    }
    // Drawn after the shadow so that the ink wins where the two overlap.
    DrawText(button, x, y, label, ink, kLabelScale);
    return button;
}

}  // namespace vw::artwork
