/*
 * Checks the rules for a button's look without a window. ButtonState is told of pointer moves,
 * presses, disabling, lost focus and new bitmaps, and Look works out the picture from what it
 * remembers and from whether the button is enabled. Tracking says whether a pointer that leaves
 * will be noticed; a click ends it, which is why the tests depend on the order of their calls.
 */
#include "ui/button_state.h"

#include <gtest/gtest.h>

namespace vw::ui {
namespace {

TEST(ButtonLook, PressedOutranksLitWhichOutranksDisabled) {
    struct Case {
        bool pressed, lit, disabled;
        ButtonLook look;
    };
    // All eight combinations of the three flags, so the ranking has no gap: lit with disabled
    // gives kLit, and pressed with both others gives kPressed.
    const Case cases[] = {
        {false, false, false, ButtonLook::kNormal}, {false, false, true, ButtonLook::kDisabled},
        {false, true, false, ButtonLook::kLit},     {false, true, true, ButtonLook::kLit},
        {true, false, false, ButtonLook::kPressed}, {true, false, true, ButtonLook::kPressed},
        {true, true, false, ButtonLook::kPressed},  {true, true, true, ButtonLook::kPressed},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ChooseLook(c.pressed, c.lit, c.disabled), c.look)
            << c.pressed << c.lit << c.disabled;
    }
}

// Names for the second and third arguments of PointerMoved, the left button and the window's
// active state. The first argument says whether the pointer is over the button.
constexpr bool kActive = true;
constexpr bool kUp = false;
constexpr bool kDown = true;

TEST(ButtonState, PointerOverTheButtonOfAnActiveWindowLightsIt) {
    ButtonState state;
    EXPECT_TRUE(state.PointerMoved(true, kUp, kActive));
    EXPECT_EQ(state.Look(true), ButtonLook::kLit);
    EXPECT_TRUE(state.Tracking());

    EXPECT_TRUE(state.PointerMoved(false, kUp, kActive));
    EXPECT_EQ(state.Look(true), ButtonLook::kNormal);
    EXPECT_FALSE(state.Tracking());

    ButtonState inactive;
    inactive.PointerMoved(true, kUp, !kActive);
    EXPECT_EQ(inactive.Look(true), ButtonLook::kNormal);
}

TEST(ButtonState, DragEnteringTheButtonDoesNotLightIt) {
    ButtonState state;
    // The button is down without a LeftDown before it, so the press belongs to something else.
    state.PointerMoved(true, kDown, kActive);
    EXPECT_EQ(state.Look(true), ButtonLook::kNormal);
    EXPECT_FALSE(state.Tracking());
}

TEST(ButtonState, ClickKeepsTheLitLookEvenWhenTheButtonIsDisabled) {
    ButtonState state;
    state.PointerMoved(true, kUp, kActive);
    state.LeftDown();
    EXPECT_EQ(state.Look(true), ButtonLook::kPressed);
    // True means a click. The look returns to lit and not to normal, because the pointer is still
    // over the button.
    EXPECT_TRUE(state.LeftUp(true));
    EXPECT_EQ(state.Look(true), ButtonLook::kLit);

    // The click's handler disables the button; the pointer then leaves unheard.
    state.Disabled();
    // Tracking ended with the click, so this move is ignored. The lit flag survives and outranks
    // disabled.
    state.PointerMoved(false, kUp, kActive);
    EXPECT_EQ(state.Look(false), ButtonLook::kLit);

    // Losing the focus finally puts the lit look out.
    state.FocusLost();
    EXPECT_EQ(state.Look(false), ButtonLook::kDisabled);
}

TEST(ButtonState, AfterAClickThePointerMustPassOverAndOffAgain) {
    ButtonState state;
    state.PointerMoved(true, kUp, kActive);
    state.LeftDown();
    state.LeftUp(true);
    state.PointerMoved(false, kUp, kActive);  // not tracking: not heard
    EXPECT_EQ(state.Look(true), ButtonLook::kLit);
    // Passing over the button starts the tracking again, so the next move off it counts.
    state.PointerMoved(true, kUp, kActive);
    state.PointerMoved(false, kUp, kActive);
    EXPECT_EQ(state.Look(true), ButtonLook::kNormal);
}

TEST(ButtonState, PressFollowsThePointerAndClicksOnlyWhenReleasedOver) {
    ButtonState state;
    state.PointerMoved(true, kUp, kActive);
    state.LeftDown();
    state.PointerMoved(false, kDown, kActive);
    EXPECT_EQ(state.Look(true), ButtonLook::kNormal);
    EXPECT_TRUE(state.Tracking());  // the press still hears the pointer
    // Coming back with the button still held restores the pressed look, and a release here is a
    // click again.
    state.PointerMoved(true, kDown, kActive);
    EXPECT_EQ(state.Look(true), ButtonLook::kPressed);
    EXPECT_TRUE(state.LeftUp(true));

    ButtonState cancelled;
    cancelled.PointerMoved(true, kUp, kActive);
    cancelled.LeftDown();
    cancelled.PointerMoved(false, kDown, kActive);
    // The argument says whether the release is over the button. Off it the press is dropped
    // without a click.
    EXPECT_FALSE(cancelled.LeftUp(false));
    EXPECT_EQ(cancelled.Look(true), ButtonLook::kNormal);
}

TEST(ButtonState, NewBitmapsOrLostFocusPutTheLitLookOut) {
    ButtonState state;
    state.PointerMoved(true, kUp, kActive);
    state.BitmapsLoaded();
    EXPECT_EQ(state.Look(true), ButtonLook::kNormal);
    EXPECT_FALSE(state.Tracking());

    // Loading bitmaps cleared the lit look, so the pointer has to light the button again before
    // FocusLost has something to put out.
    state.PointerMoved(true, kUp, kActive);
    state.FocusLost();
    EXPECT_EQ(state.Look(true), ButtonLook::kNormal);
}

TEST(ButtonState, DisablingCancelsAPress) {
    ButtonState state;
    state.LeftDown();
    // Drops the press but would leave a lit look alone. The later release over the button is
    // therefore no click.
    state.Disabled();
    EXPECT_EQ(state.Look(false), ButtonLook::kDisabled);
    EXPECT_FALSE(state.LeftUp(true));
}

}  // namespace
}  // namespace vw::ui
