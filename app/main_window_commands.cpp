/*
 * Connects the main window's menu items and buttons to the code that carries them out. Menu ids
 * are bound to handlers that take no arguments, the play buttons share one handler that forwards
 * to the play controller, and the page commands go through OpenUrl. The bug report, calibration
 * and diagnostics windows are modeless: a request creates one when its pointer is unset, and
 * otherwise brings the existing window forward. They are given callbacks that capture this window,
 * so its parts are read when a callback runs.
 */
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/utils.h>

#include "app/about_box.h"
#include "app/command_ids.h"
#include "app/diagnose_command.h"
#include "app/main_window.h"
#include "app/program_info.h"
#include "app/program_paths.h"
#include "platform/native_window.h"
#include "ui/skin_ids.h"

namespace vw::app {

void CBaseTemplateDlg::BindCommands() {
    // `handler` is captured by value because the bound lambda outlives this call, and with it the
    // parameter.
    auto command = [this](int id, void (CBaseTemplateDlg::*handler)()) {
        Bind(
            wxEVT_MENU, [this, handler](wxCommandEvent&) { (this->*handler)(); }, id);
    };
    command(kCmdProgramOptions, &CBaseTemplateDlg::ShowOptions);
    command(kCmdTrayOptions, &CBaseTemplateDlg::ShowOptions);
    command(kCmdCalibrate, &CBaseTemplateDlg::ShowCalibration);
    command(kCmdDiagnostics, &CBaseTemplateDlg::ShowDiagnostics);
    command(kCmdRequestFeature, &CBaseTemplateDlg::RequestAFeature);
    command(kCmdRooms, &CBaseTemplateDlg::OpenGamePage);
    command(kCmdAbout, &CBaseTemplateDlg::ShowAbout);
    command(kCmdWebsite, &CBaseTemplateDlg::OpenWebsite);
    command(kCmdInstructions, &CBaseTemplateDlg::OpenInstructions);
    command(kCmdBugReport, &CBaseTemplateDlg::SubmitBugReport);
    command(kCmdRestore, &CBaseTemplateDlg::RestoreFromTray);
    // Close() raises a close event instead of destroying the window directly, so a close handler
    // runs on this path too.
    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { Close(); }, kCmdExit);

    // The play buttons go to the play controller once the window has one.
    for (const int id : {ui::kAutoPlayButtonId, ui::kShowHintButtonId, ui::kPlayHintButtonId}) {
        Bind(wxEVT_BUTTON, &CBaseTemplateDlg::OnPlayButton, this, id);
    }
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { ToggleCollapse(); }, ui::kCollapseButtonId);
}

// The event's id tells the buttons apart, so a further play button needs both an entry in the loop
// of BindCommands and a case here; an id without a case is ignored.
void CBaseTemplateDlg::OnPlayButton(wxCommandEvent& event) {
    if (controller_ == nullptr) {
        return;
    }
    switch (event.GetId()) {
        case ui::kAutoPlayButtonId:
            controller_->ToggleAutoPlay();
            break;
        case ui::kShowHintButtonId:
            controller_->ShowHint();
            break;
        case ui::kPlayHintButtonId:
            controller_->PlayHint();
            break;
        default:
            break;
    }
}

void CBaseTemplateDlg::ShowOptions() {
    const settings::options::ProgramOptionsResult result = runOptions_(this);
    if (result.accepted) {
        // The dialog has read the settings again from the file; the window's band follows the
        // new "Always on top" at once, the other settings where they are next read.
        ApplyAlwaysOnTop();
    }
}

void CBaseTemplateDlg::ShowAbout() {
    CAboutDlg about(this, [this](const std::string& url) { return OpenUrl(url); });
    about.ShowModal();
}

