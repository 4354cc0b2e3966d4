// Output files that are only ever regular files, the one-step replacement of a file, and the
// private temporary folder. The same tests run on Linux and, under Wine, on Windows, where the
// things that are not regular files are a folder, the NUL device and a symbolic link where the
// system lets one be made.
#include <gtest/gtest.h>
#ifdef _WIN32
#include <stdlib.h>
#else
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#endif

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

// Sets or, with no value, removes an environment variable.
void SetEnvironment(const char* name, const std::optional<std::string>& value) {
#ifdef _WIN32
    ::_putenv_s(name, value ? value->c_str() : "");
#else
    if (value)
        ::setenv(name, value->c_str(), 1);
    else
        ::unsetenv(name);
#endif
}

fs::file_type KindOf(const fs::path& path) {
    std::error_code ec;
    return fs::symlink_status(path, ec).type();
}

// A folder of its own with one of each thing that is not a regular file. On Linux the device is
// a private node with the numbers of /dev/null where the test may make one; otherwise
// /dev/null itself, which only root could damage. On Windows it is the NUL device, and there is
// no FIFO in the file system.
class FilesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_FALSE(folder.path().empty()) << folder.error();
        dir = folder.path() / "dir";
        link = folder.path() / "link";
        target = folder.path() / "target.txt";
        fs::create_directory(dir);
        Put(target, "keep me");
        std::error_code ec;
        fs::create_symlink(target, link, ec);
#ifdef _WIN32
        // Making links needs a right Windows gives few users.
        if (ec)
            link.clear();
        device = R"(\\.\NUL)";
#else
        ASSERT_FALSE(ec) << ec.message();
        fifo = folder.path() / "fifo";
        ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
        const fs::path node = folder.path() / "null";
        if (::mknod(node.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0)
            device = node;
        else if (::geteuid() != 0)
            device = "/dev/null";
#endif
    }

    // Each with what it is before the test, which it must still be afterwards.
    struct Refused {
        fs::path path;
        fs::file_type kind;
    };
    std::vector<Refused> NotRegularFiles() const {
        std::vector<Refused> all;
        for (const fs::path& p : {dir, fifo, link}) {
            if (!p.empty())
                all.push_back({p, KindOf(p)});
        }
        if (device)
            all.push_back({*device, KindOf(*device)});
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

// Windows has no limit on a process's file size to make a write fail; what lies above the
// system's write call is the same there.
#ifndef _WIN32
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
#endif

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

// Names are UTF-8 in the program and must reach the system unchanged (wide on Windows).
TEST_F(FilesTest, NamesOutsideAsciiAreWrittenUnderTheirOwnName) {
    const fs::path sub = folder.path() / fs::path(u8"Spieltisch-\u00fc\u20ac");
    const fs::path path = sub / fs::path(u8"Tabelle-\u00e9.txt");
    fs::create_directory(sub);
    std::string error;
    ASSERT_TRUE(WriteWholeFile(path, "first", &error)) << error;
    ASSERT_TRUE(ReplaceWholeFile(path, "second", &error)) << error;
    EXPECT_TRUE(SyncToDisk(path, &error)) << error;
    EXPECT_EQ(Contents(path), "second");
    std::vector<fs::path> names;
    for (const auto& e : fs::directory_iterator(sub))
        names.push_back(e.path().filename());
    EXPECT_EQ(names, std::vector<fs::path>{path.filename()});
}

TEST_F(FilesTest, ReplaceWholeFileNeverReplacesWhatIsNotARegularFile) {
    for (const Refused& r : NotRegularFiles()) {
        SCOPED_TRACE(r.path);
        std::string error;
        EXPECT_FALSE(ReplaceWholeFile(r.path, "data", &error));
        // Windows's NUL device is not seen by a look at the path, only once opened: refused
        // all the same, as nothing can be made beside it.
        if (r.kind != fs::file_type::not_found) {
            EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;
        } else {
            EXPECT_FALSE(error.empty());
        }
        EXPECT_EQ(KindOf(r.path), r.kind);
    }
    EXPECT_EQ(Contents(target), "keep me");
}

TEST_F(FilesTest, SyncToDiskTakesFilesAndFoldersButNoLink) {
    std::string error;
    EXPECT_TRUE(SyncToDisk(target, &error)) << error;
    EXPECT_TRUE(SyncToDisk(dir, &error)) << error;
    EXPECT_TRUE(SyncFolderToDisk(dir, &error)) << error;
    EXPECT_FALSE(SyncFolderToDisk(target, &error));
    if (!link.empty()) {
        EXPECT_FALSE(SyncToDisk(link, &error));
        EXPECT_EQ(error, "it is a symbolic link");
    }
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
        // Windows's temporary folder is named with a separator at its end.
        EXPECT_EQ(a.path().parent_path() / "", fs::temp_directory_path() / "");
        EXPECT_EQ(a.path().filename().string().rfind("vw-temp-test-", 0), 0u);
#ifndef _WIN32
        EXPECT_EQ(fs::status(a.path()).permissions(), fs::perms::owner_all);
#endif
        first = a.path();
        fs::create_directory(first / "sub");
        Put(first / "sub" / "rank.bmp", "picture");
    }
    EXPECT_FALSE(fs::exists(first));
}

TEST(TempFolder, SaysWhyNoFolderCouldBeMade) {
#ifdef _WIN32
    const char* name = "TMP";  // GetTempPathW looks at TMP first
    const char* missing = R"(C:\nonexistent\velloway)";
#else
    const char* name = "TMPDIR";
    const char* missing = "/nonexistent/velloway";
#endif
    const char* old = std::getenv(name);
    const std::optional<std::string> saved = old ? std::optional<std::string>(old) : std::nullopt;
    SetEnvironment(name, missing);
    TempFolder folder("vw-temp-test");
    SetEnvironment(name, saved);
    EXPECT_TRUE(folder.path().empty());
    EXPECT_FALSE(folder.error().empty());
}

}  // namespace
}  // namespace vw::platform
