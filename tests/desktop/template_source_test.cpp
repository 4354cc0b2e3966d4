// Where templates come from: the user's folder first, then the compiled-in pictures.
#include "desktop/template_source.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "desktop/pixel_ops.h"
#include "desktop/program_templates.h"
#include "test_pictures.h"

namespace vw::desktop {
namespace {

class TemplateSourceTest : public ::testing::Test {
  protected:
    TemplateSourceTest() {
        folder = std::filesystem::temp_directory_path() /
                 ("vw-templates-" + std::to_string(reinterpret_cast<uintptr_t>(this)));
        std::filesystem::create_directories(folder);
    }
    ~TemplateSourceTest() override { std::filesystem::remove_all(folder); }

    std::filesystem::path folder;
};

TEST_F(TemplateSourceTest, UserFolderComesFirstThenTheCompiledInPictures) {
    MemoryTemplateSource builtIn;
    builtIn.Add(994, testing::Pattern(23, 23, 1));
    builtIn.Add(995, testing::Pattern(33, 28, 2));
    const Bitmap captured = testing::Pattern(23, 23, 9);
    ASSERT_TRUE(SaveBitmapFile(captured, folder / "994.bmp"));
    // A broken file in the folder does not hide the shipped picture.
    std::ofstream(folder / "995.bmp") << "not a bitmap";

    FolderTemplateSource user(folder);
    LayeredTemplateSource layered({&user, &builtIn});
    EXPECT_EQ(layered.Load(994), captured);
    EXPECT_EQ(layered.Load(995), builtIn.Load(995));
    EXPECT_FALSE(layered.Load(996).has_value());
    EXPECT_FALSE(FolderTemplateSource(folder / "nowhere").Load(994).has_value());
}

TEST_F(TemplateSourceTest, ProgramTemplatesHoldTheShippedAnchors) {
    ProgramTemplateSource program(folder);
    const std::optional<Bitmap> anchor = program.Load(994);
    ASSERT_TRUE(anchor.has_value());
    EXPECT_EQ(anchor->Width(), 23);
    EXPECT_EQ(anchor->Height(), 23);
    EXPECT_FALSE(program.Load(1).has_value());

    const Bitmap mine = testing::Pattern(23, 23, 5);
    ASSERT_TRUE(SaveBitmapFile(mine, folder / "994.bmp"));
    EXPECT_EQ(program.Load(994), mine);
}

}  // namespace
}  // namespace vw::desktop
