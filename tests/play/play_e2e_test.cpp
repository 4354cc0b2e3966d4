// velloway-play as a user runs it on the X display, and on Windows (under Wine): against the
// practice table, and with no game on the screen. The table's event log says what was played.
#include <gtest/gtest.h>

#ifndef _WIN32
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "controller/desktop_window_system.h"
#include "platform/select.h"
#include "table/event_log_reader.h"
#include "tests/e2e/child_process.h"
#include "tests/e2e/play_record.h"

#ifndef _WIN32
extern char** environ;
#endif

namespace vw::play {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr int32_t kBetSetting = 4;  // the bet level of 25 coins
constexpr int32_t kTargetBet = 25;
const Point kRestingPointer{1250, 1000};
#ifdef _WIN32
constexpr const char* kBackend = "win32";
#else
constexpr const char* kBackend = "x11";
#endif

class PlayEndToEnd : public testing::Test {
  protected:
    void SetUp() override {
        std::string error;
        backend_ = platform::CreatePlatform(&error, kBackend);
        ASSERT_TRUE(backend_) << error;
        out_ =
            fs::path(VW_PLAY_OUT) / testing::UnitTest::GetInstance()->current_test_info()->name();
        std::error_code ec;
        fs::remove_all(out_, ec);
        fs::create_directories(out_ / "home");
        settings_ = out_ / "Brennick.ini";
        std::ofstream ini(settings_);
        ini << "[SPEED]\nPlaySpeed:=1\n[AUTO-PLAY]\nAlwaysPlayAgain:=1\n"
               "[GAME]\nrefillbucket=1\nlowerstakes=1\nlines=0\nbetper="
            << kBetSetting << "\n";
        ASSERT_TRUE(ini.good());
        // The user's files (templates, settings beside nothing of the user's) stay in the run's
        // folder.
        env_ = {"XDG_CONFIG_HOME=" + (out_ / "home").string(),
                "APPDATA=" + (out_ / "home").string()};
    }
    void TearDown() override { table_.Stop(); }

    bool StartTable(std::string* error) {
        if (!table_.Start(VW_TABLE, {"--seed", "7", "--log", (out_ / "table.jsonl").string()}, env_,
                          out_ / "table.out", error)) {
            return false;
        }
        for (auto until = std::chrono::steady_clock::now() + 20s;
             std::chrono::steady_clock::now() < until; std::this_thread::sleep_for(100ms)) {
            if (backend_->desktop->FindTopLevel("velloway-table", "") != kNoWindow) {
                // Let it paint its first picture.
                std::this_thread::sleep_for(500ms);
                return true;
            }
        }
        *error = "the practice table's window did not show";
        return false;
    }

