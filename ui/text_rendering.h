// How the status texts are rasterised. The toolkit takes its font options from the target:
// a window's surface follows the desktop's font settings (on X11 the Xft resources, full
// hinting when none are set), an off-screen bitmap follows fontconfig's defaults. With a
// TrueType face such as Liberation Sans the two differ pixel by pixel, so a text painted into
// a bitmap would not look as it does on the window, and slight hinting leaves no pixel in full
// ink. Fixing the options makes both paints draw the same pixels on every desktop.
#pragma once

#include <wx/dc.h>

namespace vw::ui {

// Sets grey antialiasing, full hinting and hinted metrics for the text `dc` draws from now on.
// A target that is not drawn through cairo keeps its own options.
void UseFixedTextRendering(wxDC& dc);

}  // namespace vw::ui
