// CSkinDialog: the skinned base of the main window. A fixed-size frame whose whole client area
// is one skin bitmap, with six status texts painted at places that follow the window's size,
// the player's rank picture, and the four bitmap buttons whose looks it switches.
//
// The main window derives from it (a frame, so that it can carry a menu bar), lays the
// buttons out and collapses or expands the window; this class paints and keeps the status
// texts. Slots: 0 state text, 1 elapsed auto-play time, 2 spins, 3 wins, 4 coins; slot 5 is
// drawn like the others but nothing fills it. The slots sit on the skin wherever the window's
// frame leaves the client area larger than the skin (SkinStatusTextRects). Show Hint is the
// default button: Enter presses it, as in a dialog.
#pragma once

#include <wx/dc.h>
#include <wx/font.h>
#include <wx/frame.h>

#include <array>
#include <optional>
#include <string>

#include "ui/bitmap_btn.h"
#include "ui/bitmap_lookup.h"
#include "ui/screen_pictures.h"
#include "ui/skin_layout.h"

namespace vw::ui {

// A fixed-size frame: no resize border and no maximise box.
inline constexpr long kSkinFrameStyle = wxDEFAULT_FRAME_STYLE & ~(wxRESIZE_BORDER | wxMAXIMIZE_BOX);

// The rank picture: the top-left 61 x 15 pixels of the picture, drawn 61 x 11 at (150, 210).
inline constexpr int kRankSourceWidth = 61;
inline constexpr int kRankSourceHeight = 15;
inline constexpr int kRankDrawHeight = 11;
inline constexpr int kRankLeft = 150;
inline constexpr int kRankTop = 210;
// How far the skin moves up while the window is collapsed.
inline constexpr int kCollapseHeight = 232;

class CSkinDialog : public wxFrame {
  public:
    // Builds the four buttons with their expanded-window looks, loads the skin bitmap and
    // sets the client area to the skin's size. `pictures` (may be null) gives the rank picture.
    CSkinDialog(wxWindow* parent, wxWindowID id, const wxString& title, int skinBitmapId,
                BitmapLookup bitmaps, const ScreenPictures* pictures, long style = kSkinFrameStyle);

    using wxFrame::SetFont;
    using wxFrame::SetStatusText;

    // Sets a slot's text and, with redraw, repaints just that slot's rectangle. A slot above
    // 5 is refused with false and changes nothing.
    bool SetStatusText(unsigned slot, const std::string& text, bool redraw = true);
    const std::string& StatusText(unsigned slot) const;

    // Auto-play on: the AutoPlay button reads STOP and both hint buttons are disabled. Off:
    // it reads AUTOPLAY, Play Hint is enabled and Show Hint too unless the window is collapsed.
    virtual void UpdatePlayButtons(bool autoPlayOn);
    // The Collapse button reads COLLAPSE while expanded and EXPAND while collapsed.
    virtual void UpdateCollapseButton(bool expanded);

    // The font of the status texts: the face at pointSize points on a 96 dots-per-inch screen.
    void SetFont(const std::string& face, int pointSize, bool bold, bool italic);
    const std::optional<wxFont>& TextFont() const { return textFont_; }

    // Both move the skin and so the status rectangles with it.
    bool IsExpanded() const { return expanded_; }
    void SetExpanded(bool expanded);
    int CollapseHeight() const { return collapseHeight_; }
    void SetCollapseHeight(int height);

    // The status rectangles as set by the last size change (all zero before the first).
    const std::array<Rect, kStatusSlotCount>& TextRects() const { return textRects_; }

    CBitmapBtn& AutoPlayButton() { return *autoPlayButton_; }
    CBitmapBtn& PlayHintButton() { return *playHintButton_; }
    CBitmapBtn& ShowHintButton() { return *showHintButton_; }
    CBitmapBtn& CollapseButton() { return *collapseButton_; }
    // The button Enter presses: Show Hint.
    CBitmapBtn& DefaultButton() { return *showHintButton_; }

    // Repaints the area of the rank picture, after the picture was replaced.
    void RefreshRankPicture();

    // Paints the client area into dc as a paint of the window does.
    void PaintTo(wxDC& dc);

  private:
    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnCharHook(wxKeyEvent& event);
    void ReadLayout();
    void PaintSkin(wxDC& dc, const wxSize& client);

    BitmapLookup lookup_;
    const ScreenPictures* pictures_;
    wxBitmap skinBitmap_;
    wxSize skinSize_;
    CBitmapBtn* autoPlayButton_ = nullptr;
    CBitmapBtn* playHintButton_ = nullptr;
    CBitmapBtn* showHintButton_ = nullptr;
    CBitmapBtn* collapseButton_ = nullptr;
    std::array<std::string, kStatusSlotCount> statusTexts_;
    std::array<Rect, kStatusSlotCount> textRects_{};
    wxSize clientSize_;
    std::optional<wxFont> textFont_;
    bool expanded_ = true;
    int collapseHeight_ = 0;
};

}  // namespace vw::ui
