// The window of velloway-table on Windows: shows the page painted by GDI, passes left clicks
// to the table, takes Ctrl+0, Ctrl+plus and Ctrl+minus for the page zoom and keeps the
// table's clock running from a timer, as the X11 window does.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

#include "table/practice_table.h"
#include "table/win32/dib_paint.h"

namespace vw::table::win32 {

// The window class; the window chooser takes a window of this class, with a title, for a
// browser showing the game.
inline constexpr const wchar_t* kTableWindowClass = L"velloway-table";
// The outer size of the window, as on X11.
inline constexpr int32_t kTableWindowWidth = 1100;
inline constexpr int32_t kTableWindowHeight = 820;

class TableWindow {
  public:
    // The table is not owned and must outlive the window.
    explicit TableWindow(PracticeTable& table);
    ~TableWindow();
    TableWindow(const TableWindow&) = delete;
    TableWindow& operator=(const TableWindow&) = delete;

    // Registers the class and shows the window; false with the reason in *error.
    bool Create(std::string* error);
    // Runs the messages until the window is closed; answers the exit code posted.
    int Run();

  private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM w, LPARAM l);
    LRESULT Handle(UINT message, WPARAM w, LPARAM l);
    void Paint();
    bool ZoomKey(WPARAM virtualKey);
    void Tick();

    PracticeTable& table_;
    HWND window_ = nullptr;
    DibPainter painter_;
    ULONGLONG started_ = 0;
    // Whether WM_MOUSELEAVE has been asked for since the pointer last came in.
    bool tracking_ = false;
};

}  // namespace vw::table::win32
