// The bug-report window: a top-level window titled "Send Bug Report" (X class "libBRDlg", which
// the play loop watches for: while it is open the heartbeat neither searches nor clicks) where
// the user describes the problem. Saving writes the report with the program's version, the
// settings, the last signatures and the last game-window picture into the bug-report folder and
// tells the user where the files are.
#pragma once

#include <wx/frame.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>

#include "app/bug_report.h"

class wxTextCtrl;

namespace vw::app {

inline constexpr const char* kBugReportTitle = "Send Bug Report";
inline constexpr const char* kBugReportClass = "libBRDlg";

class CBugReportDlg : public wxFrame {
  public:
    // Everything of the report but the description, taken when the user saves.
    using ReportMaker = std::function<BugReport()>;
    // Tells the user something: a confirmation, or with `error` a failure.
    using Notifier = std::function<void(const wxString& message, bool error)>;

    CBugReportDlg(wxWindow* parent, ReportMaker makeReport, std::filesystem::path folder,
                  std::function<int64_t()> now);

    // Replaces the message box (the tests do).
    void SetNotifier(Notifier notifier) { notify_ = std::move(notifier); }

    wxTextCtrl& Description() { return *description_; }

    // Writes the report; on success tells the user where it is and closes the window. An
    // empty description or a failed write is said to the user and the window stays open with
    // the text kept.
    bool SaveReport();
    const std::optional<SavedBugReport>& Saved() const { return saved_; }

  private:
    ReportMaker makeReport_;
    std::filesystem::path folder_;
    std::function<int64_t()> now_;
    Notifier notify_;
    wxTextCtrl* description_ = nullptr;
    std::optional<SavedBugReport> saved_;
};

}  // namespace vw::app
