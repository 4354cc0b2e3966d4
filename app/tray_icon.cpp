#include "app/tray_icon.h"

#include <utility>

#include "app/command_ids.h"
#include "app/main_menus.h"

namespace vw::app {

CTrayIcon::CTrayIcon(Actions actions) : actions_(std::move(actions)) {
    Bind(wxEVT_MENU, &CTrayIcon::OnMenu, this);
    Bind(wxEVT_TASKBAR_LEFT_DCLICK, &CTrayIcon::OnLeftDoubleClick, this);
}

wxMenu* CTrayIcon::CreatePopupMenu() {
    // wxWidgets shows the menu at the pointer and deletes it when it has closed; its commands
    // come back to this object.
    return CreateTrayMenu();
}

bool CTrayIcon::RunCommand(int id) {
    const std::function<void()>* action = nullptr;
    switch (id) {
        case kCmdRestore:
            action = &actions_.restore;
            break;
        case kCmdTrayOptions:
            action = &actions_.options;
            break;
        case kCmdExit:
            action = &actions_.exit;
            break;
        default:
            return false;
    }
    if (*action) {
        (*action)();
    }
    return true;
}

void CTrayIcon::OnMenu(wxCommandEvent& event) {
    if (!RunCommand(event.GetId())) {
        event.Skip();
    }
}

void CTrayIcon::OnLeftDoubleClick(wxTaskBarIconEvent&) {
    RunCommand(kCmdRestore);
}

}  // namespace vw::app