// When the parts supply an opener it decides alone: if it returns false, the default browser is
// not tried afterwards.
bool CBaseTemplateDlg::OpenUrl(const std::string& url) {
    if (parts_.openUrl) {
        return parts_.openUrl(url);
    }
    // A page the desktop cannot open does nothing visible.
    wxLogNull quiet;
    return wxLaunchDefaultBrowser(wxString::FromUTF8(url));
}

void CBaseTemplateDlg::OpenGamePage() {
    OpenUrl(kGamePageUrl);
}

void CBaseTemplateDlg::RequestAFeature() {
    OpenUrl(kFeatureRequestUrl);
}

void CBaseTemplateDlg::OpenWebsite() {
    OpenUrl(kWebsiteUrl);
}

// The help page is a local file, so its path is turned into a file URL before it takes the same
// route as the web addresses. When no page is found, the user gets a message and nothing is
// opened.
void CBaseTemplateDlg::OpenInstructions() {
    const auto page = FindHelpPage(parts_.programDirectory);
    if (!page) {
        report_(wxString::FromUTF8(HelpPageMissingText(parts_.programDirectory)));
        return;
    }
    OpenUrl(
        wxFileName::FileNameToURL(wxFileName(wxString::FromUTF8(page->string()))).utf8_string());
}

void CBaseTemplateDlg::SubmitBugReport() {
    if (bugReport_) {
        bugReport_->Show();
        bugReport_->Raise();
        return;
    }
    // The dialog gets this as a callback, so settings, signatures, snapshot and diagnosis are
    // gathered at the moment it is called, not when the dialog is made.
    auto makeReport = [this] {
        BugReport report;
        report.version = std::string(kProgramTitle) + " (" + kProgramVersion + ")";
        report.settings = parts_.settings;
        report.settingsFile = parts_.config.Path();
        const controller::ControllerState& state = parts_.controllerState;
        report.signatures = {{"monitoring", state.monitorSignature},
                             {"playing", state.playSignature},
                             {"hint", state.hintSignature}};
        if (parts_.lastSnapshot) {
            report.snapshot = parts_.lastSnapshot();
        }
        report.diagnosis = desktop::DiagnosisText(DiagnoseDesktop(
            parts_.desktop, parts_.clock, UserTemplateFolder(), {mainWindowHandle_}));
        return report;
    };
    bugReport_ = new CBugReportDlg(this, makeReport, parts_.bugReportFolder,
                                   [this] { return parts_.clock.CalendarSeconds(); });
    bugReport_->Show();
}

void CBaseTemplateDlg::ShowCalibration() {
    if (calibration_) {
        calibration_->Show();
        calibration_->Raise();
        return;
    }
    // The template folder is worked out once, when the window is made, while `now` asks the clock
    // again at each call.
    calibration_ =
        new CCalibrationWnd(this, CalibrationWindowParts{
                                      .desktop = parts_.desktop,
                                      .gameScreenWindow = parts_.gameWindow,
                                      .ownWindows = {mainWindowHandle_},
                                      .templateFolder = UserTemplateFolder(),
                                      .now = [this] { return parts_.clock.CalendarSeconds(); },
                                  });
    calibration_->Show();
}

void CBaseTemplateDlg::ShowDiagnostics() {
    if (diagnostics_) {
        diagnostics_->Rediagnose();
        diagnostics_->Show();
        diagnostics_->Raise();
        return;
    }
    // Asked again, the diagnostics window is in front: it is the program's, not the game's.
    diagnostics_ = new CDiagnosticsWnd(this, [this] {
        std::vector<WindowId> own{mainWindowHandle_};
        // diagnostics_ is assigned only after the constructor has returned, so a run started
        // inside the constructor finds it unset and lists the main window alone. A hidden
        // diagnostics window is left out as well.
        if (diagnostics_ && diagnostics_->IsShown())
            own.push_back(platform::NativeWindowId(diagnostics_->GetHandle()));
        return DiagnoseDesktop(parts_.desktop, parts_.clock, UserTemplateFolder(), own);
    });
    diagnostics_->Show();
}

}  // namespace vw::app
