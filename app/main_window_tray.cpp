#include <wx/taskbar.h>

#include "app/main_window.h"
#include "app/program_info.h"
#include "ui/skin_dialog.h"

namespace vw::app {

void CBaseTemplateDlg::ToggleCollapse() {
    ui::CBitmapBtn* buttons[] = {&AutoPlayButton(), &PlayHintButton(), &ShowHintButton(),
                                 &CollapseButton()};
    const bool collapse = IsExpanded();
    const int shift = collapse ? -ui::kCollapseHeight : ui::kCollapseHeight;
    SetCollapseHeight(ui::kCollapseHeight);

    display_->Show(!collapse);
    for (ui::CBitmapBtn* button : buttons) {
        button->Move(button->GetPosition() + wxPoint(0, shift));
    }
    // The window changes by the client area: a fixed-size frame keeps at least the client
    // size last asked for, so the frame follows exactly, 232 pixels at a time.
    const wxSize client = GetClientSize();
    SetClientSize(client.GetWidth(), client.GetHeight() + shift);
    if (collapse) {
        ShowHintButton().Disable();
        CollapseButton().SetLabel("Expand");
    } else {
        ShowHintButton().Enable(!parts_.model.autoPlayActive);
        CollapseButton().SetLabel("Collapse");
    }
    SetExpanded(!collapse);
    UpdateCollapseButton(!collapse);
}

void CBaseTemplateDlg::OnIconize(wxIconizeEvent& event) {
    event.Skip();
    // The window minimises first; 100 ms later it hides behind the tray icon.
    if (event.IsIconized() && parts_.settings.MinimizeToTray && IsShown() &&
        controller_ != nullptr) {
        controller_->ArmTrayHide();
    }
}

void CBaseTemplateDlg::HideToTray() {
    if (tray_ == nullptr || !IsShown()) {
        return;
    }
    // Hiding the window with no tray to show the icon in would leave the user nothing to
    // click: the window then stays minimised on the task bar.
    if (!wxTaskBarIcon::IsAvailable() || !tray_->SetIcon(appIcon_, kTrayTip)) {
        return;
    }
    Hide();
}

void CBaseTemplateDlg::RestoreFromTray() {
    Show();
    Iconize(false);
    Raise();
    if (tray_ != nullptr) {
        tray_->RemoveIcon();
    }
}

bool CBaseTemplateDlg::IsTrayIconShown() const {
    return tray_ != nullptr && tray_->IsIconInstalled();
}

}  // namespace vw::app
