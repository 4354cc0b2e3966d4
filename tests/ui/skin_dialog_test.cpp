#include "ui/skin_dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/ui/ui_test_support.h"
#include "ui/wx_convert.h"

namespace vw::ui {
namespace {

using testing::FakePictures;
using testing::IdColour;
using testing::PixelAt;
using testing::PumpUntil;
using testing::Render;
using testing::SolidLookup;

constexpr Colour kGrey = MakeColour(128, 128, 128);

// A skin whose every row has its own colour, so a picture shows which row it came from.
Bitmap RowCodedSkin() {
    Bitmap skin(kSkinWidth, kSkinHeight);
    for (int32_t y = 0; y < kSkinHeight; ++y) {
        skin.FillRect(Rect{0, y, kSkinWidth - 1, y},
                      MakeColour(static_cast<uint8_t>(y & 0xFF), static_cast<uint8_t>(y >> 8), 7));
    }
    return skin;
}

class SkinDialogTest : public ::testing::Test {
  protected:
    void Make(Bitmap skin) {
        dialog_ = new CSkinDialog(nullptr, wxID_ANY, "skin test", kSkinBitmapId,
                                  SolidLookup({{kSkinBitmapId, std::move(skin)}}), &pictures_);
        dialog_->SetPosition(wxPoint(40, 40));
    }
    void TearDown() override {
        if (dialog_ != nullptr)
            dialog_->Destroy();
        testing::Pump(std::chrono::milliseconds(20));
    }
    wxImage Paint() {
        return Render(dialog_->GetClientSize(), [this](wxDC& dc) { dialog_->PaintTo(dc); });
    }

