// The About box: the program's name and icon, the maker's two links (the support address under
// "Contact", the home page under "Website"), a legal warning and a trademark notice.
#pragma once

#include <wx/dialog.h>
#include <wx/font.h>

#include <functional>
#include <string>

class wxStaticText;

namespace vw::app {

// Control ids of the About box.
inline constexpr int kAboutWebsiteArea = 1062;
inline constexpr int kAboutContactArea = 1063;
inline constexpr int kAboutLegalText = 1000;
inline constexpr int kAboutTrademarkText = 999;

// The link texts and the two notices.
inline constexpr const char* kAboutWebsiteText = "www.velloway.example";
inline constexpr const char* kAboutLegalWarning =
    "Warning: this program is protected by copyright law. Reproducing or distributing it, or "
    "any part of it, without the permission of its maker may result in civil and criminal "
    "penalties.";
inline constexpr const char* kAboutTrademarkNotice =
    "Pogo and Payday Poker are trademarks of their owners. Velloway is not made, endorsed or "
    "supported by them.";

class CAboutDlg : public wxDialog {
  public:
    // Opens a web address in the user's browser.
    using UrlOpener = std::function<bool(const std::string& url)>;

    enum class Link { None, Contact, Website };

    CAboutDlg(wxWindow* parent, UrlOpener openUrl);

    // The link under a point of the box's client area.
    Link LinkAt(const wxPoint& point) const;
    // Opens the page of a link: the contact-support page or the home page.
    void OpenLink(Link link);

  private:
    void OnPaint(wxPaintEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnLeftDown(wxMouseEvent& event);

    UrlOpener openUrl_;
    wxStaticText* contactArea_ = nullptr;
    wxStaticText* websiteArea_ = nullptr;
    wxFont noticeFont_;
};

}  // namespace vw::app
