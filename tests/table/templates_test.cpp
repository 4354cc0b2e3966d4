// The checked-in templates are what the cutter makes from the current renderer, and the
// embedded resources hand them out by id.
#include <gtest/gtest.h>

#include "resources/resources.h"
#include "table/template_catalogue.h"
#include "tools/cut-templates/cut_templates.h"

namespace vw::table {
namespace {

TEST(Templates, CheckedInBitmapsEqualTheCutFromTheRenderer) {
    for (const TemplatePlace& place : TemplateCatalogue()) {
        const Bitmap cut = CutTemplate(place);
        EXPECT_EQ(cut.Width(), place.width) << place.id;
        EXPECT_EQ(cut.Height(), place.height) << place.id;
        const std::span<const uint8_t> embedded = resources::Find(place.id);
        const std::vector<uint8_t> fresh = tools::EncodeBmp(cut);
        // Without this check, two empty ranges would compare equal, so an encoder that returned
        // nothing together with an id that has no embedded bitmap would pass unnoticed.
        ASSERT_FALSE(fresh.empty());
        // The whole files are compared, headers as well as pixels. With both ends given,
        // std::equal also checks the lengths, so a shortened file fails even when its bytes match
        // up to the cut.
        EXPECT_TRUE(std::equal(embedded.begin(), embedded.end(), fresh.begin(), fresh.end()))
            << "resources/bitmaps/" << place.id
            << ".bmp differs from the renderer; recut with velloway-cut-templates";
    }
}

TEST(Templates, EveryReaderTemplateIsInTheCatalogueOnce) {
    const std::vector<int32_t> ids = {998, 997, 996, 994, 220, 217, 209, 184, 182, 157, 210, 171,
                                      205, 173, 174, 172, 175, 206, 995, 227, 222, 223, 218, 219,
                                      215, 216, 213, 214, 211, 212, 207, 208, 176, 177, 195, 233,
                                      234, 226, 221, 224, 225, 185, 204, 183, 228};
    // The 45 ids in the list are distinct. If each is found below and the sizes agree, the
    // catalogue has no room for a duplicate or an extra entry.
    EXPECT_EQ(TemplateCatalogue().size(), ids.size());
    for (int32_t id : ids)
        EXPECT_NE(FindTemplatePlace(id), nullptr) << id;
}

TEST(Resources, FindsBitmapsByIdAndFilesByName) {
    const std::span<const uint8_t> b = resources::Find(233);
    // The two headers of a plain BMP file take 14 + 40 = 54 bytes, so a larger size means that
    // pixel data follows.
    ASSERT_GT(b.size(), 54u);
    EXPECT_EQ(b[0], 'B');
    EXPECT_EQ(b[1], 'M');
    const std::span<const uint8_t> same = resources::FindNamed("bitmaps/233.bmp");
    // Equal pointers show that both lookups hand out the same stored bytes, not two copies.
    EXPECT_EQ(same.data(), b.data());
    EXPECT_TRUE(resources::Find(1).empty());
    EXPECT_TRUE(resources::Find(-233).empty());
    EXPECT_TRUE(resources::FindNamed("bitmaps/233").empty());
    EXPECT_TRUE(resources::FindNamed("").empty());
    const std::vector<int> ids = resources::BitmapIds();
    EXPECT_TRUE(std::is_sorted(ids.begin(), ids.end()));
    EXPECT_NE(std::find(ids.begin(), ids.end(), 998), ids.end());
}

}  // namespace
}  // namespace vw::table
