// The tray icon the main window hides behind when it is minimised (with "Minimize to tray"):
// a right click shows the tray menu (Restore, Options, Exit), a double click restores the
// window.
#pragma once

#include <wx/icon.h>
#include <wx/taskbar.h>

#include <functional>

namespace vw::app {

class CTrayIcon : public wxTaskBarIcon {
  public:
    // What the icon's commands do; the main window supplies them.
    struct Actions {
        std::function<void()> restore;  // Restore and the double click
        std::function<void()> options;  // Options
        std::function<void()> exit;     // Exit
    };

    explicit CTrayIcon(Actions actions);

    // Carries out one command of the tray menu; false for an id that is not one.
    bool RunCommand(int id);

  protected:
    wxMenu* CreatePopupMenu() override;

  private:
    void OnMenu(wxCommandEvent& event);
    void OnLeftDoubleClick(wxTaskBarIconEvent& event);

    Actions actions_;
};

}  // namespace vw::app
