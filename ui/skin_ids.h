// Resource and control ids of the skinned main window: the skin, the button bitmap sets, the
// hint marker, the icons, and the controls the skin and its buttons belong to. The artwork tool
// and the widgets both read them from here, so a bitmap always lands where it is looked up.
#pragma once

namespace vw::ui {

// The four looks of one bitmap button, as bitmap ids.
struct ButtonBitmapSet {
    int normal = 0;
    int lit = 0;  // the pointer is over the button
    int pressed = 0;
    int disabled = 0;

    friend constexpr bool operator==(const ButtonBitmapSet&, const ButtonBitmapSet&) = default;
};

// The main-window skin: 227 x 328 pixels, exactly the client area of the expanded window.
inline constexpr int kSkinBitmapId = 156;
inline constexpr int kSkinWidth = 227;
inline constexpr int kSkinHeight = 328;

// Button bitmaps are all 105 x 33 pixels.
inline constexpr int kButtonWidth = 105;
inline constexpr int kButtonHeight = 33;
inline constexpr ButtonBitmapSet kCollapseSet{138, 139, 140, 160};  // reads COLLAPSE
inline constexpr ButtonBitmapSet kExpandSet{141, 142, 143, 161};    // reads EXPAND
inline constexpr ButtonBitmapSet kPlayHintSet{144, 145, 146, 162};  // reads PLAY HINT
inline constexpr ButtonBitmapSet kShowHintSet{147, 148, 149, 163};  // reads SHOW HINT
inline constexpr ButtonBitmapSet kAutoPlaySet{150, 151, 152, 164};  // reads AUTOPLAY
inline constexpr ButtonBitmapSet kStopSet{153, 154, 155, 159};      // reads STOP

// The hint marker: 23 x 23, a red downward triangle on white (white is transparent).
inline constexpr int kMarkerBitmapId = 158;
inline constexpr int kMarkerSize = 23;

// Icons, stored as bitmaps with white as the transparent colour.
inline constexpr int kAppIconId = 128;        // the application icon, 32 x 32
inline constexpr int kTestSoundIconId = 133;  // 16 x 16, on the options dialog's sound test
inline constexpr int kBrowseIconId = 134;     // 16 x 16, on the options dialog's browse button
inline constexpr int kAppIconSize = 32;
inline constexpr int kSmallIconSize = 16;

// Control ids of the main window.
inline constexpr int kAutoPlayButtonId = 1003;
inline constexpr int kShowHintButtonId = 1004;
inline constexpr int kPlayHintButtonId = 1005;
inline constexpr int kCollapseButtonId = 1006;
inline constexpr int kHintDisplayId = 1009;

// Where the hint display sits on the skin, and its size at 96 dots per inch.
inline constexpr int kHintDisplayLeft = 8;
inline constexpr int kHintDisplayTop = 11;
inline constexpr int kHintDisplayWidth = 212;
inline constexpr int kHintDisplayHeight = 177;

}  // namespace vw::ui
