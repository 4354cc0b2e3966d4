// CBaseTemplateDlg: the program's main window. A small fixed-size skinned frame with the hint
// display, the status texts, the four play buttons, the news strip and the menu bar (Options,
// Rooms, Help). It hosts the play loop: it supplies the play controller's status and hint views
// and its timer host (wxWidgets timers), and hands every expiry and play button to the
// controller, which the application makes over them. It can be collapsed to its buttons and
// status strip, kept on top of other windows, and hidden behind a tray icon when minimised; the
// loop runs on in every state.
//
// The files of this class, one job each:
//   main_window.cpp           construction, the start-up sequence, layout, showing, closing
//   main_window_commands.cpp  the menu and tray commands, the About box, the support commands,
//                             the calibration window
//   main_window_tray.cpp      collapse and expand, minimise to the tray and restore
#pragma once

#include <wx/icon.h>
#include <wx/weakref.h>

#include <memory>
#include <optional>
#include <string>

#include "app/bug_report_dialog.h"
#include "app/calibration/calibration_window.h"
#include "app/diagnostics_window.h"
#include "app/dpi_layout.h"
#include "app/main_window_parts.h"
#include "app/options/run_program_options.h"
#include "app/tray_icon.h"
#include "app/wx_timer_host.h"
#include "controller/hint_view.h"
#include "controller/play_controller.h"
#include "controller/status_view.h"
#include "ticker/status_bar_ticker.h"
#include "ui/skin_dialog.h"
#include "ui/zorby_display.h"

namespace vw::app {

class CBaseTemplateDlg : public ui::CSkinDialog {
  public:
    explicit CBaseTemplateDlg(const MainWindowParts& parts);
    ~CBaseTemplateDlg() override;

    // The start-up sequence over the settings already loaded: icons, always on top, the
    // start-up sound, the tray icon object, the layout, the adaptation to the screen's dots per
    // inch, the ticker (unless Ctrl is held) and the controller's Start, which arms the play
    // loop's first timers. From here on the window's timers and play buttons go to
    // `controller`, which must outlive the window. Call once, before showing the window.
    bool OnInitDialog(controller::PlayController& controller);
    // Shows the window: in front and active when "Always on top" is on, else without taking
    // the focus from the window the user works in.
    void ShowMainWindow();

    // --- commands ---------------------------------------------------------------------------
    // Collapse: only the buttons and the status strip stay, 232 pixels lower. Expand: back.
    void ToggleCollapse();
    // The options dialog; after OK the new "Always on top" takes effect at once.
    void ShowOptions();
    void ShowAbout();
    void OpenGamePage();
    void RequestAFeature();
    void OpenWebsite();
    // Opens the help page installed with the program; says so when it is missing.
    void OpenInstructions();
    // Opens the bug-report window (or brings the open one to the front).
    void SubmitBugReport();
    // Opens the calibration window (or brings the open one to the front); a set it saves goes
    // to the user template folder.
    void ShowCalibration();
    // Opens Help > Diagnostics (or brings the open one to the front), diagnosed afresh.
    void ShowDiagnostics();

    // --- the tray ---------------------------------------------------------------------------
    // Hides the window behind the tray icon. Without a system tray to show the icon in, the
    // window stays minimised instead, so that it can always be found again.
    void HideToTray();
    // Shows the window again, in front, and removes the tray icon.
    void RestoreFromTray();
    bool IsTrayIconShown() const;

    // --- what the play controller is made over -----------------------------------------------
    controller::StatusView& StatusViews() { return views_; }
    controller::HintView& HintViews() { return views_; }
    WxTimerHost& Timers() { return *timers_; }
    // Whether a screen point shows the AutoPlay button (the hold-to-stop watch asks).
    bool IsCursorOnAutoPlayButton(Point screen);

    // --- for the application and the tests --------------------------------------------------
    // The window's X window as the desktop lists it (kNoWindow before it is shown).
    WindowId MainWindowHandle() const { return mainWindowHandle_; }
    ui::ZorbyDisplay& HintDisplay() { return *display_; }
    wxWindow& TickerHost() { return *tickerHost_; }
    CTrayIcon* TrayIcon() { return tray_; }
    CBugReportDlg* BugReportWindow() { return bugReport_.get(); }
    CCalibrationWnd* CalibrationWindow() { return calibration_.get(); }
    CDiagnosticsWnd* DiagnosticsWindow() { return diagnostics_.get(); }
    const ticker::StatusBarTicker* Ticker() const { return ticker_.get(); }
    // Replaces how the options dialog is run (the tests do).
    using OptionsRunner = std::function<settings::options::ProgramOptionsResult(wxWindow*)>;
    void SetOptionsRunner(OptionsRunner runner) { runOptions_ = std::move(runner); }
    // Replaces the message box of the window's own messages (the tests do).
    void SetMessageReporter(std::function<void(const wxString&)> report) {
        report_ = std::move(report);
    }

  private:
    // The controller's view of the window.
    class Views : public controller::StatusView, public controller::HintView {
      public:
        explicit Views(CBaseTemplateDlg& window) : window_(window) {}
        void SetStatusText(unsigned slot, const std::string& text) override;
        void UpdatePlayButtons(bool autoPlayOn) override;
        void HideToTray() override;
        void SetSignature(const std::string& signature) override;
        void ShowMoves(const engine::MoveList& moves) override;

      private:
        CBaseTemplateDlg& window_;
    };

    void BindCommands();
    // AutoPlay, Show Hint and Play Hint, handed to the play controller once there is one.
    void OnPlayButton(wxCommandEvent& event);
    void LayOutControls();
    void AdaptToScreenResolution();
    void KeepAdaptedSize(wxIdleEvent& event);
    void ApplyAlwaysOnTop();
    void StartTicker();
    bool OpenUrl(const std::string& url);
    void OnClose(wxCloseEvent& event);
    void OnIconize(wxIconizeEvent& event);

    MainWindowParts parts_;
    std::unique_ptr<WxTimerHost> timers_;
    Views views_;
    // The play controller, from OnInitDialog on; null before.
    controller::PlayController* controller_ = nullptr;
    ui::ZorbyDisplay* display_ = nullptr;
    wxWindow* tickerHost_ = nullptr;
    CTrayIcon* tray_ = nullptr;
    std::unique_ptr<ticker::StatusBarTicker> ticker_;
    wxWeakRef<CBugReportDlg> bugReport_;
    wxWeakRef<CCalibrationWnd> calibration_;
    wxWeakRef<CDiagnosticsWnd> diagnostics_;
    wxIcon appIcon_;
    settings::options::OptionsIcons optionsIcons_;
    OptionsRunner runOptions_;
    std::function<void(const wxString&)> report_;
    WindowId mainWindowHandle_ = kNoWindow;
    // The whole window's size (frame included) set for the screen's dots per inch, if any.
    std::optional<wxSize> adaptedSize_;
    AdaptedSizeKeeper sizeKeeper_;
};

}  // namespace vw::app
