// The look of a bitmap button and the rules that light it, without any toolkit.
//
// A button is lit ("hover") while the pointer is over it and it tracks the pointer. It starts
// tracking when the pointer moves onto it while the program has an active window and no drag
// is under way, and stops when the pointer leaves, when its press ends or when it is disabled.
// A press that ends keeps the lit look: the button only goes dark again once the pointer has
// moved onto it and off it, it loses the keyboard focus, or it is given a new bitmap set. So a
// button that is disabled by its own click keeps showing lit until one of those happens.
#pragma once

namespace vw::ui {

enum class ButtonLook { kNormal, kLit, kPressed, kDisabled };

// First match wins: pressed, then lit, then disabled, then normal.
constexpr ButtonLook ChooseLook(bool pressed, bool lit, bool disabled) {
    if (pressed)
        return ButtonLook::kPressed;
    if (lit)
        return ButtonLook::kLit;
    if (disabled)
        return ButtonLook::kDisabled;
    return ButtonLook::kNormal;
}

class ButtonState {
  public:
    // The pointer moved: `inside` tells whether it is over the button now, `leftDown` whether
    // the left mouse button is held, `appActive` whether the program has an active window.
    // Movements outside are only heard while the button tracks the pointer (or is pressed).
    // Answers whether the look may have changed.
    bool PointerMoved(bool inside, bool leftDown, bool appActive);
    // The left button went down over the button: a press starts and the pointer is tracked.
    bool LeftDown();
    // The left button came up; answers whether that was a click (pressed and released over
    // the button). Tracking ends, the lit look stays.
    bool LeftUp(bool inside);
    // The button was disabled: a press is cancelled and tracking ends, the lit look stays.
    void Disabled();
    // The keyboard focus went elsewhere: the lit look ends.
    void FocusLost();
    // A new bitmap set was given: the lit look and the tracking end.
    void BitmapsLoaded();

    ButtonLook Look(bool enabled) const {
        return ChooseLook(pressing_ && pointerInside_, hover_, !enabled);
    }
    bool Hover() const { return hover_; }
    bool Tracking() const { return tracking_; }
    bool Pressing() const { return pressing_; }

  private:
    bool hover_ = false;
    bool tracking_ = false;  // the button hears pointer movements outside itself
    bool pressing_ = false;  // the left button went down on it and is still down
    bool pointerInside_ = false;
};

}  // namespace vw::ui
