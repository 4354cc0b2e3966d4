#include "ui/skin_dialog.h"

#include <wx/dcclient.h>
#include <wx/fontenum.h>
#include <wx/toplevel.h>

#include <utility>

#include "ui/text_rendering.h"
#include "ui/wx_convert.h"

namespace vw::ui {
namespace {

// Fonts tried, in order, when the requested face is not installed: faces drawn to the same
// measures as Arial, then the desktop's sans-serif.
constexpr const char* kArialLikeFaces[] = {"Liberation Sans", "Arimo", "Nimbus Sans",
                                           "DejaVu Sans"};

// A status text is one line: line breaks would make a second one.
wxString SingleLine(const std::string& text) {
    wxString line = ToWxString(text);
    line.Replace("\r", " ");
    line.Replace("\n", " ");
    return line;
}

}  // namespace

CSkinDialog::CSkinDialog(wxWindow* parent, wxWindowID id, const wxString& title, int skinBitmapId,
                         BitmapLookup bitmaps, const ScreenPictures* pictures, long style)
    : wxFrame(parent, id, title, wxDefaultPosition, wxDefaultSize, style),
      lookup_(std::move(bitmaps)),
      pictures_(pictures) {
    SetBackgroundStyle(wxBG_STYLE_PAINT);  // the paint covers the whole client area
    if (lookup_) {
        skinBitmap_ = ToWxBitmap(lookup_(skinBitmapId));
    }

    const wxSize button(kButtonWidth, kButtonHeight);
    showHintButton_ =
        new CBitmapBtn(this, kShowHintButtonId, "Show Hint", wxPoint(7, 234), button, lookup_);
    playHintButton_ =
        new CBitmapBtn(this, kPlayHintButtonId, "Play Hint", wxPoint(7, 269), button, lookup_);
    autoPlayButton_ =
        new CBitmapBtn(this, kAutoPlayButtonId, "AutoPlay", wxPoint(115, 234), button, lookup_);
    collapseButton_ =
        new CBitmapBtn(this, kCollapseButtonId, "Collapse", wxPoint(115, 269), button, lookup_);
    autoPlayButton_->LoadBitmaps(kAutoPlaySet);
    playHintButton_->LoadBitmaps(kPlayHintSet);
    showHintButton_->LoadBitmaps(kShowHintSet);
    collapseButton_->LoadBitmaps(kCollapseSet);

    Bind(wxEVT_PAINT, &CSkinDialog::OnPaint, this);
    Bind(wxEVT_SIZE, &CSkinDialog::OnSize, this);
    Bind(wxEVT_CHAR_HOOK, &CSkinDialog::OnCharHook, this);

    skinSize_ = skinBitmap_.IsOk() ? skinBitmap_.GetSize() : wxSize(kSkinWidth, kSkinHeight);
    SetClientSize(skinSize_);
    ReadLayout();
}

bool CSkinDialog::SetStatusText(unsigned slot, const std::string& text, bool redraw) {
    if (slot >= kStatusSlotCount) {
        return false;
    }
    statusTexts_[slot] = text;
    if (redraw) {
        RefreshRect(ToWxRect(textRects_[slot]), true);
    }
    return true;
}

const std::string& CSkinDialog::StatusText(unsigned slot) const {
    static const std::string kNone;
    return slot < kStatusSlotCount ? statusTexts_[slot] : kNone;
}

void CSkinDialog::UpdatePlayButtons(bool autoPlayOn) {
    if (autoPlayOn) {
        autoPlayButton_->LoadBitmaps(kStopSet);
        showHintButton_->Disable();
        playHintButton_->Disable();
    } else {
        autoPlayButton_->LoadBitmaps(kAutoPlaySet);
        showHintButton_->Enable(expanded_);
        playHintButton_->Enable();
    }
    Update();
    Refresh();
}

void CSkinDialog::UpdateCollapseButton(bool expanded) {
    collapseButton_->LoadBitmaps(expanded ? kCollapseSet : kExpandSet);
    Update();
    Refresh();
}

void CSkinDialog::SetFont(const std::string& face, int pointSize, bool bold, bool italic) {
    wxFontInfo info(wxSize(0, FontPixelHeight(pointSize)));
    info.Bold(bold).Italic(italic).Family(wxFONTFAMILY_SWISS);
    wxString chosen = ToWxString(face);
    if (!wxFontEnumerator::IsValidFacename(chosen)) {
        chosen.clear();
        for (const char* like : kArialLikeFaces) {
            if (wxFontEnumerator::IsValidFacename(like)) {
                chosen = like;
                break;
            }
        }
    }
    if (!chosen.empty()) {
        info.FaceName(chosen);
    }
    textFont_.emplace(info);
}

void CSkinDialog::SetExpanded(bool expanded) {
    expanded_ = expanded;
    ReadLayout();
}

void CSkinDialog::SetCollapseHeight(int height) {
    collapseHeight_ = height;
    ReadLayout();
}

void CSkinDialog::RefreshRankPicture() {
    RefreshRect(wxRect(140, 198, 95, 27), true);
}

void CSkinDialog::ReadLayout() {
    const wxSize size = GetClientSize();
    if (size.GetHeight() <= 0) {
        return;
    }
    clientSize_ = size;
    textRects_ = SkinStatusTextRects(size.GetWidth(), size.GetHeight(), skinSize_.GetWidth(),
                                     skinSize_.GetHeight(), expanded_ ? 0 : -collapseHeight_);
}

void CSkinDialog::OnSize(wxSizeEvent& event) {
    event.Skip();
    ReadLayout();
    Refresh();
}

// Enter presses the default button while it is enabled, as in a dialog (Shift may be held, Ctrl
// and Alt not: those combinations belong to other commands). Keys typed into another top-level
// window of the program reach this handler too (the event travels up the parents), and are
// left alone.
void CSkinDialog::OnCharHook(wxKeyEvent& event) {
    const int key = event.GetKeyCode();
    wxWindow* origin = wxDynamicCast(event.GetEventObject(), wxWindow);
    const bool ours = origin == nullptr || wxGetTopLevelParent(origin) == this;
    if ((key == WXK_RETURN || key == WXK_NUMPAD_ENTER) && !event.HasModifiers() && ours &&
        DefaultButton().Click()) {
        return;
    }
    event.Skip();
}

void CSkinDialog::OnPaint(wxPaintEvent&) {
    wxPaintDC dc(this);
    PaintTo(dc);
}

// The skin at its place. Where the client area reaches beyond it (a window manager's frame
// that leaves more room than the skin fills), the skin's last column and last row are drawn
// out to the edges, so that its border and bottom strip go on instead of ending in a band of
// another colour. Without a skin the client area is black.
void CSkinDialog::PaintSkin(wxDC& dc, const wxSize& client) {
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(*wxBLACK_BRUSH);
    dc.DrawRectangle(0, 0, client.GetWidth(), client.GetHeight());
    if (!skinBitmap_.IsOk()) {
        return;
    }
    const int top = expanded_ ? 0 : -collapseHeight_;
    const int w = skinBitmap_.GetWidth();
    const int h = skinBitmap_.GetHeight();
    dc.DrawBitmap(skinBitmap_, 0, top, false);
    const int extraWidth = client.GetWidth() - w;
    const int extraHeight = client.GetHeight() - (top + h);
    const auto stretched = [this](const wxRect& strip, int width, int height) {
        return wxBitmap(skinBitmap_.GetSubBitmap(strip).ConvertToImage().Scale(
                            width, height, wxIMAGE_QUALITY_NEAREST),
                        24);
    };
    if (extraWidth > 0) {
        dc.DrawBitmap(stretched(wxRect(w - 1, 0, 1, h), extraWidth, h), w, top, false);
    }
    if (extraHeight > 0) {
        dc.DrawBitmap(stretched(wxRect(0, h - 1, w, 1), w, extraHeight), 0, top + h, false);
    }
    if (extraWidth > 0 && extraHeight > 0) {
        dc.DrawBitmap(stretched(wxRect(w - 1, h - 1, 1, 1), extraWidth, extraHeight), w, top + h,
                      false);
    }
}

void CSkinDialog::PaintTo(wxDC& dc) {
    PaintSkin(dc, GetClientSize());

    if (!textFont_) {
        SetFont("Arial", 10, false, false);
    }
    dc.SetFont(*textFont_);
    // The same pixels on the window as in an off-screen paint, whatever the desktop says.
    UseFixedTextRendering(dc);
    dc.SetBackgroundMode(wxTRANSPARENT);
    for (unsigned slot = 0; slot < kStatusSlotCount; ++slot) {
        // Slots 0 and 1 sit on the light bottom strip, the others on the dark panel.
        dc.SetTextForeground(slot < 2 ? *wxBLACK : *wxWHITE);
        const Rect& r = textRects_[slot];
        if (statusTexts_[slot].empty() || r.right <= r.left || r.bottom <= r.top) {
            continue;
        }
        wxDCClipper clip(dc, ToWxRect(r));
        dc.DrawText(SingleLine(statusTexts_[slot]), r.left, r.top);
    }

    const Bitmap* rank = pictures_ != nullptr ? pictures_->RankImage() : nullptr;
    if (rank != nullptr && !rank->Empty()) {
        const Bitmap source = rank->Crop(Rect{0, 0, kRankSourceWidth - 1, kRankSourceHeight - 1});
        const wxImage scaled =
            ToWxImage(source).Scale(kRankSourceWidth, kRankDrawHeight, wxIMAGE_QUALITY_NEAREST);
        dc.DrawBitmap(wxBitmap(scaled, 24), kRankLeft, kRankTop, false);
    }
}

}  // namespace vw::ui
