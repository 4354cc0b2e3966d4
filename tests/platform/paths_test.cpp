// Where the program keeps its files: an installed program always in the user configuration
// folder, a program elsewhere (the build tree) beside itself while it may write there.
#include "platform/paths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "platform/temp_folder.h"

namespace vw::platform {
namespace {

namespace fs = std::filesystem;

// The variable that names the user's configuration folder, and Velloway's folder in it.
#ifdef _WIN32
constexpr const char* kConfigVariable = "APPDATA";
constexpr const char* kConfigFolder = "Velloway";
#else
constexpr const char* kConfigVariable = "XDG_CONFIG_HOME";
constexpr const char* kConfigFolder = "velloway";
#endif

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

// Sets the configuration folder's variable for one test and puts the old value back.
class ConfigHome {
  public:
    explicit ConfigHome(const fs::path& folder) {
        if (const char* old = std::getenv(kConfigVariable))
            old_ = old;
        SetEnvironment(kConfigVariable, folder.string());
    }
    ~ConfigHome() { SetEnvironment(kConfigVariable, old_); }

  private:
    std::optional<std::string> old_;
};

TEST(ProgramFilePathTest, AnInstalledProgramKeepsItsFilesInTheUserConfigurationFolder) {
    TempFolder root("vw-paths-test");
    ASSERT_FALSE(root.path().empty()) << root.error();
    const ConfigHome home(root.path() / "config");
    const fs::path userFile = root.path() / "config" / kConfigFolder / "Brennick.ini";

    struct Case {
        const char* name;
        const char* programFolder;  // under the prefix
        bool shareFolder;           // <prefix>/share/velloway exists
        bool fileBeside;            // the file is already beside the program
        bool expectBeside;
    };
    const Case cases[] = {
        {"installed", "bin", true, false, false},
        // A settings file someone put into /usr/bin is not the user's.
        {"installed, a file beside it", "bin", true, true, false},
        {"a bin folder of no installation", "bin", false, false, true},
        {"the build tree", "app", true, false, true},
        {"the build tree, a file beside it", "app", false, true, true},
    };
    int n = 0;
    for (const Case& c : cases) {
        const fs::path prefix = root.path() / ("prefix" + std::to_string(n++));
        const fs::path program = prefix / c.programFolder;
        fs::create_directories(program);
        if (c.shareFolder)
            fs::create_directories(prefix / "share" / "velloway");
        if (c.fileBeside)
            std::ofstream(program / "Brennick.ini") << "[SPEED]\n";

        EXPECT_EQ(IsInstalledProgram(program),
                  c.programFolder == std::string("bin") && c.shareFolder)
            << c.name;
        EXPECT_EQ(ProgramFilePathIn(program, "Brennick.ini"),
                  c.expectBeside ? program / "Brennick.ini" : userFile)
            << c.name;
    }
}

}  // namespace
}  // namespace vw::platform
