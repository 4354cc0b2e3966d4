// The window of velloway-table: shows the page, passes the pointer and left clicks to the
// table, takes Ctrl+0, Ctrl+plus and Ctrl+minus for the page zoom and keeps the table's clock
// running, often enough to show every step of its cards' turning.
#pragma once

#include <wx/frame.h>
#include <wx/timer.h>

#include "table/practice_table.h"

namespace vw::table {

class TableWindow : public wxFrame {
  public:
    // The table is not owned and must outlive the window.
    explicit TableWindow(PracticeTable& table);

  private:
    void OnPaint(wxPaintEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnLeave(wxMouseEvent& event);
    // Brings the table's clock to now.
    void Clock();
    void OnKeyDown(wxKeyEvent& event);
    void OnTick(wxTimerEvent& event);

    PracticeTable& table_;
    wxWindow* canvas_;
    wxTimer timer_;
    wxLongLong started_;
};

}  // namespace vw::table
