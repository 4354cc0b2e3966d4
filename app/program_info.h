// The program's name and version as the user sees them, and the web addresses it opens. Every
// address the program opens is here, so that pointing the program elsewhere is one change.
#pragma once

#include "core/version.h"

namespace vw::app {

// The title of the main window and the first line of the About box.
inline constexpr const char* kProgramTitle =
    "Velloway " VELLOWAY_VERSION_MAJOR_MINOR " - Pogo version";
inline constexpr const char* kProgramVersion = VELLOWAY_VERSION;
// The tip of the tray icon.
inline constexpr const char* kTrayTip = "Velloway";

// The game's page, opened by the Rooms menu.
inline constexpr const char* kGamePageUrl = "https://www.pogo.com/games/payday-poker";
// The maker's pages: the home page (Help > Website and the About box's link), the page for
// feature requests, and the contact-support page with its e-mail address (the About box).
inline constexpr const char* kWebsiteUrl = "https://www.velloway.example/";
inline constexpr const char* kFeatureRequestUrl = "https://www.velloway.example/feature-request";
inline constexpr const char* kContactSupportUrl = "https://www.velloway.example/support";
inline constexpr const char* kSupportEmail = "support@velloway.example";

}  // namespace vw::app
