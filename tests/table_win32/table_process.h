// velloway-table.exe as the tests start it: its command line, its window, what it printed
// and how it ended; and the window's client area as GDI shows it.
#pragma once

#include <windows.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/bitmap.h"
#include "core/geometry.h"

namespace vw::table::test {

class TableProcess {
  public:
    TableProcess() = default;
    ~TableProcess();  // ends a program still running
    TableProcess(const TableProcess&) = delete;
    TableProcess& operator=(const TableProcess&) = delete;

    // Starts velloway-table.exe with the arguments (UTF-8); its standard output and error go
    // to one file. False with the reason in *error.
    bool Start(const std::vector<std::string>& args, std::string* error);
    // The program's visible table window, once it has one; null when none came in time.
    HWND WaitForWindow(DWORD timeoutMs) const;
    // Waits for the program to end; false when it did not end in time.
    bool WaitForExit(DWORD timeoutMs, DWORD* exitCode) const;
    // What the program printed so far.
    std::string Output() const;

  private:
    PROCESS_INFORMATION process_{};
    std::filesystem::path outputFile_;
};

// A file name in the temporary folder, unique to this test process; nothing is there yet.
std::filesystem::path TempPath(const std::wstring& name);

// The client area of the window as it is on the screen (BitBlt from the window's client DC).
Bitmap CaptureClient(HWND window);
// The number of pixels that differ between two pictures of one size (all of them when the
// sizes differ).
int64_t DifferentPixels(const Bitmap& a, const Bitmap& b);
// Brings the window to the front and clicks the left button at a point of its client area:
// move, press and release in one SendInput call, once the window is in front and the pointer
// is on the point. False when that did not happen in time.
bool ClickClient(HWND window, Point client);

}  // namespace vw::table::test
