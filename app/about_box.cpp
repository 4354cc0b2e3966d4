/*
 * Lays out a dialog from fixed rectangles in dialog units and draws its two links by hand. The
 * constructor converts the units to pixels, creates the controls and binds the paint and mouse
 * events. Two hidden static texts act purely as rectangles: painting, cursor shape and clicks all
 * read their geometry, so what is drawn and what reacts stay aligned. A click runs from OnLeftDown
 * through LinkAt to OpenLink, which hands an address to the callback given at construction.
 */
#include "app/about_box.h"

#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include <utility>

#include "app/program_info.h"
#include "ui/resource_bitmaps.h"
#include "ui/resource_icons.h"
#include "ui/skin_ids.h"

namespace vw::app {
namespace {

// The box and its controls in dialog units.
const wxSize kBoxSize(237, 140);
const wxPoint kIconPos(11, 10);
const wxPoint kTitlePos(45, 14);
const wxRect kOkRect(180, 10, 50, 14);
// Two columns: the left ends at 10 + 105 = 115 and the right starts at 122, a gap of 7 units. The
// right ends at 227, which leaves the same margin of 10 in the 237-unit width as on the left.
const wxRect kContactCaption(10, 44, 105, 10);
const wxRect kWebsiteCaption(122, 44, 105, 10);
const wxRect kContactLink(10, 56, 105, 10);
const wxRect kWebsiteLink(122, 56, 105, 10);
const wxRect kLegalRect(10, 76, 217, 26);
const wxRect kTrademarkRect(10, 106, 217, 26);

// The link colour: pure blue.
const wxColour kLinkColour(0, 0, 255);

}  // namespace

CAboutDlg::CAboutDlg(wxWindow* parent, UrlOpener openUrl)
    : wxDialog(parent, wxID_ANY, "About Velloway"), openUrl_(std::move(openUrl)) {
    // Dialog units scale with the dialog's font, so pixel positions can only be worked out at run
    // time.
    auto pixels = [this](const wxRect& r) {
        return wxRect(ConvertDialogToPixels(r.GetPosition()), ConvertDialogToPixels(r.GetSize()));
    };

    const wxBitmap icon = ui::MaskedBitmap(ui::ResourceBitmap(ui::kAppIconId));
    // Without a usable icon the box simply lacks it; nothing else moves, because every position is
    // absolute.
    if (icon.IsOk()) {
        new wxStaticBitmap(this, wxID_ANY, icon, ConvertDialogToPixels(kIconPos));
    }
    new wxStaticText(this, wxID_ANY, kProgramTitle, ConvertDialogToPixels(kTitlePos));
    const wxRect ok = pixels(kOkRect);
    auto* okButton = new wxButton(this, wxID_OK, "OK", ok.GetPosition(), ok.GetSize());
    okButton->SetDefault();

    const wxRect contactCaption = pixels(kContactCaption);
    // wxST_NO_AUTORESIZE keeps the full column width. Otherwise the control would shrink to its
    // label and the centring would have no effect.
    new wxStaticText(this, wxID_ANY, "Contact", contactCaption.GetPosition(),
                     contactCaption.GetSize(), wxALIGN_CENTRE_HORIZONTAL | wxST_NO_AUTORESIZE);
    const wxRect websiteCaption = pixels(kWebsiteCaption);
    new wxStaticText(this, wxID_ANY, "Website", websiteCaption.GetPosition(),
                     websiteCaption.GetSize(), wxALIGN_CENTRE_HORIZONTAL | wxST_NO_AUTORESIZE);

    // The link areas are hidden: the box paints the links into their rectangles itself.
    const wxRect contact = pixels(kContactLink);
    // A hidden child still reports its rectangle in the dialog's client coordinates, which mouse
    // events on the dialog also use, and it does not take the clicks itself.
    contactArea_ = new wxStaticText(this, kAboutContactArea, "", contact.GetPosition(),
                                    contact.GetSize(), wxST_NO_AUTORESIZE);
    contactArea_->Hide();
    const wxRect website = pixels(kWebsiteLink);
    websiteArea_ = new wxStaticText(this, kAboutWebsiteArea, "", website.GetPosition(),
                                    website.GetSize(), wxST_NO_AUTORESIZE);
    websiteArea_->Hide();

    // The notices in a small light face, 11 pixels high.
    noticeFont_ = wxFont(wxFontInfo(wxSize(0, 11)).Weight(wxFONTWEIGHT_EXTRALIGHT));
    const wxRect legal = pixels(kLegalRect);
    auto* legalText = new wxStaticText(this, kAboutLegalText, kAboutLegalWarning,
                                       legal.GetPosition(), legal.GetSize(), wxST_NO_AUTORESIZE);
    legalText->SetFont(noticeFont_);
    // Wrap measures the text in the current font, so it has to follow SetFont.
    legalText->Wrap(legal.GetWidth());
    const wxRect trademark = pixels(kTrademarkRect);
    auto* trademarkText =
        new wxStaticText(this, kAboutTrademarkText, kAboutTrademarkNotice, trademark.GetPosition(),
                         trademark.GetSize(), wxST_NO_AUTORESIZE);
    trademarkText->SetFont(noticeFont_);
    trademarkText->Wrap(trademark.GetWidth());

    // The client size leaves out the title bar and borders, which the layout does not count.
    // Centring comes later because it depends on the final size.
    SetClientSize(ConvertDialogToPixels(kBoxSize));
    Bind(wxEVT_PAINT, &CAboutDlg::OnPaint, this);
    Bind(wxEVT_MOTION, &CAboutDlg::OnMotion, this);
    Bind(wxEVT_LEFT_DOWN, &CAboutDlg::OnLeftDown, this);
    CentreOnParent();
}

CAboutDlg::Link CAboutDlg::LinkAt(const wxPoint& point) const {
    if (contactArea_->GetRect().Contains(point)) {
        return Link::Contact;
    }
    if (websiteArea_->GetRect().Contains(point)) {
        return Link::Website;
    }
    return Link::None;
}

void CAboutDlg::OpenLink(Link link) {
    if (link == Link::None || !openUrl_) {
        return;
    }
    openUrl_(link == Link::Contact ? kContactSupportUrl : kWebsiteUrl);
}

void CAboutDlg::OnPaint(wxPaintEvent&) {
    // A paint handler has to create a wxPaintDC; on some platforms the window would otherwise keep
    // asking to be repainted.
    wxPaintDC dc(this);
    dc.SetBackgroundMode(wxTRANSPARENT);
    dc.SetTextForeground(kLinkColour);
    dc.SetFont(GetFont());
    dc.DrawLabel(kSupportEmail, contactArea_->GetRect(), wxALIGN_CENTRE);
    dc.DrawLabel(kAboutWebsiteText, websiteArea_->GetRect(), wxALIGN_CENTRE);
}

void CAboutDlg::OnMotion(wxMouseEvent& event) {
    // wxNullCursor gives the dialog its default cursor back once the pointer leaves a link.
    SetCursor(LinkAt(event.GetPosition()) != Link::None ? wxCursor(wxCURSOR_HAND) : wxNullCursor);
    event.Skip();
}

void CAboutDlg::OnLeftDown(wxMouseEvent& event) {
    OpenLink(LinkAt(event.GetPosition()));
    event.Skip();
}

}  // namespace vw::app
