/*
 * Holds the shared groundwork for rendering artwork with cairo and FreeType. Drawing goes through
 * a context onto a surface, and the finished surface is copied into a Sprite, Mask or Bitmap that
 * no longer depends on cairo. LoadFont ties a FreeType face to the life of its cairo face, and
 * UseFont has to select it on a context before text is measured or drawn there. RenderFace
 * combines these steps to turn each character into a mask with its position.
 */
#include "table/art/cairo_pieces.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>
#include <cstring>
#include <mutex>

namespace vw::table::art {
namespace {

constexpr double kPi = 3.14159265358979323846;

// One FreeType library for the process; faces are made from it while a look is loaded.
FT_Library Library() {
    static FT_Library library = nullptr;
    static std::once_flag once;
    // Runs once even with several threads. A failed start is not retried: the pointer stays null
    // and each later LoadFont fails.
    std::call_once(once, [] {
        if (FT_Init_FreeType(&library) != 0)
            library = nullptr;
    });
    return library;
}

// The cairo face owns the FreeType face and frees it with itself.
const cairo_user_data_key_t kFaceKey{};

void FreeFace(void* face) {
    FT_Done_Face(static_cast<FT_Face>(face));
}

}  // namespace

Surface NewSurface(int32_t width, int32_t height, cairo_format_t format) {
    // A width or height below 1 becomes 1, so the surface can be larger than asked for.
    return Surface(cairo_image_surface_create(format, std::max(width, 1), std::max(height, 1)));
}

Context NewContext(const Surface& s) {
    Context cr(cairo_create(s.get()));
    cairo_set_antialias(cr.get(), CAIRO_ANTIALIAS_GRAY);
    return cr;
}

Sprite ToSprite(const Surface& s) {
    // Cairo may hold back drawing, so it has to be flushed before the pixels are read directly.
    cairo_surface_flush(s.get());
    Sprite out;
    out.width = cairo_image_surface_get_width(s.get());
    out.height = cairo_image_surface_get_height(s.get());
    const int stride = cairo_image_surface_get_stride(s.get());
    const unsigned char* data = cairo_image_surface_get_data(s.get());
    out.pixels.resize(static_cast<size_t>(out.width) * static_cast<size_t>(out.height));
    // Each pixel keeps cairo's form, a 32-bit ARGB word with the colours already multiplied by
    // alpha.
    for (int32_t y = 0; y < out.height; ++y)
        std::memcpy(&out.pixels[static_cast<size_t>(y) * static_cast<size_t>(out.width)],
                    data + static_cast<ptrdiff_t>(y) * stride, static_cast<size_t>(out.width) * 4);
    return out;
}

Mask ToMask(const Surface& s) {
    cairo_surface_flush(s.get());
    Mask out;
    out.width = cairo_image_surface_get_width(s.get());
    out.height = cairo_image_surface_get_height(s.get());
    const int stride = cairo_image_surface_get_stride(s.get());
    const unsigned char* data = cairo_image_surface_get_data(s.get());
    out.coverage.resize(static_cast<size_t>(out.width) * static_cast<size_t>(out.height));
    // Rows are copied singly because cairo pads them: an A8 row 5 pixels wide takes 8 bytes, while
    // the mask's rows are packed.
    for (int32_t y = 0; y < out.height; ++y)
        std::memcpy(&out.coverage[static_cast<size_t>(y) * static_cast<size_t>(out.width)],
                    data + static_cast<ptrdiff_t>(y) * stride, static_cast<size_t>(out.width));
    return out;
}

Bitmap ToBitmap(const Surface& s, Colour background) {
    const Sprite sprite = ToSprite(s);
    Bitmap out(sprite.width, sprite.height, background);
    DrawSprite(out, 0, 0, sprite);
    return out;
}

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // Keeps the corners from overlapping: a 40 by 10 rectangle with radius 8 gets radius 5.
    r = std::min({r, w / 2, h / 2});
    // Without a new sub-path, a line would run from any earlier current point to the first arc.
    cairo_new_sub_path(cr);
    // The arcs go clockwise from the top right corner, and cairo adds the straight edges between
    // them.
    cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
    cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
    cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
    cairo_close_path(cr);
}

