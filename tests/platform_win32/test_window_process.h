// Runs vw_test_window_win32 (beside the test program) as a child process for the Win32
// desktop tests and reads its log.
#pragma once

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/win32/wide_text.h"
#include "platform/win32/windows_api.h"

namespace vw::platform::win32::testing {

// Drives one child window through its log: the constructor starts the child with the log's path
// among its arguments, and the waits read that file again until the wanted line appears. Nothing
// flows back to the child except its termination in the destructor. A failed start isn't reported
// here; it shows up as WaitReady returning false. Copying is deleted because two owners would
// close the same handle and delete the same log.
class TestWindowProcess {
  public:
    // The window's own view of itself once it is shown and painted.
    struct Ready {
        WindowId id = 0;
        int x = 0, y = 0, width = 0, height = 0;  // client area in screen coordinates
        // Thickness of the frame on each side of the client area, so the outer left edge is x -
        // frameLeft and the outer top edge is y - frameTop. WaitReady reads them in this order:
        // left, right, top, bottom.
        long frameLeft = 0, frameRight = 0, frameTop = 0, frameBottom = 0;
    };

    TestWindowProcess(const std::string& title, const std::string& className,
                      const std::string& geometry, const std::vector<std::string>& colours) {
        wchar_t folder[MAX_PATH] = {};
        wchar_t file[MAX_PATH] = {};
        // With 0 as its number, GetTempFileNameW picks an unused name and creates the file, so
        // parallel test windows get separate logs. On failure logPath_ stays empty and no child is
        // started.
        if (GetTempPathW(MAX_PATH, folder) == 0 || GetTempFileNameW(folder, L"vww", 0, file) == 0)
            return;
        logPath_ = file;
        std::wstring command = L"\"" + Sibling(L"vw_test_window_win32.exe") + L"\"";
        // The quotes keep a title with spaces, such as Velloway Test two, together as one
        // argument. The colours go last because their number can vary.
        for (const std::string& argument : {title, className, geometry})
            command += L" \"" + WideFromUtf8(argument) + L"\"";
        command += L" \"" + logPath_ + L"\"";
        for (const std::string& colour : colours)
            command += L" " + WideFromUtf8(colour);
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        // CreateProcessW may write into its command line, so it gets the string's own modifiable
        // buffer.
        if (CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                           &startup, &process_)) {
            CloseHandle(process_.hThread);
            process_.hThread = nullptr;
        } else {
            // A null hProcess tells the destructor that there is no child to stop.
            process_ = PROCESS_INFORMATION{};
        }
    }

    ~TestWindowProcess() {
        if (process_.hProcess != nullptr) {
            TerminateProcess(process_.hProcess, 0);
            // TerminateProcess returns before the child is gone. The wait lets the child's hold on
            // the log end before DeleteFileW runs, since an open file could refuse deletion.
            WaitForSingleObject(process_.hProcess, 5000);
            CloseHandle(process_.hProcess);
        }
        if (!logPath_.empty())
            DeleteFileW(logPath_.c_str());
    }

    TestWindowProcess(const TestWindowProcess&) = delete;
    TestWindowProcess& operator=(const TestWindowProcess&) = delete;

    std::vector<std::string> Lines() const {
        // The file is opened afresh on each call, so a polling caller sees lines added since the
        // last one. A log that cannot be opened gives no lines.
        std::ifstream in(logPath_.c_str());
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) {
            // A carriage return left at the end would make the exact comparison in WaitForLine
            // fail.
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            lines.push_back(line);
        }
        return lines;
    }

    // The whole log, for failure messages.
    std::string Text() const {
        std::string text;
        for (const std::string& line : Lines())
            text += line + "\n";
        return text;
    }

    // Waits (at most five seconds) until the log holds the line.
    bool WaitForLine(const std::string& wanted) const {
        // The search starts from the top of the log each time, so a line written before the call
        // counts too.
        return WaitUntil([&] {
            for (const std::string& line : Lines())
                if (line == wanted)
                    return true;
            return false;
        });
    }

    // Waits for the ready line and reads it; false when the window never came up.
    bool WaitReady(Ready* out) const {
        return WaitUntil(
            [&] {
                for (const std::string& line : Lines()) {
                    std::istringstream in(line);
                    std::string word;
                    in >> word;
                    if (word != "ready")
                        continue;
                    in >> out->id >> out->x >> out->y >> out->width >> out->height >>
                        out->frameLeft >> out->frameRight >> out->frameTop >> out->frameBottom;
                    // A ready line with fields still missing fails the stream and gives false, so
                    // the next poll reads it again; out may be partly filled until then.
                    return static_cast<bool>(in);
                }
                return false;
            },
            std::chrono::seconds(20));
    }

    // Tests the condition before looking at the deadline, so it runs at least once even with a
    // zero limit, and once more after the last sleep.
    template <typename Predicate>
    static bool WaitUntil(Predicate done,
                          std::chrono::milliseconds limit = std::chrono::seconds(5)) {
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
    // A file in the folder of the running test program.
    static std::wstring Sibling(const std::wstring& name) {
        wchar_t self[MAX_PATH] = {};
        // The length is 0 on failure; the path is then empty and the bare name is returned.
        const DWORD length = GetModuleFileNameW(nullptr, self, MAX_PATH);
        std::wstring path(self, length);
        const size_t slash = path.find_last_of(L"\\/");
        return (slash == std::wstring::npos ? std::wstring() : path.substr(0, slash + 1)) + name;
    }

    PROCESS_INFORMATION process_{};
    std::wstring logPath_;
};

}  // namespace vw::platform::win32::testing
