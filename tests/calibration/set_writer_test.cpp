// Writing a calibrated set: the folder is replaced whole and the set it replaces kept as the
// backup, restoring swaps the two, a write that fails half-way leaves everything as it was,
// the same set always gives the same bytes, and nothing but a template set is ever moved
// aside or removed (links are moved as links, never entered).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include "calibration/set_writer.h"
#include "image/bmp_reader.h"
#include "platform/temp_folder.h"
#include "recognition/builtin_glyph_table.h"
#include "recognition/field_colours_file.h"

namespace vw::calibration {
namespace {

namespace fs = std::filesystem;

// Every file of a folder with its bytes.
std::map<std::string, std::string> Files(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& e : fs::directory_iterator(folder)) {
        std::ifstream in(e.path(), std::ios::binary);
        std::string bytes(static_cast<size_t>(fs::file_size(e.path())), '\0');
        in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        files[e.path().filename().string()] = bytes;
    }
    return files;
}

std::set<std::string> Names(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(folder))
        names.insert(e.path().filename().string());
    return names;
}

// A small set whose pictures, look and date tell it apart from another.
CalibratedSet MakeSet(uint8_t tone, const std::string& look) {
    CalibratedSet set;
    set.templates[157] = Bitmap(19, 19, MakeColour(tone, 10, 20));
    set.templates[996] = Bitmap(7, 25, MakeColour(30, tone, 40));
    set.templates[228] = Bitmap(16, 14, MakeColour(50, 60, tone));
    set.glyphs = recognition::GlyphTable::Parse(recognition::BuiltinGlyphTableText()).table;
    set.colours = recognition::FixedFieldColours();
    set.colours[2005].text = {MakeColour(tone, 200, 10)};
    set.manifest.date = "2026-12-13T07:15:00Z";
    set.manifest.look = look;
    set.manifest.scale = 1.0;
    set.manifest.shots = {{"welcome.png", "welcome", {412, 233}, {662, 433}},
                          {"dealt.png", "hand-dealt", {400, 230}, {795, 275}}};
    return set;
}

class SetWriter : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_FALSE(temp_.path().empty()) << temp_.error(); }

    fs::path Root() const { return temp_.path(); }
    // Beside the set folder there is only what the test expects.
    std::set<std::string> Beside() const { return Names(Root() / "config"); }

    platform::TempFolder temp_{"vw-sets"};
    fs::path folder_ = temp_.path() / "config" / "templates";
    fs::path backup_ = temp_.path() / "config" / "templates.previous";
};

TEST_F(SetWriter, WritesEveryFileOfTheSetIntoANewFolder) {
    const CalibratedSet set = MakeSet(100, "anglo deck");
    std::string error;
    ASSERT_TRUE(WriteSet(folder_, set, &error)) << error;
    EXPECT_EQ(Names(folder_), (std::set<std::string>{"157.bmp", "228.bmp", "996.bmp", "glyphs.txt",
                                                     "colours.txt", "manifest.txt"}));
    EXPECT_EQ(Beside(), (std::set<std::string>{"templates"}));
    for (const auto& [id, picture] : set.templates)
        EXPECT_EQ(image::ReadBmpFile(folder_ / (std::to_string(id) + ".bmp")).bitmap, picture);

    const auto files = Files(folder_);
    const auto glyphs = recognition::GlyphTable::Parse(files.at("glyphs.txt"));
    ASSERT_TRUE(glyphs.table) << glyphs.error;
    EXPECT_TRUE(std::ranges::equal(glyphs.table->Entries(), set.glyphs->Entries()));
    const auto colours = recognition::ParseFieldColours(files.at("colours.txt"));
    ASSERT_TRUE(colours.table) << colours.error;
    EXPECT_EQ(colours.table->at(2005).text, set.colours.at(2005).text);

    const std::optional<Manifest> manifest = ReadManifest(folder_, &error);
    ASSERT_TRUE(manifest) << error;
    EXPECT_EQ(manifest->date, "2026-12-13T07:15:00Z");
    EXPECT_EQ(manifest->look, "anglo deck");
    EXPECT_EQ(manifest->scale, 1.0);
    ASSERT_EQ(manifest->shots.size(), 2u);
    EXPECT_EQ(manifest->shots[1].file, "dealt.png");
    EXPECT_EQ(manifest->shots[1].kind, "hand-dealt");
    EXPECT_EQ(manifest->shots[1].gameCorner, (Point{400, 230}));
    EXPECT_EQ(manifest->shots[1].origin, (Point{795, 275}));
}

