/*
 * Paints a ZorbyDisplay over the real skin and compares single pixels with expected colours, so
 * each test is a statement about coordinates inside the display. The fixture holds the model,
 * settings and pictures, which the tests change after the display is built and before it paints.
 * All tests but the last render off screen through Paint; the last one reads the real screen.
 * Paints change the display's state: the marker tests depend on how many came before, so an extra
 * Paint call would change their result.
 */
#include "ui/zorby_display.h"

#include <gtest/gtest.h>
#include <wx/frame.h>

#include <optional>
#include <string>

#include "tests/ui/ui_test_support.h"
#include "ui/resource_bitmaps.h"

namespace vw::ui {

using engine::GameModel;
using engine::kSignatureLength;
using engine::kTargetMove;

namespace {

using testing::FakePictures;
using testing::PixelAt;
using testing::Render;

constexpr Colour kWhite = 0xFFFFFF;
// Both edges belong to a Rect, so the width is 863 - 100 + 1 = 764 and the height 618 - 200 + 1 =
// 419, the size of the hint pictures below.
constexpr Rect kWideRegion{100, 200, 863, 618};  // 764 x 419

// The positions are not range checked here, so each must lie below kSignatureLength.
std::string SignatureWith(std::initializer_list<int> positions) {
    std::string text(kSignatureLength, '.');
    for (int p : positions)
        text[static_cast<size_t>(p)] = 'X';
    return text;
}

// The hint display over the real skin and marker, in a frame, painted off screen.
class ZorbyDisplayTest : public ::testing::Test {
  protected:
    void SetUp() override {
        frame_ = new wxFrame(nullptr, wxID_ANY, "display test");
        frame_->SetClientSize(kSkinWidth, kSkinHeight);
        display_ =
            new ZorbyDisplay(frame_, kHintDisplayId, wxPoint(kHintDisplayLeft, kHintDisplayTop),
                             wxSize(kHintDisplayWidth, kHintDisplayHeight), ResourceBitmaps(),
                             model_, settings_, pictures_);
    }
    void TearDown() override {
        // Destroy only queues a top-level window for deletion. The short pump lets the frame and
        // its child display go while the model, settings and pictures handed to the display still
        // exist.
        frame_->Destroy();
        testing::Pump(std::chrono::milliseconds(20));
    }

    wxImage Paint() {
        return Render(display_->GetClientSize(), [this](wxDC& dc) { display_->PaintTo(dc); });
    }
    // The skin's pixel under display point (x, y).
    Colour Skin(int x, int y) const { return skin_.At(x + kHintDisplayLeft, y + kHintDisplayTop); }
    // Whether the marker icon is drawn with its top-left corner at (x, y): red at its centre,
    // and its white corner transparent, showing `under` (by default the skin).
    bool MarkerAt(const wxImage& image, int x, int y, std::optional<Colour> under = {}) const {
        // The corner test alone would also pass with no marker drawn, so the red centre is what
        // proves its presence.
        const Colour centre = PixelAt(image, x + 11, y + 8);
        return RedOf(centre) > 180 && GreenOf(centre) < 60 &&
               PixelAt(image, x, y) == under.value_or(Skin(x, y));
    }

