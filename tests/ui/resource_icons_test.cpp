/*
 * Checks that compiled-in bitmaps become icons of the right size, and that white turns transparent
 * when a masked bitmap is drawn over a green ground.
 */
#include "ui/resource_icons.h"

#include <gtest/gtest.h>
#include <wx/dcmemory.h>

#include "tests/ui/ui_test_support.h"
#include "ui/resource_bitmaps.h"
#include "ui/skin_ids.h"

namespace vw::ui {
namespace {

using testing::PixelAt;
using testing::Render;

TEST(ResourceIcons, IconsHaveTheirSizesAndWhiteIsTransparent) {
    struct Case {
        int id;
        int size;
    };
    for (const Case c : {Case{kAppIconId, kAppIconSize}, Case{kTestSoundIconId, kSmallIconSize},
                         Case{kBrowseIconId, kSmallIconSize}}) {
        const wxIcon icon = ResourceIcon(c.id);
        ASSERT_TRUE(icon.IsOk()) << c.id;
        EXPECT_EQ(icon.GetWidth(), c.size) << c.id;
        EXPECT_EQ(icon.GetHeight(), c.size) << c.id;
    }
    // An id without an icon gives an invalid wxIcon, which callers can detect with IsOk.
    EXPECT_FALSE(ResourceIcon(1).IsOk());

    // Drawn on green, the white corner of the application icon shows the green.
    const Colour green = MakeColour(0, 160, 0);
    const wxBitmap masked = MaskedBitmap(ResourceBitmap(kAppIconId));
    const wxImage image = Render(wxSize(kAppIconSize, kAppIconSize), [&](wxDC& dc) {
        dc.SetBackground(wxBrush(wxColour(0, 160, 0)));
        dc.Clear();
        // The last argument turns the mask on; without it the white pixels would be drawn over the
        // green.
        dc.DrawBitmap(masked, 0, 0, true);
    });
    EXPECT_EQ(PixelAt(image, 0, 0), green);
    // The centre must be covered, or a mask that hid the whole picture would pass the corner check
    // too.
    EXPECT_NE(PixelAt(image, kAppIconSize / 2, kAppIconSize / 2), green);
}

}  // namespace
}  // namespace vw::ui