// A set whose elements stand off their known places carries its layout, named in the
// manifest; the reader loads it back. A set without one has no layout file and no such line.
TEST_F(SetWriter, AMovedLayoutIsWrittenWithTheSetAndNamedInTheManifest) {
    CalibratedSet set = MakeSet(100, "moved");
    ASSERT_TRUE(set.layout.Set(screen::Element::Card, 2, {3, -4}));
    ASSERT_TRUE(set.layout.Set(screen::Element::Anchor, 7, {-1, 0}));
    std::string error;
    ASSERT_TRUE(WriteSet(folder_, set, &error)) << error;
    EXPECT_TRUE(Names(folder_).contains("layout.txt"));
    const std::optional<Manifest> manifest = ReadManifest(folder_, &error);
    ASSERT_TRUE(manifest) << error;
    EXPECT_EQ(manifest->layoutFile, "layout.txt");
    const screen::LoadedLayout loaded = screen::LoadLayout(folder_);
    EXPECT_TRUE(loaded.problem.empty()) << loaded.problem;
    EXPECT_EQ(loaded.layout, set.layout);

    // Written again without a layout, the file and the line are gone with the old set.
    ASSERT_TRUE(WriteSet(folder_, MakeSet(100, "still"), &error)) << error;
    EXPECT_FALSE(Names(folder_).contains("layout.txt"));
    const std::optional<Manifest> still = ReadManifest(folder_, &error);
    ASSERT_TRUE(still) << error;
    EXPECT_TRUE(still->layoutFile.empty());
    EXPECT_TRUE(screen::LoadLayout(folder_).layout.Empty());
    // A manifest naming any other layout file is refused.
    EXPECT_FALSE(ParseManifest("scale 1\nlayout ../elsewhere.txt\n", &error));
    EXPECT_NE(error.find("line 2"), std::string::npos) << error;
}

TEST_F(SetWriter, TheSameSetGivesTheSameBytes) {
    std::string error;
    ASSERT_TRUE(WriteSet(Root() / "a", MakeSet(7, "x"), &error)) << error;
    ASSERT_TRUE(WriteSet(Root() / "b", MakeSet(7, "x"), &error)) << error;
    EXPECT_EQ(Files(Root() / "a"), Files(Root() / "b"));
    ASSERT_TRUE(WriteSet(Root() / "b", MakeSet(7, "x"), &error)) << error;
    EXPECT_EQ(Files(Root() / "b"), Files(Root() / "b.previous"));
}

TEST_F(SetWriter, AReplacedSetIsKeptAndRestoringSwapsTheTwo) {
    std::string error;
    ASSERT_TRUE(WriteSet(folder_, MakeSet(1, "first"), &error)) << error;
    const auto first = Files(folder_);
    EXPECT_FALSE(RestorePreviousSet(folder_, &error));
    EXPECT_EQ(error, "there is no previous set (" + backup_.string() + ")");

    ASSERT_TRUE(WriteSet(folder_ / "", MakeSet(2, "second"), &error)) << error;
    const auto second = Files(folder_);
    EXPECT_NE(first, second);
    EXPECT_EQ(Files(backup_), first);
    EXPECT_EQ(BackupFolderOf(folder_ / ""), backup_);

    ASSERT_TRUE(WriteSet(folder_, MakeSet(3, "third"), &error)) << error;
    EXPECT_EQ(Files(backup_), second);  // only the last replaced set is kept
    EXPECT_EQ(ReadManifest(folder_, &error)->look, "third");
    EXPECT_EQ(Beside(), (std::set<std::string>{"templates", "templates.previous"}));

    ASSERT_TRUE(RestorePreviousSet(folder_, &error)) << error;
    EXPECT_EQ(Files(folder_), second);
    EXPECT_EQ(ReadManifest(backup_, &error)->look, "third");
    ASSERT_TRUE(RestorePreviousSet(folder_, &error)) << error;
    EXPECT_EQ(ReadManifest(folder_, &error)->look, "third");
    EXPECT_EQ(Files(backup_), second);
    EXPECT_EQ(Beside(), (std::set<std::string>{"templates", "templates.previous"}));

    // With only the kept set left, restoring brings it back as the set.
    fs::remove_all(folder_);
    ASSERT_TRUE(RestorePreviousSet(folder_, &error)) << error;
    EXPECT_EQ(Files(folder_), second);
    EXPECT_EQ(Beside(), (std::set<std::string>{"templates"}));
}

TEST_F(SetWriter, AWriteThatFailsHalfWayLeavesEverythingAsItWas) {
    std::string error;
    ASSERT_TRUE(WriteSet(folder_, MakeSet(1, "first"), &error)) << error;
    ASSERT_TRUE(WriteSet(folder_, MakeSet(2, "second"), &error)) << error;
    const auto current = Files(folder_);
    const auto kept = Files(backup_);

    // Three templates are written, then a picture that cannot be encoded ends the write.
    CalibratedSet broken = MakeSet(3, "third");
    broken.templates[999] = Bitmap();
    EXPECT_FALSE(WriteSet(folder_, broken, &error));
    EXPECT_EQ(error.rfind("template 999: ", 0), 0u) << error;
    EXPECT_EQ(Files(folder_), current);
    EXPECT_EQ(Files(backup_), kept);
    EXPECT_EQ(Beside(), (std::set<std::string>{"templates", "templates.previous"}));
}

