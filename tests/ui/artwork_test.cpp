// The checked-in artwork is what velloway-make-artwork draws, and it has the sizes and the
// transparency the widgets rely on.
#include <gtest/gtest.h>

#include <set>

#include "tools/make-artwork/artwork.h"
#include "ui/resource_bitmaps.h"
#include "ui/skin_ids.h"

namespace vw::ui {
namespace {

// The tool's own list drives the loop. Each picture is drawn afresh and compared whole with the
// compiled-in bitmap of the same id, so a change to the drawing code or to a resource alone fails
// here until the two agree again.
TEST(Artwork, CompiledInBitmapsMatchTheTool) {
    for (const artwork::Artwork& art : artwork::AllArtwork()) {
        EXPECT_EQ(ResourceBitmap(art.id), art.picture)
            << "bitmap " << art.id << " differs: run velloway-make-artwork resources/bitmaps";
    }
}

TEST(Artwork, EveryBitmapHasItsSize) {
    for (const ButtonBitmapSet& set :
         {kCollapseSet, kExpandSet, kPlayHintSet, kShowHintSet, kAutoPlaySet, kStopSet}) {
        // Equal pictures collapse into one entry, so the count reaches 4 only if no two looks
        // share the same bytes. The set starts empty for each button, so looks are compared within
        // a button and not between buttons.
        std::set<std::vector<uint8_t>> looks;
        for (int id : {set.normal, set.lit, set.pressed, set.disabled}) {
            const Bitmap button = ResourceBitmap(id);
            EXPECT_EQ(button.Width(), kButtonWidth) << id;
            EXPECT_EQ(button.Height(), kButtonHeight) << id;
            looks.insert(button.Bytes());
        }
        EXPECT_EQ(looks.size(), 4u) << "the four looks of set " << set.normal << " must differ";
    }
    const Bitmap skin = ResourceBitmap(kSkinBitmapId);
    EXPECT_EQ(skin.Width(), kSkinWidth);
    EXPECT_EQ(skin.Height(), kSkinHeight);
    EXPECT_EQ(ResourceBitmap(kAppIconId).Width(), kAppIconSize);
    EXPECT_EQ(ResourceBitmap(kTestSoundIconId).Width(), kSmallIconSize);
    EXPECT_EQ(ResourceBitmap(kBrowseIconId).Height(), kSmallIconSize);
}

TEST(Artwork, MarkerIsARedTriangleOnWhite) {
    const Bitmap marker = ResourceBitmap(kMarkerBitmapId);
    // Fatal, because the fixed coordinates below mean nothing in a picture of another size.
    ASSERT_EQ(marker.Width(), kMarkerSize);
    ASSERT_EQ(marker.Height(), kMarkerSize);
    EXPECT_EQ(marker.At(0, 0), 0xFFFFFFu);
    EXPECT_EQ(marker.At(22, 22), 0xFFFFFFu);
    EXPECT_EQ(marker.At(11, 22), 0xFFFFFFu);  // below the tip
    const Colour centre = marker.At(11, 8);
    // Wide bounds rather than an exact colour, so the red may be shaded as long as it clearly
    // dominates green and blue.
    EXPECT_GT(RedOf(centre), 180);
    EXPECT_LT(GreenOf(centre), 60);
    EXPECT_LT(BlueOf(centre), 60);
}

}  // namespace
}  // namespace vw::ui
