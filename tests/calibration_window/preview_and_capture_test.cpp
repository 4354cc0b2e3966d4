// The shown shot's scale, which window is captured as the game's and the capture itself, and
// the schematic of each shot kind.
#include <gtest/gtest.h>

#include <memory>

#include "app/calibration/game_window_capture.h"
#include "app/calibration/kind_schematic.h"
#include "app/calibration/preview_scale.h"
#include "calibration/game_geometry.h"
#include "desktop/template_source.h"
#include "platform/sim/picture_source.h"
#include "platform/sim/sim_desktop.h"
#include "resources/resources.h"

namespace vw::app {
namespace {

TEST(PreviewScaleTest, FitsTheBoxKeepingProportionsAndNeverEnlarges) {
    struct Case {
        int32_t shotW, shotH, boxW, boxH, shownW, shownH;
    };
    const Case cases[] = {
        {1280, 1024, 640, 480, 600, 480},  // limited by the height
        {1600, 600, 640, 480, 640, 240},   // limited by the width
        {400, 300, 640, 480, 400, 300},    // smaller than the box: as it is
        {1281, 1, 640, 480, 640, 1},       // never below one pixel
    };
    for (const Case& c : cases) {
        const PreviewScale s(c.shotW, c.shotH, c.boxW, c.boxH);
        EXPECT_EQ(s.ShownWidth(), c.shownW) << c.shotW << "x" << c.shotH;
        EXPECT_EQ(s.ShownHeight(), c.shownH) << c.shotW << "x" << c.shotH;
    }
}

TEST(PreviewScaleTest, AClickFindsTheShotPixelItShows) {
    const PreviewScale s(1280, 1024, 640, 480);  // 0.46875
    // Every shot pixel maps onto a shown pixel that maps back within one shown pixel's span.
    for (const Point p :
         {Point{0, 0}, Point{150, 100}, Point{151, 101}, Point{1279, 1023}, Point{640, 512}}) {
        const Point back = s.ToShot(s.ToShown(p));
        EXPECT_LE(std::abs(back.x - p.x), 2) << p.x;
        EXPECT_LE(std::abs(back.y - p.y), 2) << p.y;
    }
    EXPECT_EQ(s.ToShot({0, 0}), (Point{1, 1}));  // the centre of the first shown pixel
    EXPECT_EQ(s.ToShot({599, 479}), (Point{1278, 1022}));
    EXPECT_EQ(s.ToShot({5000, 5000}), (Point{1279, 1023}));  // clamped to the shot
    EXPECT_EQ(PreviewScale().ToShot({1, 1}), kNoPoint);
}

struct CaptureDesktop {
    platform::sim::SimDesktop desktop;
    WindowId Add(const std::string& title, Rect rect, Colour colour) {
        return desktop.AddWindow({.title = title,
                                  .className = "Navigator",
                                  .rect = rect,
                                  .content = std::make_shared<platform::sim::PictureSource>(
                                      platform::sim::PictureSource::Solid(colour))});
    }
};

TEST(GameWindowCaptureTest, TheScreensWindowUnlessItIsOursElseTheFrontMostOtherCandidate) {
    CaptureDesktop d;
    const WindowId game = d.Add("Game - Browser", {0, 0, 900, 700}, MakeColour(0, 90, 0));
    const WindowId other = d.Add("Other - Browser", {100, 100, 1000, 800}, MakeColour(90, 0, 0));
    const WindowId tiny = d.Add("Tool", {0, 0, 300, 200}, MakeColour(0, 0, 90));
    const WindowId main = d.Add("Velloway", {1000, 0, 1233, 387}, MakeColour(9, 9, 9));
    const WindowId calibration = d.Add("Calibrate Game", {200, 200, 1100, 900}, 0);
    const std::vector<WindowId> own = {main, calibration};

    // The screen reader's choice is taken when it is not ours.
    EXPECT_EQ(ChooseGameWindow(d.desktop, game, own), game);
    // While the calibration window is in front and the game not recognised, the reader may
    // watch the calibration window: the front-most other candidate is taken instead (the
    // small window is no candidate).
    EXPECT_EQ(ChooseGameWindow(d.desktop, calibration, own), other);
    EXPECT_EQ(ChooseGameWindow(d.desktop, kNoWindow, own), other);
    d.desktop.RemoveWindow(other);
    EXPECT_EQ(ChooseGameWindow(d.desktop, kNoWindow, own), game);
    d.desktop.RemoveWindow(game);
    EXPECT_EQ(ChooseGameWindow(d.desktop, kNoWindow, own), kNoWindow);
    EXPECT_EQ(ChooseGameWindow(d.desktop, tiny, own), tiny);  // the reader's word stands
}

TEST(GameWindowCaptureTest, CapturesTheWholeWindowAsTheScreenShowsIt) {
    CaptureDesktop d;
    const WindowId game = d.Add("Game - Browser", {10, 20, 510, 470}, MakeColour(0, 90, 0));
    d.Add("Over it", {400, 300, 900, 800}, MakeColour(90, 0, 0));
    const Bitmap shot = CaptureWindow(d.desktop, game);
    ASSERT_EQ(shot.Width(), 500);
    ASSERT_EQ(shot.Height(), 450);
    EXPECT_EQ(shot.At(0, 0), MakeColour(0, 90, 0));
    EXPECT_EQ(shot.At(389, 279), MakeColour(0, 90, 0));
    EXPECT_EQ(shot.At(390, 280), MakeColour(90, 0, 0));  // what covers it is in the picture
    EXPECT_EQ(shot.At(499, 449), MakeColour(90, 0, 0));
    d.desktop.RemoveWindow(game);
    EXPECT_TRUE(CaptureWindow(d.desktop, game).Empty());
}

TEST(KindSchematicTest, ShowsTheKindsBuiltInTemplatesAtTheirPlacesAndNoOthers) {
    desktop::BytesTemplateSource builtIn([](int32_t id) { return resources::Find(id); });
    for (const calibration::ShotKindInfo& info : calibration::ShotKinds()) {
        SCOPED_TRACE(std::string(info.word));
        const Bitmap picture = KindSchematic(info.kind);
        ASSERT_EQ(picture.Width(), calibration::kGameAreaWidth);
        ASSERT_EQ(picture.Height(), calibration::kGameAreaHeight);
        const Point origin = calibration::OriginInGameArea(info.screen);
        int shown = 0;
        for (const calibration::TemplatePlace& place : calibration::TemplatePlaces()) {
            if (place.kind != info.kind || place.alternative != 0 ||
                place.need == calibration::Need::Refill ||
                place.need == calibration::Need::LowStakes)
                continue;
            const std::optional<Bitmap> t = builtIn.Load(place.id);
            ASSERT_TRUE(t) << place.id;
            const Rect at{origin.x + place.crop.left, origin.y + place.crop.top,
                          origin.x + place.crop.right, origin.y + place.crop.bottom};
            EXPECT_EQ(picture.Crop(at), *t) << "template " << place.id;
            ++shown;
        }
        EXPECT_GT(shown, 0);
    }
}

}  // namespace
}  // namespace vw::app
