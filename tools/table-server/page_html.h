// The web page that shows the practice table: one canvas of the picture's natural size at the
// page's top-left corner, drawn pixel for pixel; it sends the mouse buttons pressed and
// released on it, fetches each new picture as soon as there is one, and reports the zoom the
// browser applies to it.
#pragma once

#include <string>

#include "platform/desktop.h"

namespace vw::table_server {

// The title the page (and so the browser window) carries.
inline constexpr const char* kPageTitle = "Velloway Practice Table - Jacks or Better";

std::string PageHtml(platform::Size picture);

}  // namespace vw::table_server
