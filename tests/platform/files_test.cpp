// Output files that are only ever regular files, the one-step replacement of a file, and the
// private temporary folder.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "platform/file_sync.h"
#include "platform/output_file.h"
#include "platform/temp_folder.h"

namespace vw::platform {
namespace {

namespace fs = std::filesystem;

std::string Contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void Put(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

mode_t KindOf(const fs::path& path) {
    struct stat st {};
    EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
    return st.st_mode & S_IFMT;
}

// A folder of its own with one of each thing that is not a regular file. The device is a
// private node with the numbers of /dev/null where the test may make one; otherwise
// /dev/null itself, which only root could damage.
class FilesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_FALSE(folder.path().empty()) << folder.error();
        dir = folder.path() / "dir";
        fifo = folder.path() / "fifo";
        link = folder.path() / "link";
        target = folder.path() / "target.txt";
        fs::create_directory(dir);
        ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
        Put(target, "keep me");
        fs::create_symlink(target, link);
        const fs::path node = folder.path() / "null";
        if (::mknod(node.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0)
            device = node;
        else if (::geteuid() != 0)
            device = "/dev/null";
    }

    struct Refused {
        fs::path path;
        mode_t kind;
    };
    std::vector<Refused> NotRegularFiles() const {
        std::vector<Refused> all = {{dir, S_IFDIR}, {fifo, S_IFIFO}, {link, S_IFLNK}};
        if (device)
            all.push_back({*device, S_IFCHR});
        return all;
    }

    TempFolder folder{"vw-files-test"};
    fs::path dir, fifo, link, target;
    std::optional<fs::path> device;
};

TEST_F(FilesTest, OutputFileCreatesANewFileAndEmptiesAnExistingOne) {
    const fs::path path = folder.path() / "out.txt";
    std::string error;
    {
        OutputFile out;
        ASSERT_TRUE(out.Open(path, &error)) << error;
        out << "a first, longer text\n";
        ASSERT_TRUE(out.Close(&error)) << error;
    }
    EXPECT_EQ(Contents(path), "a first, longer text\n");
    {
        OutputFile out;
        ASSERT_TRUE(out.Open(path, &error)) << error;
        out << "short";
        // Left open: the destructor writes and closes.
    }
    EXPECT_EQ(Contents(path), "short");

    // More than the stream's buffer at once.
    const std::string big(200'000, 'x');
    ASSERT_TRUE(WriteWholeFile(path, big, &error)) << error;
    EXPECT_EQ(Contents(path), big);
}

TEST_F(FilesTest, OutputFileRefusesAnythingButARegularFileAndLeavesItAsItWas) {
    for (const Refused& r : NotRegularFiles()) {
        SCOPED_TRACE(r.path);
        OutputFile out;
        std::string error;
        // A FIFO without a reader would block an ordinary open for ever.
        EXPECT_FALSE(out.Open(r.path, &error));
        EXPECT_FALSE(out.IsOpen());
        EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;
        EXPECT_EQ(KindOf(r.path), r.kind);
        EXPECT_FALSE(WriteWholeFile(r.path, "data", &error));
        EXPECT_EQ(KindOf(r.path), r.kind);
    }
    // The file behind the symbolic link was not written through.
    EXPECT_EQ(Contents(target), "keep me");
}

TEST_F(FilesTest, CreateNewTakesOnlyAFreePath) {
    std::string error;
    OutputFile out;
    EXPECT_FALSE(out.CreateNew(target, &error));
    EXPECT_EQ(error, "it already exists");
    EXPECT_EQ(Contents(target), "keep me");
    ASSERT_TRUE(out.CreateNew(folder.path() / "new.txt", &error)) << error;
    out << "new";
    ASSERT_TRUE(out.Close(&error)) << error;
    EXPECT_EQ(Contents(folder.path() / "new.txt"), "new");
}

TEST_F(FilesTest, AFailedWriteIsReportedByClose) {
    // A file size limit makes the write fail with EFBIG instead of a signal.
    struct sigaction ignore {
    }, before{};
    ignore.sa_handler = SIG_IGN;
    ASSERT_EQ(::sigaction(SIGXFSZ, &ignore, &before), 0);
    rlimit old{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    rlimit small = old;
    small.rlim_cur = 1000;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);

    std::string error;
    OutputFile out;
    const bool opened = out.Open(folder.path() / "big.txt", &error);
    out << std::string(100'000, 'y');
    const bool closed = out.Close(&error);
    const bool whole = WriteWholeFile(folder.path() / "big2.txt", std::string(5000, 'z'), &error);

    ::setrlimit(RLIMIT_FSIZE, &old);
    ::sigaction(SIGXFSZ, &before, nullptr);
    EXPECT_TRUE(opened);
    EXPECT_FALSE(closed);
    EXPECT_FALSE(whole);
    EXPECT_FALSE(error.empty());
}

TEST_F(FilesTest, ReplaceWholeFileSwapsTheContentsInOneStep) {
    std::string error;
    const fs::path path = folder.path() / "table.txt";
    ASSERT_TRUE(ReplaceWholeFile(path, "first", &error)) << error;
    EXPECT_EQ(Contents(path), "first");
    ASSERT_TRUE(ReplaceWholeFile(path, "second", &error)) << error;
    EXPECT_EQ(Contents(path), "second");

    EXPECT_FALSE(ReplaceWholeFile(folder.path() / "missing" / "table.txt", "x", &error));
    EXPECT_FALSE(error.empty());

    // No temporary file is left behind, whatever happened.
    for (const auto& e : fs::directory_iterator(folder.path()))
        EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << e.path();
}

TEST_F(FilesTest, ReplaceWholeFileNeverReplacesWhatIsNotARegularFile) {
    for (const Refused& r : NotRegularFiles()) {
        SCOPED_TRACE(r.path);
        std::string error;
        EXPECT_FALSE(ReplaceWholeFile(r.path, "data", &error));
        EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;
        EXPECT_EQ(KindOf(r.path), r.kind);
    }
    EXPECT_EQ(Contents(target), "keep me");
}

TEST_F(FilesTest, SyncToDiskTakesFilesAndFoldersButNoLink) {
    std::string error;
    EXPECT_TRUE(SyncToDisk(target, &error)) << error;
    EXPECT_TRUE(SyncToDisk(dir, &error)) << error;
    EXPECT_FALSE(SyncToDisk(link, &error));
    EXPECT_EQ(error, "it is a symbolic link");
    EXPECT_FALSE(SyncToDisk(folder.path() / "missing", &error));
    EXPECT_FALSE(error.empty());
}

TEST(TempFolder, IsPrivateDistinctAndRemovedWithItsFiles) {
    fs::path first;
    {
        TempFolder a("vw-temp-test");
        TempFolder b("vw-temp-test");
        ASSERT_FALSE(a.path().empty()) << a.error();
        ASSERT_FALSE(b.path().empty()) << b.error();
        EXPECT_NE(a.path(), b.path());
        EXPECT_EQ(a.path().parent_path(), fs::temp_directory_path());
        EXPECT_EQ(a.path().filename().string().rfind("vw-temp-test-", 0), 0u);
        EXPECT_EQ(fs::status(a.path()).permissions(), fs::perms::owner_all);
        first = a.path();
        fs::create_directory(first / "sub");
        Put(first / "sub" / "rank.bmp", "picture");
    }
    EXPECT_FALSE(fs::exists(first));
}

TEST(TempFolder, SaysWhyNoFolderCouldBeMade) {
    const char* old = std::getenv("TMPDIR");
    const std::string saved = old ? old : "";
    ::setenv("TMPDIR", "/nonexistent/velloway", 1);
    TempFolder folder("vw-temp-test");
    if (old)
        ::setenv("TMPDIR", saved.c_str(), 1);
    else
        ::unsetenv("TMPDIR");
    EXPECT_TRUE(folder.path().empty());
    EXPECT_FALSE(folder.error().empty());
}

}  // namespace
}  // namespace vw::platform
