// Where templates come from: the user's folder first, then the compiled-in pictures.
#include "desktop/template_source.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "desktop/program_templates.h"
#include "image/pixel_ops.h"
#include "test_pictures.h"

namespace vw::desktop {
namespace {

// Checks how a picture is looked up by number in a folder, in memory, in layers of sources and in
// the program's own source, and how unusable files are reported. The fixture gives the test a real
// temporary folder, removed with its contents afterwards. Tests write BMP files named by template
// number there, then compare what a source loads with the picture that should win.
class TemplateSourceTest : public ::testing::Test {
  protected:
    TemplateSourceTest() {
        folder = std::filesystem::temp_directory_path() /
                 ("vw-templates-" + std::to_string(reinterpret_cast<uintptr_t>(this)));
        std::filesystem::create_directories(folder);
    }
    // Runs after the test body has ended, also when an ASSERT left it early, so the sources and
    // streams declared there are already gone when the files are deleted.
    ~TemplateSourceTest() override { std::filesystem::remove_all(folder); }

    std::filesystem::path folder;
};

TEST_F(TemplateSourceTest, UserFolderComesFirstThenTheCompiledInPictures) {
    MemoryTemplateSource builtIn;
    builtIn.Add(994, testing::Pattern(23, 23, 1));
    builtIn.Add(995, testing::Pattern(33, 28, 2));
    const Bitmap captured = testing::Pattern(23, 23, 9);
    ASSERT_TRUE(image::SaveBitmapFile(captured, folder / "994.bmp"));
    // A broken file in the folder does not hide the shipped picture.
    std::ofstream(folder / "995.bmp") << "not a bitmap";

    FolderTemplateSource user(folder);
    // The order of the list is the order of precedence. Both sources are passed by address and are
    // declared earlier, so they outlive the layered one.
    LayeredTemplateSource layered({&user, &builtIn});
    // Both layers have a 994 of the same size, 23 x 23, so only the pixels show which one
    // answered.
    EXPECT_EQ(layered.Load(994), captured);
    EXPECT_EQ(layered.Load(995), builtIn.Load(995));
    // A number that no layer has gives an empty optional, and so does a folder that does not
    // exist.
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
    ASSERT_TRUE(image::SaveBitmapFile(mine, folder / "994.bmp"));
    // The file was saved after this source was made and had already answered 994 from the
    // compiled-in pictures, so a load must notice files added later.
    EXPECT_EQ(program.Load(994), mine);
}

std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The temporary stream is closed at the end of the statement, so the file is complete on return.
// Binary mode keeps the bytes as given.
void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

// User templates that cannot be read are listed with the reason, and the shipped picture is
// used in their place; files not named as templates are none of the source's business.
TEST_F(TemplateSourceTest, UnusableUserTemplatesAreListedWithTheReason) {
    ASSERT_TRUE(image::SaveBitmapFile(testing::Pattern(23, 23, 7), folder / "good.bmp"));
    const std::string good = ReadBytes(folder / "good.bmp");
    std::string absurd = good;  // width and height fields: 100000 x 100000
    // Offsets 18 and 22 hold 32-bit little-endian numbers. 100000 is 0x000186A0, stored as A0 86
    // 01 00; the fourth byte is already 0 for a size as small as 23.
    for (const size_t at : {size_t{18}, size_t{22}}) {
        absurd[at] = static_cast<char>(0xA0);
        absurd[at + 1] = static_cast<char>(0x86);
        absurd[at + 2] = 0x01;
    }
    struct Case {
        const char* name;
        std::string bytes;
        const char* reason;  // a part of the reason
    };
    // In ascending template number, because the problems are compared with this list by index.
    // Cutting 40 bytes off 995 leaves its header intact, so the size stated there no longer
    // matches the file.
    const std::vector<Case> cases = {
        {"994.bmp", "", "the file is empty"},
        {"995.bmp", good.substr(0, good.size() - 40), "file size field says"},
        {"996.bmp", "GIF89a and more garbage here", "not a BMP file"},
        {"997.bmp", absurd, "dimensions 100000 x 100000"},
    };
    for (const Case& c : cases)
        WriteBytes(folder / c.name, c.bytes);
    std::filesystem::create_directory(folder / "998.bmp");
    // Not template names: no number, a leading zero, an upper-case extension, a minus sign, and a
    // number too large for 32 bits. Their content is garbage, so reading one would add a problem.
    for (const char* other : {"notes.bmp", "0994.bmp", "994.BMP", "-1.bmp", "99999999999.bmp"})
        WriteBytes(folder / other, "garbage");
    // The intact picture becomes template 999, which must load and must not be listed.
    std::filesystem::rename(folder / "good.bmp", folder / "999.bmp");

    ProgramTemplateSource program(folder);
    const std::vector<TemplateFileProblem>& problems = program.UserProblems();
    // The one extra problem is the folder named 998.bmp, expected last.
    ASSERT_EQ(problems.size(), cases.size() + 1);
    for (size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(problems[i].file, folder / cases[i].name);
        EXPECT_NE(problems[i].reason.find(cases[i].reason), std::string::npos)
            << cases[i].name << ": " << problems[i].reason;
    }
    EXPECT_EQ(problems.back().file, folder / "998.bmp");
    EXPECT_EQ(problems.back().reason, "it is a folder, not a file");

    // The shipped anchor 994 stands in for the empty file; the good file is used.
    const std::optional<Bitmap> anchor = program.Load(994);
    ASSERT_TRUE(anchor.has_value());
    EXPECT_EQ(anchor, ProgramTemplateSource("").Load(994));
    EXPECT_EQ(program.Load(999), testing::Pattern(23, 23, 7));

    // A missing folder counts as having no problems, not as a problem itself.
    EXPECT_TRUE(CheckTemplateFolder(folder / "nowhere").empty());
    EXPECT_TRUE(ProgramTemplateSource("").UserProblems().empty());
}

}  // namespace
}  // namespace vw::desktop
