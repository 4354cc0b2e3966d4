/*
 * Drives a real CBitmapBtn in a shown frame and checks what it paints and when its click reaches
 * the parent. Synthetic mouse events go straight to the button, which is then painted off-screen,
 * and the centre pixel tells by its colour which bitmap id was used. The button keeps its state
 * between events, so the order of the calls in a test matters. One test moves the real pointer
 * instead and waits for the look to follow.
 */
#include "ui/bitmap_btn.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/uiaction.h>

#include "tests/ui/ui_test_support.h"

namespace vw::ui {
namespace {

using testing::IdColour;
using testing::PixelAt;
using testing::PumpUntil;
using testing::Render;
using testing::SolidLookup;

constexpr ButtonBitmapSet kSet = kShowHintSet;

class BitmapBtnTest : public ::testing::Test {
  protected:
    void SetUp() override {
        frame_ = new wxFrame(nullptr, wxID_ANY, "button test", wxPoint(60, 60), wxDefaultSize);
        frame_->SetClientSize(240, 120);
        button_ = new CBitmapBtn(frame_, kShowHintButtonId, "Show Hint", wxPoint(20, 30),
                                 wxSize(kButtonWidth, kButtonHeight), SolidLookup());
        button_->LoadBitmaps(kSet);
        // Bound to the frame, not the button: a button event travels up to the parent, so this
        // counts a click only if the handlers on the button itself let it pass.
        frame_->Bind(wxEVT_BUTTON, [this](wxCommandEvent& e) {
            if (e.GetId() == kShowHintButtonId)
                ++clicks_;
        });
        frame_->Show();
        PumpUntil([this] { return frame_->IsShownOnScreen(); });
        // Sets the active flag by hand rather than waiting for the window manager to give this
        // window the focus; pointer moves in an inactive window do not light a button.
        wxTheApp->SetActive(true, frame_);
    }
    void TearDown() override {
        frame_->Destroy();
        // Destroy only queues a top-level window for deletion. Running the event loop briefly lets
        // that happen before the next test makes its own frame.
        testing::Pump(std::chrono::milliseconds(20));
    }

    // Positions are relative to the button, so negative ones lie outside it. leftDown is the state
    // of the left button during the event. The handlers run before this returns, so the tests can
    // check the look at once.
    void Send(wxEventType type, wxPoint at, bool leftDown) {
        wxMouseEvent event(type);
        event.SetPosition(at);
        event.m_leftDown = leftDown;
        event.SetEventObject(button_);
        button_->ProcessWindowEvent(event);
    }
    void Enter() { Send(wxEVT_ENTER_WINDOW, wxPoint(10, 10), false); }
    void Leave() { Send(wxEVT_LEAVE_WINDOW, wxPoint(-5, -5), false); }
    void Press() { Send(wxEVT_LEFT_DOWN, wxPoint(10, 10), true); }
    void Release(wxPoint at = wxPoint(10, 10)) { Send(wxEVT_LEFT_UP, at, false); }

    // The colour the button paints now.
    Colour Painted() {
        // Paints into an image of its own, so the result does not depend on a pending repaint or
        // on other windows covering the frame.
        const wxImage image =
            Render(wxSize(kButtonWidth, kButtonHeight), [this](wxDC& dc) { button_->PaintTo(dc); });
        return PixelAt(image, kButtonWidth / 2, kButtonHeight / 2);
    }