TEST_F(SetWriter, NothingButATemplateSetIsMovedAsideOrRemoved) {
    std::string error;
    // A folder of the user's own is not replaced.
    const fs::path own = Root() / "documents";
    fs::create_directories(own);
    std::ofstream(own / "letter.txt") << "dear";
    EXPECT_FALSE(WriteSet(own, MakeSet(1, ""), &error));
    EXPECT_EQ(error, own.string() +
                         " holds letter.txt, which is no part of a template set; it is left as it "
                         "is");
    EXPECT_EQ(Names(Root()), (std::set<std::string>{"documents"}));

    // Nor is a file, nor a backup that is not a set.
    std::ofstream(Root() / "file") << "x";
    EXPECT_FALSE(WriteSet(Root() / "file", MakeSet(1, ""), &error));
    EXPECT_EQ(error, (Root() / "file").string() + " is not a folder");
    ASSERT_TRUE(WriteSet(folder_, MakeSet(1, ""), &error)) << error;
    const auto current = Files(folder_);
    fs::create_directories(backup_ / "sub");
    EXPECT_FALSE(WriteSet(folder_, MakeSet(2, ""), &error));
    EXPECT_EQ(error, backup_.string() +
                         " holds sub, which is no part of a template set; it is left as it is");
    EXPECT_EQ(Files(folder_), current);
    EXPECT_EQ(Beside(), (std::set<std::string>{"templates", "templates.previous"}));
    fs::remove_all(backup_);
    fs::remove_all(folder_);

    // A link at the set's place is moved aside as a link; what it points to is not touched,
    // not even when the kept link is replaced later.
    fs::create_directory_symlink(own, folder_);
    ASSERT_TRUE(WriteSet(folder_, MakeSet(1, "one"), &error)) << error;
    EXPECT_TRUE(fs::is_symlink(backup_));
    EXPECT_FALSE(fs::is_symlink(folder_));
    ASSERT_TRUE(WriteSet(folder_, MakeSet(2, "two"), &error)) << error;
    EXPECT_FALSE(fs::is_symlink(backup_));
    EXPECT_EQ(Names(own), (std::set<std::string>{"letter.txt"}));
    EXPECT_EQ(ReadManifest(backup_, &error)->look, "one");
}

TEST(Manifest, ReadsBackWhatIsWrittenAndNamesTheLineOfAFault) {
    Manifest m;
    m.date = "2026-12-13T07:15:00Z";
    m.look = " tango, 2 decks ";
    m.scale = 1.25;
    m.shots = {{"a.png", "pick-done", {0, 7}, {260, 27}}, {"b.bmp", "rank", {-3, 4}, {357, 304}}};
    const std::string text = FormatManifest(m);
    std::string error;
    const std::optional<Manifest> back = ParseManifest(text, &error);
    ASSERT_TRUE(back) << error << "\n" << text;
    EXPECT_EQ(back->date, m.date);
    EXPECT_EQ(back->look, m.look);
    EXPECT_EQ(back->scale, m.scale);
    ASSERT_EQ(back->shots.size(), 2u);
    EXPECT_EQ(back->shots[1].gameCorner, (Point{-3, 4}));
    EXPECT_EQ(back->shots[1].origin, (Point{357, 304}));
    EXPECT_EQ(FormatManifest(*back), text);

    // A look name cannot add lines of its own.
    m.look = "x\nshot evil.png rank 1 2 3 4";
    EXPECT_EQ(ParseManifest(FormatManifest(m), &error)->shots.size(), 2u);

    const std::vector<std::pair<std::string, std::string>> faults = {
        {"scale 1\nshot a.png rank 1 2 3\n", "line 2: shot needs a file, a kind and four numbers"},
        {"scale 1\nshot a.png lobby 1 2 3 4\n", "line 2: unknown shot kind lobby"},
        {"scale 1\nshot a.png rank 1 2 x 4\n", "line 2: shot needs whole numbers, not x"},
        {"# set\nscale 0\n", "line 2: scale needs a number above 0 like 1 or 1.25"},
        {"scale inf\n", "line 1: scale needs a number above 0 like 1 or 1.25"},
        {"date 2026 12\nscale 1\n", "line 1: date needs one word like 2026-12-13T07:15:00Z"},
        {"date 2026\n", "the manifest has no scale line"},
    };
    for (const auto& [bad, why] : faults) {
        EXPECT_FALSE(ParseManifest(bad, &error)) << bad;
        EXPECT_EQ(error, why);
    }
    // Keys of newer writers are skipped.
    EXPECT_TRUE(ParseManifest("scale 2\nsource camera\n", &error)) << error;
}

}  // namespace
}  // namespace vw::calibration
