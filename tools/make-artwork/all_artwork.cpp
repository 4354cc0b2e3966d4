/*
 * Assembles the full list of bitmaps, each paired with its id: the skin first, then four looks for
 * each button, then the marker and the icons. The buttons come from a table, so one row there
 * yields four entries in the list. A label too wide for its button stops the whole build with an
 * exception, so the caller gets a complete list or none.
 */
#include <stdexcept>
#include <string>

#include "tools/make-artwork/artwork.h"
#include "tools/make-artwork/pixel_font.h"
#include "ui/skin_ids.h"

namespace vw::artwork {
namespace {

struct ButtonArt {
    ui::ButtonBitmapSet set;
    const char* label;
    // Ink of the normal and pressed looks; MakeButton lightens it for the lit look and replaces it
    // with grey for the disabled one.
    Colour labelColour;
};

constexpr ButtonArt kButtons[] = {
    {ui::kCollapseSet, "COLLAPSE", MakeColour(0xdc, 0xe2, 0xea)},
    {ui::kExpandSet, "EXPAND", MakeColour(0xdc, 0xe2, 0xea)},
    {ui::kPlayHintSet, "PLAY HINT", MakeColour(0x90, 0xd8, 0xff)},
    {ui::kShowHintSet, "SHOW HINT", MakeColour(0xff, 0xdc, 0x80)},
    {ui::kAutoPlaySet, "AUTOPLAY", MakeColour(0x98, 0xe8, 0x98)},
    {ui::kStopSet, "STOP", MakeColour(0xff, 0x98, 0x8c)},
};

}  // namespace

std::vector<Artwork> AllArtwork() {
    std::vector<Artwork> all;
    all.push_back({ui::kSkinBitmapId, MakeSkin()});
    for (const ButtonArt& button : kButtons) {
        // Two pixels of border and bevel on each side, one more for the pressed shift.
        if (TextWidth(button.label, 2) > ui::kButtonWidth - 6) {
            // With a button 105 pixels wide the limit is 105 - 6 = 99 pixels of lettering at scale
            // 2, the same scale MakeButton draws with.
            throw std::runtime_error(std::string("label too wide: ") + button.label);
        }
        all.push_back({button.set.normal,
                       MakeButton(button.label, button.labelColour, ui::ButtonLook::kNormal)});
        all.push_back(
            {button.set.lit, MakeButton(button.label, button.labelColour, ui::ButtonLook::kLit)});
        all.push_back({button.set.pressed,
                       MakeButton(button.label, button.labelColour, ui::ButtonLook::kPressed)});
        all.push_back({button.set.disabled,
                       MakeButton(button.label, button.labelColour, ui::ButtonLook::kDisabled)});
    }
    all.push_back({ui::kMarkerBitmapId, MakeMarker()});
    all.push_back({ui::kAppIconId, MakeAppIcon()});
    all.push_back({ui::kTestSoundIconId, MakeTestSoundIcon()});
    all.push_back({ui::kBrowseIconId, MakeBrowseIcon()});
    return all;
}

}  // namespace vw::artwork