    wxFrame* frame_ = nullptr;
    CBitmapBtn* button_ = nullptr;
    int clicks_ = 0;
};

TEST_F(BitmapBtnTest, EachLookPaintsItsBitmap) {
    EXPECT_EQ(Painted(), IdColour(kSet.normal));
    Enter();
    EXPECT_EQ(Painted(), IdColour(kSet.lit));
    Press();
    EXPECT_EQ(Painted(), IdColour(kSet.pressed));
    // The Leave right after a click is not heard, so a second Enter and Leave are needed to bring
    // the normal look back.
    Release();
    Leave();
    Enter();
    Leave();
    EXPECT_EQ(Painted(), IdColour(kSet.normal));
    button_->Disable();
    EXPECT_EQ(Painted(), IdColour(kSet.disabled));
    button_->Enable();
    EXPECT_EQ(Painted(), IdColour(kSet.normal));
}

TEST_F(BitmapBtnTest, ClickedButtonStaysLitWhenItsClickDisablesIt) {
    // Like Play Hint: its own click disables it.
    button_->Bind(wxEVT_BUTTON, [this](wxCommandEvent& e) {
        button_->Disable();
        // Lets the event go on to the frame, whose handler counts it; without this clicks_ would
        // stay 0.
        e.Skip();
    });
    Enter();
    Press();
    Release();
    EXPECT_EQ(clicks_, 1);
    EXPECT_FALSE(button_->IsEnabled());
    // The look stays lit although the button is disabled, because lit outranks disabled and this
    // Leave changes nothing after the click.
    Leave();
    EXPECT_EQ(Painted(), IdColour(kSet.lit));

    // Losing the focus puts the lit look out.
    wxFocusEvent lost(wxEVT_KILL_FOCUS, button_->GetId());
    button_->ProcessWindowEvent(lost);
    EXPECT_EQ(Painted(), IdColour(kSet.disabled));
}

TEST_F(BitmapBtnTest, ReleaseOutsideIsNoClick) {
    Enter();
    Press();
    // The left button is still held 20 pixels left of the edge: the pressed look goes out, and the
    // release there sends no event.
    Send(wxEVT_MOTION, wxPoint(-20, 10), true);
    EXPECT_EQ(Painted(), IdColour(kSet.normal));
    Release(wxPoint(-20, 10));
    EXPECT_EQ(clicks_, 0);
}

TEST_F(BitmapBtnTest, DragFromElsewhereDoesNotLightIt) {
    // The left button is already down on entry, so the press began elsewhere, and moving on inside
    // the button does not light it either.
    Send(wxEVT_ENTER_WINDOW, wxPoint(10, 10), true);
    Send(wxEVT_MOTION, wxPoint(12, 10), true);
    EXPECT_EQ(Painted(), IdColour(kSet.normal));
}

TEST_F(BitmapBtnTest, NewBitmapSetPutsTheLitLookOut) {
    Enter();
    ASSERT_EQ(Painted(), IdColour(kSet.lit));
    // The pointer has not left, yet the look falls back to normal, now taken from the new set.
    button_->LoadBitmaps(kPlayHintSet);
    EXPECT_EQ(Painted(), IdColour(kPlayHintSet.normal));
}

TEST_F(BitmapBtnTest, ShowsTheHandCursorAndIsNoTabStop) {
    EXPECT_TRUE(button_->GetCursor().IsOk());
    EXPECT_FALSE(button_->AcceptsFocusFromKeyboard());
}

// The real pointer, through the X server: over the button it lights, a click reaches the
// parent, and off the button it goes dark.
TEST_F(BitmapBtnTest, RealPointerLightsAndClicksTheButton) {
    frame_->Raise();
    // Fatal, since the button would not light in an inactive application and the later waits would
    // fail for the wrong reason.
    ASSERT_TRUE(PumpUntil([] { return wxTheApp->IsActive(); }, std::chrono::seconds(30)))
        << "the test window did not become active";
    wxUIActionSimulator pointer;
    const wxPoint centre = button_->ClientToScreen(wxPoint(kButtonWidth / 2, kButtonHeight / 2));
    // Arrives in two steps, so the pointer still moves if it happened to rest on the centre
    // already.
    pointer.MouseMove(centre + wxPoint(-2, 0));
    pointer.MouseMove(centre);
    EXPECT_TRUE(PumpUntil([this] { return button_->Look() == ButtonLook::kLit; }));
    pointer.MouseClick();
    EXPECT_TRUE(PumpUntil([this] { return clicks_ == 1; }));
    // A click ends the tracking of the pointer. This small move inside the button starts it again,
    // so that the move off the button is heard.
    pointer.MouseMove(centre + wxPoint(2, 0));
    pointer.MouseMove(button_->ClientToScreen(wxPoint(-15, -15)));
    EXPECT_TRUE(PumpUntil([this] { return button_->Look() == ButtonLook::kNormal; }));
}

}  // namespace
}  // namespace vw::ui