    FakePictures pictures_;
    CSkinDialog* dialog_ = nullptr;
};

struct Ink {
    int pixels = 0;
    wxRect box;
};

// The pixels that are not the plain grey skin, and their bounding box.
Ink InkOf(const wxImage& image) {
    Ink ink;
    for (int y = 0; y < image.GetHeight(); ++y) {
        for (int x = 0; x < image.GetWidth(); ++x) {
            if (PixelAt(image, x, y) == kGrey)
                continue;
            ++ink.pixels;
            ink.box = ink.pixels == 1 ? wxRect(x, y, 1, 1) : ink.box.Union(wxRect(x, y, 1, 1));
        }
    }
    return ink;
}

TEST_F(SkinDialogTest, EachSlotIsDrawnInsideItsRectangleInItsColour) {
    Make(Bitmap(kSkinWidth, kSkinHeight, kGrey));
    ASSERT_EQ(dialog_->GetClientSize(), wxSize(kSkinWidth, kSkinHeight));
    // Buttons are children of their own; hide them so the client paint is all there is.
    for (CBitmapBtn* b : {&dialog_->AutoPlayButton(), &dialog_->PlayHintButton(),
                          &dialog_->ShowHintButton(), &dialog_->CollapseButton()}) {
        b->Hide();
    }
    EXPECT_EQ(InkOf(Paint()).pixels, 0) << "no text, no ink";

    const std::string longText = "Coins: 1234567890 1234567890 1234567890";
    for (unsigned slot = 0; slot < kStatusSlotCount; ++slot) {
        for (unsigned other = 0; other < kStatusSlotCount; ++other) {
            ASSERT_TRUE(dialog_->SetStatusText(other, other == slot ? longText : ""));
        }
        const wxImage image = Paint();
        const Ink ink = InkOf(image);
        const wxRect rect = ToWxRect(dialog_->TextRects()[slot]);
        ASSERT_GT(ink.pixels, 20) << "slot " << slot;
        EXPECT_TRUE(rect.Contains(ink.box)) << "slot " << slot;
        // Cut at the right edge, not wrapped: the ink runs to the rectangle's end.
        EXPECT_GE(ink.box.GetRight(), std::min(rect.GetRight(), kSkinWidth - 1) - 8)
            << "slot " << slot;
        // Slots 0 and 1 are black, 2 to 5 white: the darkest or lightest ink is that colour.
        int extreme = slot < 2 ? 255 : 0;
        for (int y = ink.box.GetTop(); y <= ink.box.GetBottom(); ++y) {
            for (int x = ink.box.GetLeft(); x <= ink.box.GetRight(); ++x) {
                const int v = image.GetGreen(x, y);
                extreme = slot < 2 ? std::min(extreme, v) : std::max(extreme, v);
            }
        }
        EXPECT_EQ(extreme, slot < 2 ? 0 : 255) << "slot " << slot;
    }
}

TEST_F(SkinDialogTest, SlotTextsAreCheckedAndKept) {
    Make(Bitmap(kSkinWidth, kSkinHeight, kGrey));
    EXPECT_TRUE(dialog_->SetStatusText(2, "Spins: 0"));
    EXPECT_FALSE(dialog_->SetStatusText(6, "Spins: 9"));
    EXPECT_EQ(dialog_->StatusText(2), "Spins: 0");
    EXPECT_TRUE(dialog_->SetStatusText(2, ""));
    EXPECT_EQ(dialog_->StatusText(2), "");
    // The font of the status texts: 10 points at 96 dots per inch is 13 pixels.
    dialog_->SetFont("Arial", 10, true, false);
    ASSERT_TRUE(dialog_->TextFont().has_value());
    EXPECT_EQ(dialog_->TextFont()->GetPixelSize().GetHeight(), 13);
    EXPECT_EQ(dialog_->TextFont()->GetWeight(), wxFONTWEIGHT_BOLD);
}

TEST_F(SkinDialogTest, CollapsedWindowShowsTheLowerSkinAndMovesTheBottomSlots) {
    Make(RowCodedSkin());
    wxImage image = Paint();
    EXPECT_EQ(PixelAt(image, 3, 0), RowCodedSkin().At(3, 0));

    dialog_->SetCollapseHeight(kCollapseHeight);
    dialog_->SetExpanded(false);
    dialog_->SetClientSize(kSkinWidth, kSkinHeight - kCollapseHeight);
    ASSERT_TRUE(PumpUntil([this] { return dialog_->TextRects()[0].top == 77; }));
    EXPECT_EQ(dialog_->TextRects()[0], (Rect{9, 77, 152, 94}));

    image = Paint();
    ASSERT_EQ(image.GetHeight(), kSkinHeight - kCollapseHeight);
    for (int y : {0, 40, 95}) {
        EXPECT_EQ(PixelAt(image, 3, y), RowCodedSkin().At(3, y + kCollapseHeight)) << y;
    }

    // Expanding again restores the full skin and the slots' places.
    dialog_->SetExpanded(true);
    dialog_->SetClientSize(kSkinWidth, kSkinHeight);
    ASSERT_TRUE(PumpUntil([this] { return dialog_->TextRects()[0].top == 309; }));
    EXPECT_EQ(PixelAt(Paint(), 3, 0), RowCodedSkin().At(3, 0));
}

TEST_F(SkinDialogTest, PlayAndCollapseButtonsSwitchTheirLooks) {
    Make(Bitmap(kSkinWidth, kSkinHeight, kGrey));
    EXPECT_EQ(dialog_->AutoPlayButton().Bitmaps(), kAutoPlaySet);
    EXPECT_EQ(dialog_->CollapseButton().Bitmaps(), kCollapseSet);
    EXPECT_EQ(dialog_->ShowHintButton().Bitmaps(), kShowHintSet);
    EXPECT_EQ(dialog_->PlayHintButton().Bitmaps(), kPlayHintSet);
    EXPECT_EQ(dialog_->AutoPlayButton().GetId(), kAutoPlayButtonId);
    EXPECT_EQ(dialog_->ShowHintButton().GetId(), kShowHintButtonId);

    dialog_->UpdatePlayButtons(true);
    EXPECT_EQ(dialog_->AutoPlayButton().Bitmaps(), kStopSet);
    EXPECT_FALSE(dialog_->ShowHintButton().IsEnabled());
    EXPECT_FALSE(dialog_->PlayHintButton().IsEnabled());
    const wxImage stop = Render(wxSize(kButtonWidth, kButtonHeight),
                                [this](wxDC& dc) { dialog_->AutoPlayButton().PaintTo(dc); });
    EXPECT_EQ(PixelAt(stop, 50, 16), IdColour(kStopSet.normal));
    const wxImage greyed = Render(wxSize(kButtonWidth, kButtonHeight),
                                  [this](wxDC& dc) { dialog_->ShowHintButton().PaintTo(dc); });
    EXPECT_EQ(PixelAt(greyed, 50, 16), IdColour(kShowHintSet.disabled));

    // Collapsed, stopping auto-play leaves Show Hint disabled.
    dialog_->SetExpanded(false);
    dialog_->UpdatePlayButtons(false);
    EXPECT_EQ(dialog_->AutoPlayButton().Bitmaps(), kAutoPlaySet);
    EXPECT_FALSE(dialog_->ShowHintButton().IsEnabled());
    EXPECT_TRUE(dialog_->PlayHintButton().IsEnabled());
    dialog_->SetExpanded(true);
    dialog_->UpdatePlayButtons(false);
    EXPECT_TRUE(dialog_->ShowHintButton().IsEnabled());

    dialog_->UpdateCollapseButton(false);
    EXPECT_EQ(dialog_->CollapseButton().Bitmaps(), kExpandSet);
    dialog_->UpdateCollapseButton(true);
    EXPECT_EQ(dialog_->CollapseButton().Bitmaps(), kCollapseSet);
}

// A client area larger than the skin (a window manager's frame that leaves the window more
// room): the status slots keep their places on the skin, and the skin's last column and row go
// on to the edges, expanded and collapsed.
TEST_F(SkinDialogTest, LargerClientAreaKeepsTheSlotsOnTheSkinAndContinuesItsEdges) {
    const Colour edge = MakeColour(220, 20, 200);
    Bitmap skin = RowCodedSkin();
    skin.FillRect(Rect{kSkinWidth - 1, 0, kSkinWidth - 1, kSkinHeight - 1}, edge);
    Make(skin);

    dialog_->SetClientSize(kSkinWidth + 4, kSkinHeight + 13);
    ASSERT_TRUE(PumpUntil([this] { return dialog_->GetClientSize().GetHeight() == 341; }));
    EXPECT_EQ(dialog_->TextRects(), StatusTextRects(kSkinWidth, kSkinHeight));
    wxImage image = Paint();
    EXPECT_EQ(PixelAt(image, 3, 200), skin.At(3, 200));
    for (int y : {328, 335, 340}) {
        EXPECT_EQ(PixelAt(image, 3, y), skin.At(3, kSkinHeight - 1)) << y;
        EXPECT_EQ(PixelAt(image, 230, y), edge) << y;
    }
    EXPECT_EQ(PixelAt(image, 228, 100), edge);

    dialog_->SetCollapseHeight(kCollapseHeight);
    dialog_->SetExpanded(false);
    dialog_->SetClientSize(kSkinWidth + 4, kSkinHeight + 13 - kCollapseHeight);
    ASSERT_TRUE(PumpUntil([this] { return dialog_->GetClientSize().GetHeight() == 109; }));
    EXPECT_EQ(dialog_->TextRects()[0], (Rect{9, 77, 152, 94}));
    image = Paint();
    EXPECT_EQ(PixelAt(image, 3, 50), skin.At(3, 50 + kCollapseHeight));
    EXPECT_EQ(PixelAt(image, 3, 100), skin.At(3, kSkinHeight - 1));
}

// Show Hint is the default button: Enter presses it as a click would, while it is enabled.
TEST_F(SkinDialogTest, EnterPressesShowHintWhileItIsEnabled) {
    Make(Bitmap(kSkinWidth, kSkinHeight, kGrey));
    std::vector<int> pressed;
    dialog_->Bind(wxEVT_BUTTON, [&](wxCommandEvent& event) { pressed.push_back(event.GetId()); });
    auto* other = new wxFrame(dialog_, wxID_ANY, "another window of the program");

    struct Case {
        const char* what;
        int key;
        bool control, alt, shift;
        bool disabled;
        wxWindow* from;  // where the key was typed; null: the skinned window's AutoPlay button
        bool presses;
    };
    const Case cases[] = {
        {"Enter", WXK_RETURN, false, false, false, false, nullptr, true},
        {"keypad Enter", WXK_NUMPAD_ENTER, false, false, false, false, nullptr, true},
        {"Shift+Enter", WXK_RETURN, false, false, true, false, nullptr, true},
        {"Ctrl+Enter", WXK_RETURN, true, false, false, false, nullptr, false},
        {"Alt+Enter", WXK_RETURN, false, true, false, false, nullptr, false},
        {"space", WXK_SPACE, false, false, false, false, nullptr, false},
        {"Enter while disabled", WXK_RETURN, false, false, false, true, nullptr, false},
        {"Enter in another window", WXK_RETURN, false, false, false, false, other, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pressed.clear();
        dialog_->UpdatePlayButtons(c.disabled);  // auto-play on disables Show Hint
        wxKeyEvent key(wxEVT_CHAR_HOOK);
        key.m_keyCode = c.key;
        key.SetControlDown(c.control);
        key.SetAltDown(c.alt);
        key.SetShiftDown(c.shift);
        key.SetEventObject(c.from != nullptr ? c.from : &dialog_->AutoPlayButton());
        dialog_->ProcessWindowEvent(key);
        EXPECT_EQ(pressed, c.presses ? std::vector<int>{kShowHintButtonId} : std::vector<int>{});
        EXPECT_EQ(key.GetSkipped(), !c.presses) << "a key it does not use goes on";
    }
}

TEST_F(SkinDialogTest, RankPictureIsItsTopLeftPartSquashedToElevenRows) {
    const Colour face = MakeColour(10, 200, 30);
    const Colour edge = MakeColour(220, 20, 200);
    pictures_.rank = Bitmap(120, 40, edge);
    pictures_.rank.FillRect(Rect{0, 0, 60, 14}, face);  // the part that is drawn
    Make(Bitmap(kSkinWidth, kSkinHeight, kGrey));
    const wxImage image = Paint();
    for (int y = kRankTop; y < kRankTop + kRankDrawHeight; ++y) {
        for (int x = kRankLeft; x < kRankLeft + kRankSourceWidth; ++x) {
            ASSERT_EQ(PixelAt(image, x, y), face) << x << "," << y;
        }
    }
    EXPECT_EQ(PixelAt(image, kRankLeft - 1, kRankTop), kGrey);
    EXPECT_EQ(PixelAt(image, kRankLeft + kRankSourceWidth, kRankTop), kGrey);
    EXPECT_EQ(PixelAt(image, kRankLeft, kRankTop + kRankDrawHeight), kGrey);
}

TEST_F(SkinDialogTest, WindowOnScreenShowsItsPaint) {
    Make(RowCodedSkin());
    dialog_->SetStatusText(0, "Searching");
    dialog_->Show();
    ASSERT_TRUE(PumpUntil([this] { return dialog_->IsShownOnScreen(); }));
    dialog_->Raise();
    testing::Pump(std::chrono::milliseconds(300));
    const wxImage screen = testing::CaptureClientArea(*dialog_);
    const Bitmap skin = RowCodedSkin();
    EXPECT_EQ(PixelAt(screen, 3, 2), skin.At(3, 2));
    EXPECT_EQ(PixelAt(screen, 3, 150), skin.At(3, 150));
    // The buttons paint their normal looks over the skin.
    EXPECT_EQ(PixelAt(screen, 7 + 50, 234 + 16), IdColour(kShowHintSet.normal));
    EXPECT_EQ(PixelAt(screen, 115 + 50, 269 + 16), IdColour(kCollapseSet.normal));
    // Slot 0's text is on screen: dark ink inside its rectangle (the skin's red there is 53
    // and more).
    int black = 0;
    for (int y = 309; y < 326; ++y) {
        for (int x = 9; x < 152; ++x) {
            black += screen.GetRed(x, y) < 20 ? 1 : 0;
        }
    }
    EXPECT_GT(black, 10);
    // Pixel for pixel what an off-screen paint draws, antialiased edges and all: the window's
    // surface and a bitmap rasterise the text with the same font options.
    const wxImage painted = Paint();
    int differing = 0;
    for (int y = 309; y < 326; ++y) {
        for (int x = 9; x < 152; ++x) {
            differing += PixelAt(screen, x, y) != PixelAt(painted, x, y) ? 1 : 0;
        }
    }
    EXPECT_EQ(differing, 0) << "with " << dialog_->TextFont()->GetFaceName();
}

}  // namespace
}  // namespace vw::ui