    GameModel model_;
    settings::Settings settings_;
    FakePictures pictures_;
    const Bitmap skin_ = ResourceBitmap(kSkinBitmapId);
    wxFrame* frame_ = nullptr;
    ZorbyDisplay* display_ = nullptr;
};

TEST_F(ZorbyDisplayTest, EmptySignatureShowsOnlyTheSkin) {
    ASSERT_FALSE(skin_.Empty());
    display_->ShowMoves({13});
    const wxImage image = Paint();
    for (int y = 0; y < kHintDisplayHeight; y += 7) {
        for (int x = 0; x < kHintDisplayWidth; x += 5) {
            ASSERT_EQ(PixelAt(image, x, y), Skin(x, y)) << x << "," << y;
        }
    }
    // The marker waits for a paint with a signature.
    display_->SetSignature(SignatureWith({13}));
    EXPECT_TRUE(MarkerAt(Paint(), 48, 49));
}

TEST_F(ZorbyDisplayTest, ButtonSignatureShowsThatButtonsPictureWithWhiteTransparent) {
    const Colour blue = MakeColour(20, 40, 220);
    pictures_.probes[3] = Bitmap(40, 20, blue);
    pictures_.probes[3].FillRect(Rect{0, 0, 9, 9}, kWhite);
    pictures_.probes[13] = Bitmap(40, 20, MakeColour(0, 250, 0));
    pictures_.hint = Bitmap(764, 419, MakeColour(250, 250, 0));
    pictures_.hintRect = kWideRegion;
    // Positions 3 and 13 are both set and a hint picture is present, yet the place checked must
    // show picture 3's blue.
    display_->SetSignature(SignatureWith({3, 13}));

    const wxImage image = Paint();
    EXPECT_EQ(PixelAt(image, 60 + 20, 80 + 10), blue);
    // Picture 3 is 40 x 20 with its corner at (60, 80), so this is its last pixel, and x = 60 + 40
    // below is the first one past it.
    EXPECT_EQ(PixelAt(image, 60 + 39, 80 + 19), blue);
    EXPECT_EQ(PixelAt(image, 60 + 5, 80 + 5), Skin(65, 85)) << "white is transparent";
    EXPECT_EQ(PixelAt(image, 60 + 40, 80 + 10), Skin(100, 90));
    EXPECT_EQ(PixelAt(image, 10, 20), Skin(10, 20)) << "the hand picture is not drawn";
}

TEST_F(ZorbyDisplayTest, HandScreenShowsTheMainRegionScaledSmoothly) {
    // Left part: columns alternating black and blue; right part: solid red; a white corner.
    Bitmap region(764, 419, MakeColour(230, 0, 0));
    // The stripes fill source columns 0 to 381, which shrink to about 105 display columns (382 *
    // 210 / 764).
    for (int32_t x = 0; x < 382; x += 2) {
        region.FillRect(Rect{x, 0, x, 418}, MakeColour(0, 0, 200));
        region.FillRect(Rect{x + 1, 0, x + 1, 418}, 0);
    }
    region.FillRect(Rect{0, 0, 99, 99}, kWhite);
    pictures_.hint = region;
    pictures_.hintRect = kWideRegion;
    display_->SetSignature(SignatureWith({18, 19}));

    const wxImage image = Paint();
    // 764 x 419 is drawn 210 x 160 at (1, 6).
    EXPECT_EQ(PixelAt(image, 1 + 200, 6 + 80), MakeColour(230, 0, 0));
    // The last drawn pixel; the next three checks lie just outside the right, bottom and left
    // edges and must show the skin.
    EXPECT_EQ(PixelAt(image, 1 + 209, 6 + 159), MakeColour(230, 0, 0));
    EXPECT_EQ(PixelAt(image, 1 + 210, 6 + 80), Skin(211, 86));
    EXPECT_EQ(PixelAt(image, 100, 6 + 160), Skin(100, 166));
    EXPECT_EQ(PixelAt(image, 0, 50), Skin(0, 50));
    EXPECT_EQ(PixelAt(image, 1 + 10, 6 + 10), Skin(11, 16)) << "white is transparent";
    // A smooth filter blends the one-pixel columns instead of picking one of them.
    for (int x = 1 + 40; x < 1 + 90; ++x) {
        // Picking a single source column would give a blue of 0 or 200, while blending gives about
        // 100. Display columns 41 to 90 come from source columns of about 145 to 324, clear of
        // both the white corner and the red half.
        const int blue = image.GetBlue(x, 6 + 100);
        EXPECT_GT(blue, 40) << x;
        EXPECT_LT(blue, 160) << x;
    }
}

TEST_F(ZorbyDisplayTest, TargetMarkerBlinksInTheOddPaints) {
    pictures_.hint = Bitmap(764, 419, MakeColour(0, 120, 0));
    pictures_.hintRect = kWideRegion;
    // The target lies (382, 209) inside the region. Scaled by 210/764 and 160/419 and moved by (1,
    // 6), it lands near (106, 85), about 12 pixels right of and below the marker corner (94, 73)
    // expected below.
    model_.decisionTarget.Store(Point{100 + 382, 200 + 209});
    settings_.AlwaysHint = true;
    display_->SetSignature(SignatureWith({18, 19}));
    display_->ShowMoves({kTargetMove});
    for (int paint = 1; paint <= 9; ++paint) {
        const wxImage image = Paint();
        // Paints 1, 3, 5 and 7 show the marker. Paint 9 is odd too but must not, which proves that
        // the blinking ends.
        const bool drawn = paint <= 7 && paint % 2 == 1;
        EXPECT_EQ(MarkerAt(image, 94, 73, MakeColour(0, 120, 0)), drawn) << "paint " << paint;
        if (!drawn) {
            EXPECT_EQ(PixelAt(image, 94 + 11, 73 + 8), MakeColour(0, 120, 0));
        }
    }
}

TEST_F(ZorbyDisplayTest, WithoutAlwaysHintTheMarkerShowsOnce) {
    settings_.AlwaysHint = false;
    display_->SetSignature(SignatureWith({13}));
    display_->ShowMoves({13});
    EXPECT_TRUE(MarkerAt(Paint(), 48, 49));
    EXPECT_FALSE(MarkerAt(Paint(), 48, 49));
}

TEST_F(ZorbyDisplayTest, PaintsOnScreenOverTheSkin) {
    const Colour blue = MakeColour(20, 40, 220);
    pictures_.probes[0] = Bitmap(30, 30, blue);
    display_->SetSignature(SignatureWith({0}));
    frame_->Show();
    ASSERT_TRUE(testing::PumpUntil([this] { return display_->IsShownOnScreen(); }));
    // Being shown does not mean being painted yet, so the event loop gets time to bring the
    // picture to the screen before it is read.
    testing::Pump(std::chrono::milliseconds(300));
    const wxImage screen = testing::CaptureClientArea(*display_);
    EXPECT_EQ(PixelAt(screen, 60 + 15, 60 + 15), blue);
    EXPECT_EQ(PixelAt(screen, 5, 5), Skin(5, 5));
}

}  // namespace
}  // namespace vw::ui