void SetColour(cairo_t* cr, Colour c, double alpha) {
    cairo_set_source_rgba(cr, RedOf(c) / 255.0, GreenOf(c) / 255.0, BlueOf(c) / 255.0, alpha);
}

Font LoadFont(const std::string& file, std::string* error) {
    FT_Library library = Library();
    FT_Face face = nullptr;
    if (library == nullptr || FT_New_Face(library, file.c_str(), 0, &face) != 0) {
        *error = "cannot read the font " + file + ": not a font file FreeType knows";
        return nullptr;
    }
    // Index 0 means the font lacks the character; 'A' and '0' are tested on behalf of all letters
    // and digits.
    if (!FT_IS_SCALABLE(face) || FT_Get_Char_Index(face, 'A') == 0 ||
        FT_Get_Char_Index(face, '0') == 0) {
        FT_Done_Face(face);
        *error = "the font " + file + " is not a scalable font with letters and digits";
        return nullptr;
    }
    Font font(cairo_ft_font_face_create_for_ft_face(face, FT_LOAD_NO_HINTING));
    // Once attached, the FreeType face is freed when cairo drops the last reference to its own
    // face, which may be after the Font handle is gone.
    if (cairo_font_face_set_user_data(font.get(), &kFaceKey, face, FreeFace) !=
        CAIRO_STATUS_SUCCESS) {
        FT_Done_Face(face);
        *error = "cannot use the font " + file;
        return nullptr;
    }
    return font;
}

void UseFont(cairo_t* cr, cairo_font_face_t* font, double capHeight) {
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_subpixel_order(options, CAIRO_SUBPIXEL_ORDER_DEFAULT);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
    cairo_set_font_face(cr, font);
    // The capitals' height at size 100 gives the size for the height asked for.
    cairo_set_font_size(cr, 100);
    cairo_text_extents_t h;
    cairo_text_extents(cr, "H", &h);
    // An H 70 high at size 100 gives 0.7, so capitals of 21 need size 30. The fixed ratio serves
    // when H has next to no height, and avoids dividing by zero.
    const double ratio = h.height > 1 ? h.height / 100 : 0.72;
    cairo_set_font_size(cr, capHeight / ratio);
}

TextFace RenderFace(cairo_font_face_t* font, int32_t capHeight) {
    TextFace face;
    face.capHeight = capHeight;
    // Measuring needs a context but no room to draw, so one pixel is enough.
    Surface probe = NewSurface(1, 1, CAIRO_FORMAT_A8);
    Context measure = NewContext(probe);
    UseFont(measure.get(), font, capHeight);
    for (size_t i = 0; i < face.glyphs.size(); ++i) {
        // Glyph 0 is the space and glyph 94 is '~'.
        const char text[2] = {static_cast<char>(32 + i), 0};
        cairo_text_extents_t e;
        cairo_text_extents(measure.get(), text, &e);
        TextFace::Glyph& g = face.glyphs[i];
        g.advance = static_cast<int32_t>(std::lround(e.x_advance));
        // Rounding outwards plus a spare pixel leaves room for soft edges. A bearing of 0.4 and a
        // width of 5.2 give left -1 and w 9, so columns -1 to 7 hold ink from 0.4 to 5.6.
        g.left = static_cast<int32_t>(std::floor(e.x_bearing)) - 1;
        g.top = static_cast<int32_t>(std::floor(e.y_bearing)) - 1;
        const int32_t w = static_cast<int32_t>(std::ceil(e.width)) + 3;
        const int32_t h = static_cast<int32_t>(std::ceil(e.height)) + 3;
        Surface s = NewSurface(w, h, CAIRO_FORMAT_A8);
        Context cr = NewContext(s);
        UseFont(cr.get(), font, capHeight);
        // Places the pen so that the mask's corner lies at (left, top) from it: a top of -15 puts
        // the baseline 15 rows down.
        cairo_move_to(cr.get(), -g.left, -g.top);
        cairo_show_text(cr.get(), text);
        g.mask = ToMask(s);
    }
    return face;
}

}  // namespace vw::table::art
