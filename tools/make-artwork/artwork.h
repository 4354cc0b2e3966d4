// The user-interface artwork of the main window, drawn from code: the skin, the six button
// sets in their four looks, the hint marker and the icons. Ids and sizes come from
// ui/skin_ids.h.
#pragma once

#include <string>
#include <vector>

#include "core/bitmap.h"
#include "ui/button_state.h"

namespace vw::artwork {

struct Artwork {
    int id = 0;
    Bitmap picture;
};

// The 227 x 328 window skin: the display frame, the statistics panel, the button sockets and
// the light bottom strip with the inset of the news strip.
Bitmap MakeSkin();
// One 105 x 33 button look with the label in the given colour.
Bitmap MakeButton(const std::string& label, Colour labelColour, ui::ButtonLook look);
// 23 x 23: a red downward triangle on white.
Bitmap MakeMarker();
// 32 x 32 application icon and the two 16 x 16 icons, on white (transparent).
Bitmap MakeAppIcon();
Bitmap MakeTestSoundIcon();
Bitmap MakeBrowseIcon();

// Every bitmap, with its id.
std::vector<Artwork> AllArtwork();

}  // namespace vw::artwork
