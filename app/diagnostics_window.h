// Help > Diagnostics: why the game is or is not found, as text, with the nearest anchor's
// template beside the part of the watched window where it came closest, both enlarged. The
// diagnosis is taken when the window opens and again with "Diagnose again".
#pragma once

#include <wx/frame.h>

#include <functional>

#include "desktop/diagnosis.h"

class wxStaticBitmap;
class wxStaticText;
class wxTextCtrl;

namespace vw::app {

class CDiagnosticsWnd : public wxFrame {
  public:
    // `diagnose` takes a fresh diagnosis; it runs on the user-interface thread.
    CDiagnosticsWnd(wxWindow* parent, std::function<desktop::Diagnosis()> diagnose);

    // Takes the diagnosis again and shows it.
    void Rediagnose();
    const wxString& ShownText() const { return shownText_; }

  private:
    void ShowDiagnosis(const desktop::Diagnosis& d);

    std::function<desktop::Diagnosis()> diagnose_;
    wxTextCtrl* text_ = nullptr;
    wxStaticText* caption_ = nullptr;
    wxStaticBitmap* template_ = nullptr;
    wxStaticBitmap* place_ = nullptr;
    wxString shownText_;
};

}  // namespace vw::app
