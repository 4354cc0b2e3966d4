#include "ui/text_rendering.h"

#include <wx/graphics.h>

#if defined(__WXGTK3__) && wxUSE_CAIRO
#include <cairo.h>
#endif

namespace vw::ui {

void UseFixedTextRendering(wxDC& dc) {
#if defined(__WXGTK3__) && wxUSE_CAIRO
    // Every wxDC of wxGTK 3 draws through a cairo context; the text layouts made for it take
    // the context's font options over the surface's.
    wxGraphicsContext* gc = dc.GetGraphicsContext();
    if (gc == nullptr || gc->GetNativeContext() == nullptr) {
        return;
    }
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_FULL);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_ON);
    cairo_set_font_options(static_cast<cairo_t*>(gc->GetNativeContext()), options);
    cairo_font_options_destroy(options);
#else
    (void)dc;
#endif
}

}  // namespace vw::ui