    // Runs velloway-play to its end (at most `limit`) and answers how it ended.
    std::string RunPlay(const std::vector<std::string>& args, std::chrono::seconds limit) {
        e2e::ChildProcess play;
        std::string error;
        if (!play.Start(VW_PLAY, args, env_, out_ / "play.out", &error)) {
            return error;
        }
        const auto until = std::chrono::steady_clock::now() + limit;
        while (play.Running() && std::chrono::steady_clock::now() < until) {
            std::this_thread::sleep_for(100ms);
        }
        if (play.Running()) {
            play.Stop();
            return "still running after " + std::to_string(limit.count()) + " s";
        }
        return play.Ending();
    }

#ifndef _WIN32
    // Starts velloway-play with its output to play.out, for a test that signals it; -1 when it
    // cannot be started.
    pid_t SpawnPlay(const std::vector<std::string>& args) {
        std::vector<std::string> strings{VW_PLAY};
        strings.insert(strings.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (std::string& a : strings) {
            argv.push_back(a.data());
        }
        argv.push_back(nullptr);
        std::vector<std::string> envStrings(env_);
        for (char** e = environ; *e != nullptr; ++e) {
            envStrings.emplace_back(*e);
        }
        std::vector<char*> envp;
        for (std::string& e : envStrings) {
            envp.push_back(e.data());
        }
        envp.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        const std::string out = (out_ / "play.out").string();
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(),
                                         O_WRONLY | O_CREAT | O_APPEND, 0644);
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
        pid_t pid = -1;
        const int rc = posix_spawn(&pid, VW_PLAY, &actions, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        return rc == 0 ? pid : -1;
    }
#endif

    std::string Output() const {
        std::ifstream in(out_ / "play.out");
        std::string text;
        for (std::string line; std::getline(in, line);) {
            text += line + '\n';
        }
        return text;
    }

    std::optional<platform::PlatformBackend> backend_;
    fs::path out_;
    fs::path settings_;
    std::vector<std::string> env_;
    e2e::ChildProcess table_;
};

TEST_F(PlayEndToEnd, PlaysTwentyHandsWithTheStrategysHoldsAndPutsThePointerBack) {
    std::string error;
    ASSERT_TRUE(StartTable(&error)) << error;
    controller::DesktopWindowSystem windows(*backend_->desktop);
    windows.MoveCursor(kRestingPointer);
    ASSERT_EQ(windows.CursorPos(), kRestingPointer);

    const fs::path handLog = out_ / "hands.txt";
    EXPECT_EQ(
        RunPlay({"--hands", "20", "--settings", settings_.string(), "--log", handLog.string()},
                300s),
        "exit status 0")
        << Output();

    const e2e::PlayRecord play =
        e2e::ReadPlay(table::ReadLogLines(out_ / "table.jsonl"), kTargetBet);
    EXPECT_EQ(play.hands.size(), 20u) << Output();
    EXPECT_EQ(play.draws, 20);
    for (const e2e::HandRecord& hand : play.hands) {
        EXPECT_TRUE(hand.drawn) << e2e::HandLine(hand);
        EXPECT_EQ(hand.held, hand.strategyHeld) << e2e::HandLine(hand);
    }
    EXPECT_EQ(play.misses, 0);
    for (const std::string& failure : play.failures) {
        ADD_FAILURE() << failure;
    }
    EXPECT_EQ(windows.CursorPos(), kRestingPointer) << "the pointer is put back where it was";

    // One line a hand, in the log and on the output, numbered in order.
    std::ifstream lines(handLog);
    int32_t count = 0;
    for (std::string line; std::getline(lines, line);) {
        ++count;
        EXPECT_EQ(line.rfind("hand " + std::to_string(count) + ": dealt ", 0), 0u) << line;
        // The table's balance is always readable: every hand's line carries it.
        EXPECT_NE(line.find(" | coins "), std::string::npos) << line;
        EXPECT_EQ(line.find("coins not read"), std::string::npos) << line;
    }
    EXPECT_EQ(count, 20);
    EXPECT_NE(Output().find("status: "), std::string::npos) << "the state texts are printed";
}

TEST_F(PlayEndToEnd, WithNoGameOnTheScreenSaysSoAndExitsWithOne) {
    EXPECT_EQ(
        RunPlay({"--hands", "3", "--settings", settings_.string(), "--find-seconds", "3"}, 120s),
        "exit status 1");
    EXPECT_NE(Output().find("the game was not found"), std::string::npos) << Output();
}

#ifndef _WIN32
// Ctrl+C in the terminal: the hand under way is left as it is, auto-play stops, the pointer
// goes back and the hands played count as played. (A console's Ctrl+C cannot be sent to a
// program of another console on Windows; its handler is tested on its own there.)
TEST_F(PlayEndToEnd, AnInterruptStopsPlayCleanlyAfterTheHandsPlayedSoFar) {
    std::string error;
    ASSERT_TRUE(StartTable(&error)) << error;
    controller::DesktopWindowSystem windows(*backend_->desktop);
    windows.MoveCursor(kRestingPointer);
    const fs::path log = out_ / "table.jsonl";
    const pid_t pid = SpawnPlay({"--settings", settings_.string()});
    ASSERT_GT(pid, 0);
    const auto draws = [&] { return e2e::ReadPlay(table::ReadLogLines(log), kTargetBet).draws; };
    for (auto until = std::chrono::steady_clock::now() + 120s;
         draws() < 2 && std::chrono::steady_clock::now() < until;
         std::this_thread::sleep_for(100ms)) {
    }
    ASSERT_GE(draws(), 2) << Output();
    ASSERT_EQ(kill(pid, SIGINT), 0);
    int status = 0;
    pid_t ended = 0;
    for (auto until = std::chrono::steady_clock::now() + 20s;
         (ended = waitpid(pid, &status, WNOHANG)) == 0 && std::chrono::steady_clock::now() < until;
         std::this_thread::sleep_for(50ms)) {
    }
    if (ended != pid) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
        FAIL() << "velloway-play did not end after the interrupt\n" << Output();
    }
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0) << Output();
    EXPECT_EQ(windows.CursorPos(), kRestingPointer);

    // Nothing more is clicked once it has ended.
    const size_t lines = table::ReadLogLines(log).size();
    std::this_thread::sleep_for(2s);
    EXPECT_EQ(table::ReadLogLines(log).size(), lines);
    const e2e::PlayRecord play = e2e::ReadPlay(table::ReadLogLines(log), kTargetBet);
    EXPECT_EQ(play.misses, 0);
    EXPECT_NE(Output().find("hands: "), std::string::npos) << Output();
}
#endif

}  // namespace
}  // namespace vw::play
