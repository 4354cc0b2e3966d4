/*
 * Shows a form for the user's description and saves it together with a report built at that
 * moment. The rest of the report, the time and the messages come through callables, so SaveReport
 * depends on no particular source or message window. Pressing Save runs SaveReport, which checks
 * the text, calls SaveBugReport, keeps the result in saved_, tells the user and closes the window.
 */
#include "app/bug_report_dialog.h"

#include <wx/button.h>
#include <wx/msgdlg.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <string>
#include <utility>

#include "app/program_info.h"
#include "platform/native_window.h"

namespace vw::app {

CBugReportDlg::CBugReportDlg(wxWindow* parent, ReportMaker makeReport, std::filesystem::path folder,
                             std::function<int64_t()> now)
    : wxFrame(parent, wxID_ANY, kBugReportTitle, wxDefaultPosition, wxDefaultSize,
              wxDEFAULT_FRAME_STYLE | wxFRAME_FLOAT_ON_PARENT),
      makeReport_(std::move(makeReport)),
      folder_(std::move(folder)),
      now_(std::move(now)),
      notify_([this](const wxString& message, bool error) {
          wxMessageBox(message, kBugReportTitle, wxOK | (error ? wxICON_ERROR : wxICON_INFORMATION),
                       this);
      }) {
    // The base constructor has already created the native window, so its handle exists. Frames
    // start hidden, so the class is set before the window first appears.
    platform::SetNativeWindowClass(GetHandle(), kBugReportClass);

    auto* panel = new wxPanel(this);
    auto* intro = new wxStaticText(
        panel, wxID_ANY,
        "Describe the problem: what you did, what you expected and what happened instead.\n"
        "The report also holds the program's version, your settings and the last picture of "
        "the game window.");
    description_ =
        new wxTextCtrl(panel, wxID_ANY, "", wxDefaultPosition, wxSize(460, 200), wxTE_MULTILINE);
    auto* save = new wxButton(panel, wxID_SAVE, "Save report");
    auto* cancel = new wxButton(panel, wxID_CANCEL, "Cancel");

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->AddStretchSpacer();
    buttons->Add(save, 0, wxRIGHT, 8);
    buttons->Add(cancel);
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(intro, 0, wxALL, 10);
    // Only the text box has proportion 1, so it takes all the extra height when the window grows.
    column->Add(description_, 1, wxEXPAND | wxLEFT | wxRIGHT, 10);
    column->Add(buttons, 0, wxEXPAND | wxALL, 10);
    panel->SetSizer(column);
    // Fits the frame around the column and makes that its minimum size.
    column->SetSizeHints(this);

    save->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { SaveReport(); });
    // Unlike a wxDialog, a wxFrame has no built-in handling for wxID_CANCEL, so the button needs
    // its own handler.
    cancel->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Close(); });
    description_->SetFocus();
}

bool CBugReportDlg::SaveReport() {
    const std::string text = description_->GetValue().utf8_string();
    // Text of nothing but spaces, tabs and line breaks counts as empty. Other text is saved as
    // typed, without trimming.
    if (text.find_first_not_of(" \t\r\n") == std::string::npos) {
        notify_("Please describe the problem first.", true);
        return false;
    }
    // The description is set after the maker has run, since the maker supplies a whole report that
    // would replace it. Without a maker the report has default values, and the version falls back
    // to the program title.
    BugReport report = makeReport_ ? makeReport_() : BugReport{};
    report.description = text;
    if (report.version.empty()) {
        report.version = kProgramTitle;
    }
    std::string error;
    // Without a clock the report is dated at time 0, the start of 1970.
    saved_ = SaveBugReport(report, folder_, now_ ? now_() : 0, &error);
    if (!saved_) {
        notify_(wxString::FromUTF8("The report could not be saved. " + error), true);
        return false;
    }
    std::string message = "The report was saved as\n" + saved_->text.string();
    if (!saved_->picture.empty()) {
        message += "\nwith the picture of the game window in\n" + saved_->picture.string();
    }
    message += "\n\nPlease send the files to " + std::string(kSupportEmail) + ".";
    notify_(wxString::FromUTF8(message), false);
    // The message comes first because its box uses this window as parent. Close destroys a frame
    // only later, from the event loop, so returning from here is still valid.
    Close();
    return true;
}

}  // namespace vw::app
