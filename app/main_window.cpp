#include "app/main_window.h"

#include <wx/msgdlg.h>
#include <wx/utils.h>

#include <utility>

#include "app/command_ids.h"
#include "app/dpi_layout.h"
#include "app/main_menus.h"
#include "app/program_info.h"
#include "app/startup_sound.h"
#include "platform/input.h"
#include "platform/native_window.h"
#include "ticker/ticker_address.h"
#include "ticker/ticker_startup.h"
#include "ui/resource_bitmaps.h"
#include "ui/resource_icons.h"
#include "ui/skin_ids.h"

namespace vw::app {

using engine::MoveList;

namespace {

wxBitmapBundle SmallIcon(int id) {
    const wxBitmap bitmap = ui::MaskedBitmap(ui::ResourceBitmap(id));
    return bitmap.IsOk() ? wxBitmapBundle(bitmap) : wxBitmapBundle();
}

}  // namespace

// --- the controller's view of the window ---------------------------------------------------

void CBaseTemplateDlg::Views::SetStatusText(unsigned slot, const std::string& text) {
    window_.CSkinDialog::SetStatusText(slot, text, true);
}
void CBaseTemplateDlg::Views::UpdatePlayButtons(bool autoPlayOn) {
    window_.UpdatePlayButtons(autoPlayOn);
}
void CBaseTemplateDlg::Views::HideToTray() {
    window_.HideToTray();
}
void CBaseTemplateDlg::Views::SetSignature(const std::string& signature) {
    window_.display_->SetSignature(signature);
}
void CBaseTemplateDlg::Views::ShowMoves(const MoveList& moves) {
    window_.display_->ShowMoves(moves);
}

// --- construction ----------------------------------------------------------------------------

CBaseTemplateDlg::CBaseTemplateDlg(const MainWindowParts& parts)
    : ui::CSkinDialog(nullptr, wxID_ANY, kProgramTitle, ui::kSkinBitmapId, parts.bitmaps,
                      &parts.pictures),
      parts_(parts),
      timers_(std::make_unique<WxTimerHost>([this](int id) {
          if (controller_ != nullptr) {
              controller_->OnTimer(id);
          }
      })),
      views_(*this) {
    const wxSize skinSize = GetClientSize();
    SetMenuBar(CreateMainMenuBar());
    // The menu bar takes its height from the frame; the client area stays the skin's size.
    SetClientSize(skinSize);

    display_ = new ui::ZorbyDisplay(this, ui::kHintDisplayId,
                                    wxPoint(ui::kHintDisplayLeft, ui::kHintDisplayTop),
                                    wxSize(ui::kHintDisplayWidth, ui::kHintDisplayHeight),
                                    parts_.bitmaps, parts_.model, parts_.settings, parts_.pictures);
    tickerHost_ = new wxWindow(this, kTickerHostId);
    tickerHost_->Hide();

    appIcon_ = ui::ResourceIcon(ui::kAppIconId);
    runOptions_ = [this](wxWindow* parent) {
        return settings::options::RunProgramOptions(
            parent,
            settings::options::ProgramOptionsContext{parts_.settings, parts_.config, parts_.model,
                                                     parts_.sound, parts_.programDirectory},
            optionsIcons_);
    };
    report_ = [this](const wxString& message) {
        wxMessageBox(message, kProgramTitle, wxOK | wxICON_INFORMATION, this);
    };
    BindCommands();
    Bind(wxEVT_CLOSE_WINDOW, &CBaseTemplateDlg::OnClose, this);
    Bind(wxEVT_ICONIZE, &CBaseTemplateDlg::OnIconize, this);
}

CBaseTemplateDlg::~CBaseTemplateDlg() {
    // No expiry may reach the controller once the window is going.
    timers_->KillAll();
    if (tray_ != nullptr) {
        tray_->RemoveIcon();
        delete tray_;
    }
}

// --- start-up -----------------------------------------------------------------------------

bool CBaseTemplateDlg::OnInitDialog(controller::PlayController& controller) {
    controller_ = &controller;

    // The window's icons: the application icon for the frame, the two small ones for the
    // options dialog's sound buttons.
    if (appIcon_.IsOk()) {
        SetIcon(appIcon_);
    }
    optionsIcons_.testSound = SmallIcon(ui::kTestSoundIconId);
    optionsIcons_.browseSound = SmallIcon(ui::kBrowseIconId);

    ApplyAlwaysOnTop();
    PlayStartupSound(parts_.settings, parts_.config.Folder(), parts_.programDirectory,
                     parts_.sound);

    // The tray icon is made now and shown only when the window hides to the tray.
    tray_ = new CTrayIcon(CTrayIcon::Actions{[this] { RestoreFromTray(); },
                                             [this] { ShowOptions(); }, [this] { Close(); }});

    LayOutControls();
    AdaptToScreenResolution();
    StartTicker();
    // Slots 2 to 4 at zero, and the heartbeat and the elapsed-time enable timers.
    controller_->Start();
    return true;
}

void CBaseTemplateDlg::LayOutControls() {
    const wxSize client = GetClientSize();
    const int w = client.GetWidth();
    const int h = client.GetHeight();
    const wxSize button(ui::kButtonWidth, ui::kButtonHeight);
    tickerHost_->SetSize(w - 75, h - 17, 71, 14);
    ShowHintButton().SetSize(wxRect(wxPoint(7, 234), button));
    PlayHintButton().SetSize(wxRect(wxPoint(7, 269), button));
    AutoPlayButton().SetSize(wxRect(wxPoint(115, 234), button));
    CollapseButton().SetSize(wxRect(wxPoint(115, 269), button));
    Refresh();
}

void CBaseTemplateDlg::AdaptToScreenResolution() {
    const auto size =
        AdaptedWindowSize(parts_.desktop.DotsPerInch(), ui::kSkinWidth, ui::kSkinHeight);
    if (!size) {
        return;
    }
    const Rect& d = kAdaptedHintDisplay;
    display_->SetSize(d.left, d.top, d.right - d.left, d.bottom - d.top);
    adaptedSize_ = wxSize(size->width, size->height);
    SetSize(*adaptedSize_);
    Bind(wxEVT_IDLE, &CBaseTemplateDlg::KeepAdaptedSize, this);
}

// The adapted size includes the window manager's frame, but the frame is only known for sure
// once the window is managed: a window manager may first report an estimate (openbox counts a
// resize handle that a fixed-size window then does not get) and the real frame a moment later.
// When the real frame arrives after the window is shown, the toolkit keeps the client area and
// the whole window changes by the difference; this puts the adapted size back, a few times
// for each frame (AdaptedSizeKeeper), so that a window manager that refuses the size is not
// asked for ever.
void CBaseTemplateDlg::KeepAdaptedSize(wxIdleEvent& event) {
    event.Skip();
    if (!adaptedSize_ || !IsShown() || IsIconized()) {
        return;
    }
    wxSize wanted = *adaptedSize_;
    if (!IsExpanded()) {
        wanted.SetHeight(wanted.GetHeight() - ui::kCollapseHeight);
    }
    const wxSize size = GetSize();
    const wxSize frame = size - GetClientSize();
    if (sizeKeeper_.ShouldAsk(platform::Size{wanted.GetWidth(), wanted.GetHeight()},
                              platform::Size{size.GetWidth(), size.GetHeight()},
                              platform::Size{frame.GetWidth(), frame.GetHeight()})) {
        SetSize(wanted);
    }
}

void CBaseTemplateDlg::ApplyAlwaysOnTop() {
    const long style = GetWindowStyleFlag();
    SetWindowStyleFlag(parts_.settings.AlwaysOnTop ? (style | wxSTAY_ON_TOP)
                                                   : (style & ~wxSTAY_ON_TOP));
}

void CBaseTemplateDlg::StartTicker() {
    // The one place where the news ticker starts. Holding Ctrl while the program opens skips
    // it for this run; everything else works as usual.
    const bool ctrlHeld = parts_.desktop.IsKeyDown(platform::kVkControl);
    ticker_ = std::make_unique<ticker::StatusBarTicker>();
    ticker::StartTickerAtLaunch(*ticker_, this, ticker::ReadTickerUrl(parts_.config), ctrlHeld);
}

void CBaseTemplateDlg::ShowMainWindow() {
    if (parts_.settings.AlwaysOnTop) {
        Show();
        Raise();
    } else {
        ShowWithoutActivating();
    }
    // The program's own window is never taken for the game's. The handle is read once the
    // window is shown: realising it earlier would keep the toolkit from learning the window
    // manager's frame before the first map, and the frame would then be added to the size
    // set for the screen's resolution instead of being part of it.
    mainWindowHandle_ = platform::NativeWindowId(GetHandle());
    if (parts_.setMainWindowHandle) {
        parts_.setMainWindowHandle(mainWindowHandle_);
    }
}

bool CBaseTemplateDlg::IsCursorOnAutoPlayButton(Point screen) {
    return IsShownOnScreen() && !IsIconized() &&
           AutoPlayButton().GetScreenRect().Contains(wxPoint(screen.x, screen.y));
}

// --- closing ------------------------------------------------------------------------------

void CBaseTemplateDlg::OnClose(wxCloseEvent&) {
    timers_->KillAll();
    if (tray_ != nullptr) {
        tray_->RemoveIcon();
        tray_->Destroy();
        tray_ = nullptr;
    }
    if (bugReport_) {
        bugReport_->Destroy();
    }
    if (calibration_) {
        calibration_->Destroy();
    }
    if (diagnostics_) {
        diagnostics_->Destroy();
    }
    // Stops a ticker download still running and ends its worker.
    ticker_.reset();
    Destroy();
}

}  // namespace vw::app
