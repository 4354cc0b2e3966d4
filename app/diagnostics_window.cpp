#include "app/diagnostics_window.h"

#include <wx/button.h>
#include <wx/font.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include "ui/wx_convert.h"

namespace vw::app {

namespace {

// Templates are a few pixels wide: shown this many times larger, pixel for pixel.
constexpr int kEnlarge = 4;

wxBitmap Enlarged(const Bitmap& picture) {
    if (picture.Empty())
        return wxBitmap(1, 1);
    wxImage image = ui::ToWxImage(picture);
    image.Rescale(picture.Width() * kEnlarge, picture.Height() * kEnlarge, wxIMAGE_QUALITY_NEAREST);
    return wxBitmap(image);
}

}  // namespace

CDiagnosticsWnd::CDiagnosticsWnd(wxWindow* parent, std::function<desktop::Diagnosis()> diagnose)
    : wxFrame(parent, wxID_ANY, "Velloway diagnostics", wxDefaultPosition, wxSize(760, 560)),
      diagnose_(std::move(diagnose)) {
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    text_ = new wxTextCtrl(this, wxID_ANY, "", wxDefaultPosition, wxDefaultSize,
                           wxTE_MULTILINE | wxTE_READONLY | wxTE_DONTWRAP);
    text_->SetFont(wxFont(wxFontInfo(9).Family(wxFONTFAMILY_TELETYPE)));
    sizer->Add(text_, 1, wxEXPAND | wxALL, 8);

    caption_ = new wxStaticText(this, wxID_ANY, "");
    sizer->Add(caption_, 0, wxLEFT | wxRIGHT, 8);
    auto* pictures = new wxBoxSizer(wxHORIZONTAL);
    template_ = new wxStaticBitmap(this, wxID_ANY, wxBitmap(1, 1));
    place_ = new wxStaticBitmap(this, wxID_ANY, wxBitmap(1, 1));
    pictures->Add(template_, 0, wxALL, 8);
    pictures->Add(place_, 0, wxALL, 8);
    sizer->Add(pictures, 0);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    auto* again = new wxButton(this, wxID_REFRESH, "Diagnose again");
    auto* close = new wxButton(this, wxID_CLOSE, "Close");
    buttons->Add(again, 0, wxRIGHT, 8);
    buttons->Add(close, 0);
    sizer->Add(buttons, 0, wxALIGN_RIGHT | wxALL, 8);
    SetSizer(sizer);

    again->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Rediagnose(); });
    close->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Close(); });
    Rediagnose();
}

void CDiagnosticsWnd::Rediagnose() {
    wxBusyCursor busy;
    ShowDiagnosis(diagnose_());
}

void CDiagnosticsWnd::ShowDiagnosis(const desktop::Diagnosis& d) {
    shownText_ = wxString::FromUTF8(desktop::DiagnosisText(d));
    text_->SetValue(shownText_);
    if (d.nearest >= 0) {
        const desktop::AnchorTry& n = d.anchors[static_cast<size_t>(d.nearest)];
        caption_->SetLabel(wxString::Format(
            "Nearest anchor %d (left) and where it came closest in the window at %d %% (right), "
            "%d times enlarged: difference %d, tolerance %d",
            static_cast<int>(n.templateId), static_cast<int>(n.scale * 100 + 0.5), kEnlarge,
            static_cast<int>(n.difference), static_cast<int>(n.tolerance)));
    } else {
        caption_->SetLabel("No anchor could be compared with the window.");
    }
    template_->SetBitmap(Enlarged(d.nearestTemplate));
    place_->SetBitmap(Enlarged(d.nearestPlace));
    Layout();
}

}  // namespace vw::app
