// The world of the colour-tolerance tests: a screen of the practice table is shown and
// located as usual, then the window's pixels are changed under the located game (a new
// snapshot with the origin kept) so that one element differs from what the reader looks for
// by exactly its tolerance, or by one more, on every channel of every pixel.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "reading_fixture.h"
#include "table/template_catalogue.h"
#include "test_pictures.h"

namespace vw::screen::testing {

class ToleranceTest : public ReadingTest {
  protected:
    // Each channel moved by `by` towards the middle of its range: values up to 127 go up,
    // 128 and above go down. Any move of at most 128 thus stays inside 0..255, so every
    // pixel has room for a tolerance and one more (the reader's tolerances are all below 128).
    static Colour Moved(Colour c, int32_t by) {
        const auto move = [by](int32_t v) { return v < 128 ? v + by : v - by; };
        return MakeColour(move(RedOf(c)), move(GreenOf(c)), move(BlueOf(c)));
    }

    // A fresh reader on the scene, located at the scene's origin.
    void ShowAndLocate(const table::TableView& v) {
        screen = MakeScreen();
        Show(v);
        for (int step = 0; step < 7; ++step)
            if (screen->FindGame() && screen->screenType() == v.screen)
                break;
        ASSERT_EQ(screen->screenType(), v.screen);
        ASSERT_EQ(screen->originX(), Origin().x);
        ASSERT_EQ(screen->originY(), Origin().y);
    }
    // Shows the scene in which the practice table draws the template.
    void ShowAndLocateSceneOf(int32_t id) {
        const table::TemplatePlace* place = table::FindTemplatePlace(id);
        ASSERT_NE(place, nullptr) << "template " << id;
        ShowAndLocate(place->scene);
    }

    // Where the practice table draws the template, in window coordinates (the scene of
    // ShowAndLocateSceneOf shown).
    Rect PlaceOf(int32_t id) const { return AtOrigin(table::FindTemplatePlace(id)->crop); }
    // The centre the template search reports for a template drawn at `place`.
    static Point CentreOf(const Rect& place) {
        return Point{place.left + place.InclusiveWidth() / 2,
                     place.top + place.InclusiveHeight() / 2};
    }

    // The shown window with the template repainted at `place` (its top-left corner), each of
    // its pixels moved by `by`. The template must be drawn there, pixel for pixel.
    Bitmap WithTemplateMoved(int32_t id, const Rect& place, int32_t by) {
        Bitmap out = shown;
        const Bitmap t = templates.Load(id).value();
        int32_t differing = 0;
        for (int32_t y = 0; y < t.Height(); ++y) {
            for (int32_t x = 0; x < t.Width(); ++x) {
                differing += out.At(place.left + x, place.top + y) != t.At(x, y) ? 1 : 0;
                out.Set(place.left + x, place.top + y, Moved(t.At(x, y), by));
            }
        }
        EXPECT_EQ(differing, 0) << "template " << id << " is not drawn at " << place.left << ","
                                << place.top;
        return out;
    }
    // The shown window with every pixel of the region (window coordinates) that lies within
    // `tolerance` of `colour` repainted as that colour moved by `by`: the pixels a colour
    // check or a text read takes for that colour now sit exactly `by` away from it.
    Bitmap WithColourMoved(Bitmap picture, const Rect& region, Colour colour, int32_t tolerance,
                           int32_t by) const {
        for (int32_t y = region.top; y <= region.bottom; ++y)
            for (int32_t x = region.left; x <= region.right; ++x)
                if (vw::testing::Near(picture.At(x, y), colour, tolerance))
                    picture.Set(x, y, Moved(colour, by));
        return picture;
    }

    // The window shows `picture` from now on.
    void ShowPicture(const Bitmap& picture) {
        world.desktop.SetContent(window, std::make_shared<platform::sim::PictureSource>(picture));
    }
    // The reader sees `picture` from now on, with the game's location kept.
    void Snap(const Bitmap& picture) {
        ShowPicture(picture);
        screen->matcher().TakeWindowSnapshot(window);
    }
};

}  // namespace vw::screen::testing
