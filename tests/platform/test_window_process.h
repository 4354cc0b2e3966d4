// Runs vw_test_window as a child process for the X11 desktop tests and reads its log.
#pragma once

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace vw::platform::x11::testing {

class TestWindowProcess {
  public:
    // The window's own view of itself once it is mapped and drawn.
    struct Ready {
        unsigned long id = 0;
        int x = 0, y = 0, width = 0, height = 0;  // client area in root coordinates
        long frameLeft = 0, frameRight = 0, frameTop = 0, frameBottom = 0;
    };

    TestWindowProcess(const std::string& title, const std::string& className,
                      const std::string& geometry, const std::vector<std::string>& colours) {
        char pattern[] = "/tmp/vw-test-window-XXXXXX";
        const int fd = mkstemp(pattern);
        if (fd >= 0)
            close(fd);
        logPath_ = pattern;
        std::vector<std::string> args{VW_TEST_WINDOW, title, className, geometry, logPath_};
        args.insert(args.end(), colours.begin(), colours.end());
        std::vector<char*> argv;
        for (std::string& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        if (posix_spawn(&pid_, VW_TEST_WINDOW, nullptr, nullptr, argv.data(), environ) != 0)
            pid_ = -1;
    }

    ~TestWindowProcess() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
        std::remove(logPath_.c_str());
    }

    TestWindowProcess(const TestWindowProcess&) = delete;
    TestWindowProcess& operator=(const TestWindowProcess&) = delete;

    std::vector<std::string> Lines() const {
        std::ifstream in(logPath_);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }

    // Waits until the log holds the line (see WaitUntil for the bound).
    bool WaitForLine(const std::string& wanted) const {
        return WaitUntil([&] {
            for (const std::string& line : Lines())
                if (line == wanted)
                    return true;
            return false;
        });
    }

    // Waits for the ready line and reads it; false when the window never came up.
    bool WaitReady(Ready* out) const {
        return WaitUntil([&] {
            for (const std::string& line : Lines()) {
                std::istringstream in(line);
                std::string word;
                in >> word;
                if (word != "ready")
                    continue;
                in >> out->id >> out->x >> out->y >> out->width >> out->height >> out->frameLeft >>
                    out->frameRight >> out->frameTop >> out->frameBottom;
                return static_cast<bool>(in);
            }
            return false;
        });
    }

    // Polls until done() holds. The bound is only for a failure: a window or an event that
    // never comes. It is far above what a busy machine takes, since the display tests run
    // side by side.
    template <typename Predicate>
    static bool WaitUntil(Predicate done,
                          std::chrono::milliseconds limit = std::chrono::seconds(60)) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        for (;;) {
            if (done())
                return true;
            if (std::chrono::steady_clock::now() >= deadline)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }

  private:
    pid_t pid_ = -1;
    std::string logPath_;
};

}  // namespace vw::platform::x11::testing
